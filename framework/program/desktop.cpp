/*
 * Holds windows over a background, arranges them as a grid or a staircase, and switches between
 * them on command. Both arrangements collect the visible tileable views front to back, check for
 * room before moving anything, and keep the group locked while they place the views. The function
 * that makes the background sits in a virtual base, so it is already set when the constructor body
 * calls it.
 */
#include "framework/program/desktop.h"
#include "framework/views/background.h"
#include <cstdlib>
#include <vector>

TDeskInit::TDeskInit() : createBackground(&TDeskTop::initBackground) {}

TDeskInit::TDeskInit(TBackground* (*cBackground)(TRect)) : createBackground(cBackground) {}

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    if (createBackground && (background = createBackground(getExtent())) != nullptr)
        insert(background);
}

void TDeskTop::shutDown() {
    // Cleared before the group disposes of its subviews, so the pointer never outlives the view.
    background = nullptr;
    TGroup::shutDown();
}

TBackground* TDeskTop::initBackground(TRect r) {
    return new TBackground(r, defaultBkgrnd);
}

void TDeskTop::handleEvent(TEvent& event) {
    // The subviews go first; only a command they leave unhandled is treated below.
    TGroup::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
    case cmNext:
        // If the focused view refuses to release the focus nothing moves, yet the command still
        // counts as handled.
        if (valid(cmReleasedFocus)) selectNext(False);
        break;
    case cmPrev:
        // Placing the current window directly in front of the background puts it behind all the
        // others.
        if (valid(cmReleasedFocus) && current) current->putInFrontOf(background);
        break;
    default:
        return;
    }
    clearEvent(event);
}

void TDeskTop::tileError() {}

namespace {
bool isTileable(const TView* p) {
    return (p->options & ofTileable) && (p->state & sfVisible);
}

// The visible tileable subviews, front to back.
std::vector<TView*> tileableViews(TGroup* g) {
    std::vector<TView*> views;
    g->forEach(
        [](TView* p, void* v) {
            if (isTileable(p)) static_cast<std::vector<TView*>*>(v)->push_back(p);
        },
        &views);
    return views;
}

int integerSquareRoot(int n) {
    int r = 0;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

// Columns and rows for n views: the two divisors of n (or of a near number) closest to
// each other, the larger one along favoured axis.
void mostEqualDivisors(int n, int& cols, int& rows, bool favourRows) {
    // The lower bound of 1 keeps the divisions valid. For n = 6 the root is 2 and 6 / 2 = 3
    // becomes i, giving 2 columns and 3 rows when rows are favoured.
    int i = std::max(1, integerSquareRoot(n));
    if (n % i != 0 && n % (i + 1) == 0) ++i;
    if (i < n / i) i = n / i;
    if (favourRows) {
        cols = n / i;
        rows = i;
    } else {
        rows = n / i;
        cols = i;
    }
}

int dividerLoc(int lo, int hi, int num, int pos) {
    // Multiplying before dividing spreads the remainder: 80 columns in 3 parts split at 0, 26, 53
    // and 80. Neighbouring cells compute the same border, so no gap or overlap appears.
    return int(long(hi - lo) * pos / num) + lo;
}
} // namespace

void TDeskTop::tile(const TRect& r) {
    std::vector<TView*> views = tileableViews(this);
    int n = int(views.size());
    if (n == 0) return;
    int cols, rows;
    mostEqualDivisors(n, cols, rows, !tileColumnsFirst);
    if ((r.b.x - r.a.x) / cols == 0 || (r.b.y - r.a.y) / rows == 0) {
        tileError();
        return;
    }
    // The last leftOver columns take one view more; the backmost view gets the first cell.
    int leftOver = n % cols;
    // For n = 5 the grid is 2 by 2 with leftOver 1, so fullCells is 2: the first column holds two
    // views and the second three.
    int fullCells = (cols - leftOver) * rows;
    lock();
    for (int k = 0; k < n; ++k) {
        int pos = n - 1 - k;
        int x, y, rowsHere;
        if (pos < fullCells) {
            x = pos / rows;
            y = pos % rows;
            rowsHere = rows;
        } else {
            x = (pos - fullCells) / (rows + 1) + (cols - leftOver);
            y = (pos - fullCells) % (rows + 1);
            rowsHere = rows + 1;
        }
        TRect cell(dividerLoc(r.a.x, r.b.x, cols, x), dividerLoc(r.a.y, r.b.y, rowsHere, y),
                   dividerLoc(r.a.x, r.b.x, cols, x + 1),
                   dividerLoc(r.a.y, r.b.y, rowsHere, y + 1));
        views[size_t(k)]->locate(cell);
    }
    unlock();
}

void TDeskTop::cascade(const TRect& r) {
    std::vector<TView*> views = tileableViews(this);
    int n = int(views.size());
    if (n == 0) return;
    TPoint min, max;
    views.back()->sizeLimits(min, max);
    // The frontmost view gets the least room, n - 1 cells less each way than r, so that is the
    // size checked against the minimum.
    if (min.x > r.b.x - r.a.x - (n - 1) || min.y > r.b.y - r.a.y - (n - 1)) {
        tileError();
        return;
    }
    lock();
    for (int k = 0; k < n; ++k) {
        int depth = n - 1 - k; // the backmost view takes the top-left corner
        // Only the top-left corner moves; all the views share the bottom-right corner of r.
        TRect cell = r;
        cell.a.x += depth;
        cell.a.y += depth;
        views[size_t(k)]->locate(cell);
    }
    unlock();
}
