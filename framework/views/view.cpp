/*
 * Gives a view its place, drawing, cursor, events, commands and state, in a tree linked by owner
 * and by a ring of siblings kept front to back. Drawing goes from draw through writeBuf or
 * writeLine to emitSpan, which climbs the owners, clips, and hands the uncovered pieces to the
 * root's screen. Events are fetched through the owner, and clearEvent marks them as handled.
 * Changes made through setState redraw what they show or uncover. Coordinates are relative to the
 * owner, so conversion and drawing depend on the owner links being in place.
 */
#include "framework/views/view.h"
#include "framework/screen/screen.h"
#include "framework/views/class_palettes.h"
#include "framework/views/group.h"
#include <algorithm>
#include <climits>


TView::TView(const TRect& bounds) {
    setBounds(bounds);
    state = sfVisible;
    dragMode = dmLimitLoY;
    eventMask = evMouseDown | evKeyDown | evCommand;
}

TView::~TView() = default;

void TView::shutDown() {
    // Hidden while the owner is still linked, so the views behind can be redrawn before removal.
    hide();
    if (owner) owner->remove(this);
    TObject::shutDown();
}

// ---- geometry ---------------------------------------------------------------------------

void TView::sizeLimits(TPoint& min, TPoint& max) {
    min = {0, 0};
    max = owner ? owner->size : TPoint{INT_MAX, INT_MAX};
}

TRect TView::getBounds() const {
    return TRect(origin, origin + size);
}

TRect TView::getExtent() const {
    return TRect(0, 0, size.x, size.y);
}

TRect TView::getClipRect() const {
    TRect clip = getBounds();
    if (owner) clip.intersect(owner->clip);
    clip.move(-origin.x, -origin.y);
    return clip;
}

Boolean TView::mouseInView(TPoint mouse) {
    return getExtent().contains(makeLocal(mouse));
}

Boolean TView::containsMouse(TEvent& event) {
    return (state & sfVisible) && mouseInView(event.mouse.where);
}

void TView::setBounds(const TRect& bounds) {
    origin = bounds.a;
    size = bounds.b - bounds.a;
}

namespace {
// A side within its limits; the upper limit stops growth, but never takes away what the view
// already has (a window larger than a screen that has shrunk keeps its size when moved).
int limitedSide(int side, int now, int min, int max) {
    // Putting min and now into the upper bound keeps it at or above min, as std::clamp requires.
    // With now 100 and max 80, a request for 120 gives 100.
    return std::clamp(side, min, std::max({min, max, now}));
}
} // namespace

// Adjusts bounds in place to the size limits, keeping the top left corner, then moves the view and
// redraws what it left. Equal bounds return early without drawing.
void TView::locate(TRect& bounds) {
    TPoint min, max;
    sizeLimits(min, max);
    bounds.b.x = bounds.a.x + limitedSide(bounds.b.x - bounds.a.x, size.x, min.x, max.x);
    bounds.b.y = bounds.a.y + limitedSide(bounds.b.y - bounds.a.y, size.y, min.y, max.y);
    TRect old = getBounds();
    if (bounds == old) return;
    changeBounds(bounds);
    if (owner && (state & sfVisible)) {
        if (state & sfShadow) {
            // The shadow at the new place falls on views behind too, so both places are redrawn,
            // widened by the shadow.
            old.Union(bounds);
            old.b += shadowSize;
        }
        drawUnderRect(old, nullptr);
    }
}

void TView::growTo(int x, int y) {
    TRect r(origin.x, origin.y, origin.x + x, origin.y + y);
    locate(r);
}

void TView::moveTo(int x, int y) {
    TRect r(x, y, x + size.x, y + size.y);
    locate(r);
}

namespace {
// A coordinate chosen when the owner's side was old, now that it is s, following gfGrowRel.
int grownCoordinate(int i, int old, int s, bool relative) {
    if (!relative) return i + s - old;
    // Scales and rounds to the nearest: coordinate 20 of 80 becomes (20 * 100 + 40) / 80 = 25 of
    // 100. An old side of zero cannot be scaled.
    return old == 0 ? i : (i * s + old / 2) / old;
}
} // namespace

void TView::calcBounds(TRect& bounds, TPoint delta) {
    if (!owner) {
        bounds = getBounds();
        return;
    }
    // The owner must already have its new size: subtracting delta gives the one before. Growth
    // starts from the bounds and owner size kept in chosenBounds rather than from the present
    // ones.
    chosenBounds.notice(getBounds(), owner->size - delta);
    const TRect& c = chosenBounds.bounds();
    const TPoint old = chosenBounds.ownerSize(), s = owner->size;
    const bool rel = growMode & gfGrowRel;
    bounds = c;
    if (growMode & gfGrowLoX) bounds.a.x = grownCoordinate(c.a.x, old.x, s.x, rel);
    if (growMode & gfGrowHiX) bounds.b.x = grownCoordinate(c.b.x, old.x, s.x, rel);
    if (growMode & gfGrowLoY) bounds.a.y = grownCoordinate(c.a.y, old.y, s.y, rel);
    if (growMode & gfGrowHiY) bounds.b.y = grownCoordinate(c.b.y, old.y, s.y, rel);
    TPoint min, max;
    sizeLimits(min, max);
    // The minimum counts only up to the chosen side: with minimum 16 and chosen width 10 the view
    // is kept at 10 or more, not widened to 16.
    bounds.b.x = bounds.a.x + std::max(bounds.b.x - bounds.a.x, std::min(min.x, c.b.x - c.a.x));
    bounds.b.y = bounds.a.y + std::max(bounds.b.y - bounds.a.y, std::min(min.y, c.b.y - c.a.y));
}

void TView::followOwner(TPoint delta) {
    TRect r;
    calcBounds(r, delta);
    changeBounds(r);
    // Records the bounds that changeBounds really left, not r, as derived rather than chosen.
    chosenBounds.derivedAs(getBounds());
}

void TView::changeBounds(const TRect& bounds) {
    setBounds(bounds);
    drawView();
}

TPoint TView::makeGlobal(TPoint source) {
    for (TView* p = this; p; p = p->owner)
        source += p->origin;
    return source;
}

TPoint TView::makeLocal(TPoint source) {
    for (TView* p = this; p; p = p->owner)
        source -= p->origin;
    return source;
}

ushort TView::getHelpCtx() {
    return (state & sfDragging) ? ushort(hcDragging) : helpCtx;
}

Boolean TView::valid(ushort) {
    return True;
}

// ---- dragging ---------------------------------------------------------------------------

namespace {
// Keeps at least one cell of the view inside limits, or all of it on the limited sides.
void moveGrow(TView* v, TPoint p, TPoint s, const TRect& limits, TPoint minSize, TPoint maxSize,
              uchar mode) {
    s.x = limitedSide(s.x, v->size.x, minSize.x, maxSize.x);
    s.y = limitedSide(s.y, v->size.y, minSize.y, maxSize.y);
    // With limits 0 to 80 and width 20, x stays between -19 and 79, so one column remains inside.
    p.x = std::min(std::max(p.x, limits.a.x - s.x + 1), limits.b.x - 1);
    p.y = std::min(std::max(p.y, limits.a.y - s.y + 1), limits.b.y - 1);
    if (mode & dmLimitLoX) p.x = std::max(p.x, limits.a.x);
    if (mode & dmLimitLoY) p.y = std::max(p.y, limits.a.y);
    // The high sides are applied last and win when the view is larger than the limits.
    if (mode & dmLimitHiX) p.x = std::min(p.x, limits.b.x - s.x);
    if (mode & dmLimitHiY) p.y = std::min(p.y, limits.b.y - s.y);
    TRect r(p, p + s);
    v->locate(r);
}

TPoint ownerLocal(TView* v, TPoint global) {
    return v->owner ? v->owner->makeLocal(global) : global;
}
} // namespace

// Runs its own event loop until the mouse button is released, or Enter or Esc is pressed. Each
// step goes through moveGrow, so the limits hold during the drag, and sfDragging is cleared on
// every way out.
void TView::dragView(TEvent& event, uchar mode, TRect& limits, TPoint minSize, TPoint maxSize) {
    setState(sfDragging, True);
    if (event.what == evMouseDown) {
        if (mode & dmDragMove) {
            // The distance from pointer to origin is kept, so the cell that was grabbed stays
            // under the pointer.
            TPoint offset = origin - ownerLocal(this, event.mouse.where);
            do {
                TPoint p = ownerLocal(this, event.mouse.where) + offset;
                moveGrow(this, p, size, limits, minSize, maxSize, mode);
            } while (mouseEvent(event, evMouseMove));
        } else {
            TPoint offset = size - ownerLocal(this, event.mouse.where);
            do {
                TPoint s = ownerLocal(this, event.mouse.where) + offset;
                moveGrow(this, origin, s, limits, minSize, maxSize, mode);
            } while (mouseEvent(event, evMouseMove));
        }
    } else {
        TRect saved = getBounds();
        for (;;) {
            keyEvent(event);
            bool shifted = event.keyDown.controlKeyState & kbShift;
            TPoint p = origin, s = size;
            TPoint step;
            switch (event.keyDown.keyCode) {
            case kbLeft:
                step = {-1, 0};
                break;
            case kbRight:
                step = {1, 0};
                break;
            case kbUp:
                step = {0, -1};
                break;
            case kbDown:
                step = {0, 1};
                break;
            case kbHome:
                p.x = limits.a.x;
                break;
            case kbEnd:
                p.x = limits.b.x - s.x;
                break;
            case kbPgUp:
                p.y = limits.a.y;
                break;
            case kbPgDn:
                p.y = limits.b.y - s.y;
                break;
            case kbEnter:
                setState(sfDragging, False);
                return;
            case kbEsc:
                locate(saved);
                setState(sfDragging, False);
                return;
            default:
                continue;
            }
            // Arrows resize with Shift and move without it, if mode allows; an arrow the mode
            // forbids is ignored. Home, End and the page keys leave step at zero and have already
            // set p.
            if (shifted && (mode & dmDragGrow))
                s += step;
            else if (!shifted && (mode & dmDragMove))
                p += step;
            else if (step != TPoint{})
                continue;
            moveGrow(this, p, s, limits, minSize, maxSize, mode);
        }
    }
    setState(sfDragging, False);
}

// ---- drawing ----------------------------------------------------------------------------

void TView::hide() {
    if (state & sfVisible) setState(sfVisible, False);
}

void TView::show() {
    if (!(state & sfVisible)) setState(sfVisible, True);
}

void TView::draw() {
    TDrawBuffer b;
    b.moveChar(0, ' ', uchar(getColor(1)), size.x);
    writeLine(0, 0, size.x, size.y, b);
}

namespace {
bool ownersLocked(const TView* v) {
    // Begins at the owner: a group's own lock does not stop the group's own writes.
    for (const TGroup* g = v->owner; g; g = g->owner)
        if (g->lockFlag) return true;
    return false;
}
} // namespace

void TView::drawView() {
    if (exposed() && !ownersLocked(this)) {
        draw();
        drawCursor();
    }
}

// Tests flags and size only; a view fully covered by others is still exposed, and passFrontViews
// drops its cells.
Boolean TView::exposed() {
    if (size.x <= 0 || size.y <= 0) return False;
    for (TView* p = this; p; p = p->owner)
        if ((p->state & (sfVisible | sfExposed)) != (sfVisible | sfExposed)) return False;
    return True;
}

void TView::drawHide(TView* lastView) {
    drawCursor();
    drawUnderView(Boolean(state & sfShadow), lastView);
}

void TView::drawShow(TView* lastView) {
    drawView();
    if (state & sfShadow) drawUnderView(True, lastView);
}

void TView::drawUnderRect(TRect& r, TView* lastView) {
    if (!owner) return;
    // Narrowing the owner's clip limits the redraw of the views behind to r. Afterwards the clip
    // becomes the owner's whole extent, whatever it was before.
    owner->clip.intersect(r);
    owner->drawSubViews(nextView(), lastView);
    owner->clip = owner->getExtent();
}

void TView::drawUnderView(Boolean doShadow, TView* lastView) {
    TRect r = getBounds();
    if (doShadow) r.b += shadowSize;
    drawUnderRect(r, lastView);
}

// The way a line of cells travels to the screen: at every level of the owner chain it is
// clipped by the owner's clip rectangle and extent and split around the visible views in
// front of it; the parts
// that fall in a front view's shadow keep their characters and take the shadow attribute.
namespace {
struct Span {
    const ushort* cells; // cells[i] belongs at column bufX + i
    int bufX;
    int y;
};

void emitSpan(TView* v, Span s, int x1, int x2, bool shadowed);

bool rowIn(int y, const TRect& r) {
    return y >= r.a.y && y < r.b.y;
}

// Passes [x1, x2) of the line (in target's owner's coordinates) past the views in front of
// target, starting with front.
void passFrontViews(TView* target, TView* front, Span s, int x1, int x2, bool shadowed) {
    for (; front != target && front; front = front->next) {
        if (!(front->state & sfVisible)) continue;
        TRect r = front->getBounds();
        int coverA = x2, coverB = x2;
        if (rowIn(s.y, r)) {
            coverA = std::max(x1, r.a.x);
            coverB = std::min(x2, r.b.x);
        }
        int shadeA = x2, shadeB = x2;
        if ((front->state & sfShadow) && (TScreen::shadowSize->x > 0 || TScreen::shadowSize->y > 0)) {
            TRect sr = r;
            sr.move(TScreen::shadowSize->x, TScreen::shadowSize->y);
            if (rowIn(s.y, sr)) {
                // In rows that the view itself occupies, its shadow begins at its right edge. A
                // view in columns 10 to 19 and rows 5 to 9 with shadow (2, 1) shades columns 20
                // and 21 in row 7, and 12 to 21 in row 10.
                int a = rowIn(s.y, r) ? std::max(sr.a.x, r.b.x) : sr.a.x;
                shadeA = std::max(x1, a);
                shadeB = std::min(x2, sr.b.x);
            }
        }
        bool covers = coverA < coverB;
        bool shades = shadeA < shadeB;
        if (!covers && !shades) continue;
        // Split at the cover and shadow edges; both lie inside [x1, x2).
        int cuts[6] = {x1, x2, x2, x2, x2, x2};
        int n = 1;
        if (covers) {
            cuts[n++] = coverA;
            cuts[n++] = coverB;
        }
        if (shades) {
            cuts[n++] = shadeA;
            cuts[n++] = shadeB;
        }
        cuts[n++] = x2;
        // For columns 0 to 39 of row 7 in that example the cuts are 0, 10, 20, 20, 22, 40: [0, 10)
        // and [22, 40) go on plain, [10, 20) is dropped and [20, 22) goes on shaded. Equal cuts
        // make empty pieces, which are skipped.
        std::sort(cuts, cuts + n);
        for (int i = 0; i + 1 < n; ++i) {
            int a = cuts[i], b = cuts[i + 1];
            if (a >= b || (covers && a >= coverA && b <= coverB)) continue;
            bool inShade = shades && a >= shadeA && b <= shadeB;
            // Each piece meets the remaining front views on its own, and once shaded it stays
            // shaded.
            passFrontViews(target, front->next, s, a, b, shadowed || inShade);
        }
        return;
    }
    // The owner's clip is its extent, or while the views under a moved or closed one redraw,
    // the region that needs it: nothing outside reaches the screen (or its damage).
    const TRect& clip = target->owner->clip;
    if (!rowIn(s.y, clip)) return;
    emitSpan(target->owner, s, std::max(x1, clip.a.x), std::min(x2, clip.b.x), shadowed);
}

void writeToScreen(const TView* top, Span s, int x1, int x2, bool shadowed) {
    TScreenBuffer& screen = top->screen();
    // bufX moved along with the coordinates, so x1 - bufX is still the index into the original
    // buffer.
    const ushort* from = s.cells + (x1 - s.bufX);
    int x = x1 + top->origin.x;
    int y = s.y + top->origin.y;
    if (shadowed)
        screen.putShadowed(x, y, from, x2 - x1, TView::shadowAttr);
    else
        screen.put(x, y, from, x2 - x1);
}

// [x1, x2) of line s.y in v's own coordinates.
void emitSpan(TView* v, Span s, int x1, int x2, bool shadowed) {
    if (s.y < 0 || s.y >= v->size.y) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, v->size.x);
    if (x1 >= x2) return;
    if (!v->owner) {
        writeToScreen(v, s, x1, x2, shadowed);
        return;
    }
    // The row, the buffer column and the span limits move to the owner's coordinates together;
    // changing one alone would show the wrong cells.
    s.y += v->origin.y;
    s.bufX += v->origin.x;
    passFrontViews(v, v->owner->first(), s, x1 + v->origin.x, x2 + v->origin.x, shadowed);
}
} // namespace

void TView::writeBuf(int x, int y, int w, int h, const void* buf) {
    // Nothing is kept for later: while hidden or locked the write is dropped, so the view has to
    // be drawn again afterwards.
    if (!exposed() || ownersLocked(this)) return;
    auto* cells = static_cast<const ushort*>(buf);
    for (int row = 0; row < h; ++row)
        emitSpan(this, Span{cells + size_t(row) * size_t(std::max(w, 0)), x, y + row}, x, x + w,
                 false);
}

// The buffer's cells run row after row: w * h of them (a vertical bar is w = 1).
void TView::writeBuf(int x, int y, int w, int h, const TDrawBuffer& buf) {
    // A block needing more cells than maxViewWidth is not drawn at all, instead of reading past
    // the buffer.
    if (long(w) * h <= maxViewWidth) writeBuf(x, y, w, h, static_cast<const void*>(buf.data));
}

void TView::writeChar(int x, int y, char c, uchar color, int count) {
    TDrawBuffer b;
    count = std::min(count, maxViewWidth);
    b.moveChar(0, c, mapColor(color), count);
    writeLine(x, y, count, 1, b);
}

void TView::writeLine(int x, int y, int w, int h, const void* buf) {
    if (!exposed() || ownersLocked(this)) return;
    auto* cells = static_cast<const ushort*>(buf);
    // The same cells serve for every row, unlike writeBuf, which advances by w.
    for (int row = 0; row < h; ++row)
        emitSpan(this, Span{cells, x, y + row}, x, x + w, false);
}

void TView::writeLine(int x, int y, int w, int h, const TDrawBuffer& buf) {
    writeLine(x, y, std::min(w, maxViewWidth), h, static_cast<const void*>(buf.data));
}

void TView::writeStr(int x, int y, const char* str, uchar color) {
    TDrawBuffer b;
    int n = b.moveStr(0, str, mapColor(color));
    writeLine(x, y, std::min(n, maxViewWidth), 1, b);
}

// ---- cursor -----------------------------------------------------------------------------

void TView::blockCursor() {
    setState(sfCursorIns, True);
}

void TView::normalCursor() {
    setState(sfCursorIns, False);
}

namespace {
// True when no visible view in front of v (at any level) covers point p (v's owner coords).
bool pointUncovered(const TView* v, TPoint p) {
    // At every level p is compared with the views in front, then moved one owner up and checked
    // against that owner's extent; a shadow does not count as cover.
    for (; v->owner; v = v->owner) {
        for (TView* f = v->owner->first(); f && f != v; f = f->next)
            if ((f->state & sfVisible) && f->getBounds().contains(p)) return false;
        p += v->owner->origin;
        if (!v->owner->owner) break;
        if (!v->owner->owner->getExtent().contains(p)) return false;
    }
    return true;
}
} // namespace

void TView::resetCursor() {
    constexpr ushort needed = sfVisible | sfCursorVis | sfFocused;
    bool show = (state & needed) == needed && getExtent().contains(cursor) && exposed();
    if (show) {
        // Every owner below the root must be focused too; the root itself is exempt.
        for (TGroup* g = owner; g; g = g->owner)
            if (g->owner && !(g->state & sfFocused)) show = false;
    }
    TPoint inOwner = cursor + origin;
    if (show && owner) show = owner->getExtent().contains(inOwner) && pointUncovered(this, inOwner);
    TCursor& shown = screen().cursor;
    if (show) {
        shown.pos = makeGlobal(cursor);
        shown.insert = state & sfCursorIns;
    }
    // The cursor is shared by the whole screen, so it is also written when show is false. That is
    // why drawCursor calls this for a focused view only: another would switch off the focused
    // view's cursor.
    shown.visible = show;
}

TScreenBuffer& TView::screen() const {
    const TView* root = this;
    while (root->owner)
        root = root->owner;
    // Only the root's own screen counts, so one setScreen on the root redirects the whole tree,
    // and setting null returns to TScreen::buffer.
    return root->ownScreen ? *root->ownScreen : TScreen::buffer;
}

std::unique_ptr<TScreenBuffer> TView::setScreen(std::unique_ptr<TScreenBuffer> screen) {
    std::swap(ownScreen, screen);
    return screen;
}

void TView::setCursor(int x, int y) {
    cursor = {x, y};
    drawCursor();
}

void TView::showCursor() {
    setState(sfCursorVis, True);
}

void TView::hideCursor() {
    setState(sfCursorVis, False);
}

void TView::drawCursor() {
    if (state & sfFocused) resetCursor();
}

// ---- data -------------------------------------------------------------------------------

ushort TView::dataSize() {
    return 0;
}
void TView::getData(void*) {}
void TView::setData(void*) {}
void TView::awaken() {}

// ---- events -----------------------------------------------------------------------------

void TView::clearEvent(TEvent& event) {
    event.what = evNothing;
    // message returns this pointer, which tells the sender which view handled the event.
    event.message.infoPtr = this;
}

Boolean TView::eventAvail() {
    TEvent event;
    getEvent(event);
    if (event.what != evNothing) putEvent(event);
    return event.what != evNothing;
}

void TView::getEvent(TEvent& event) {
    if (owner)
        owner->getEvent(event);
    else
        event.what = evNothing;
}

void TView::handleEvent(TEvent& event) {
    if (event.what != evMouseDown) return;
    // A press on an unselected view selects it. The event stays for the derived class only if
    // focus succeeded and ofFirstClick is set; otherwise it is used up by the selection.
    if (!(state & (sfSelected | sfDisabled)) && (options & ofSelectable))
        if (!focus() || !(options & ofFirstClick)) clearEvent(event);
}

void TView::putEvent(TEvent& event) {
    if (owner) owner->putEvent(event);
}

void TView::keyEvent(TEvent& event) {
    do
        getEvent(event);
    while (event.what != evKeyDown);
}

Boolean TView::mouseEvent(TEvent& event, ushort mask) {
    // Events outside mask are discarded while waiting; a release always ends the wait and gives
    // False, which ends the callers' drag loops.
    do
        getEvent(event);
    while (!(event.what & (mask | evMouseUp)));
    return event.what != evMouseUp;
}

// ---- commands ---------------------------------------------------------------------------

namespace {
TViewState& views() {
    return TRunContext::current<TViewState>();
}
} // namespace

Boolean TView::commandEnabled(ushort command) {
    return views().curCommandSet.has(command);
}

void TView::disableCommands(TCommandSet& commands) {
    TViewState& s = views();
    // Compared before the set changes, and only ever raised here, so several changes in a row stay
    // noticed. Disabling counts if at least one of the commands was enabled.
    s.commandSetChanged = s.commandSetChanged || !(s.curCommandSet & commands).isEmpty();
    s.curCommandSet.disableCmd(commands);
}

void TView::enableCommands(TCommandSet& commands) {
    TViewState& s = views();
    s.commandSetChanged = s.commandSetChanged || (s.curCommandSet & commands) != commands;
    s.curCommandSet.enableCmd(commands);
}

void TView::disableCommand(ushort command) {
    TViewState& s = views();
    s.commandSetChanged = s.commandSetChanged || s.curCommandSet.has(command);
    s.curCommandSet.disableCmd(command);
}

void TView::enableCommand(ushort command) {
    TViewState& s = views();
    s.commandSetChanged = s.commandSetChanged || !s.curCommandSet.has(command);
    s.curCommandSet.enableCmd(command);
}

void TView::getCommands(TCommandSet& commands) {
    commands = views().curCommandSet;
}

void TView::setCommands(TCommandSet& commands) {
    TViewState& s = views();
    s.commandSetChanged = s.commandSetChanged || s.curCommandSet != commands;
    s.curCommandSet = commands;
}

void TView::setCmdState(TCommandSet& commands, Boolean enable) {
    if (enable)
        enableCommands(commands);
    else
        disableCommands(commands);
}

// ---- modal execution --------------------------------------------------------------------

void TView::endModal(ushort command) {
    // Passes the command to the nearest modal view; the modal view itself stops here, which
    // prevents endless recursion.
    if (TView* top = TopView(); top && top != this) top->endModal(command);
}

ushort TView::execute() {
    return cmCancel;
}

// ---- colours ----------------------------------------------------------------------------

ushort TView::getColor(ushort color) {
    uchar lo = mapColor(uchar(color & 0xFF));
    // color holds two indices: 0x0301 maps 1 into the low byte and 3 into the high one. A zero
    // high byte stays zero, because the standard mapping would turn it into errorAttr.
    uchar hi = (color >> 8) != 0 ? mapColor(uchar(color >> 8)) : uchar(0);
    return ushort(lo | (hi << 8));
}

TPalette& TView::getPalette() const {
    static constexpr char cpView[] = "";
    return classPalette(cpView);
}

// ---- state ------------------------------------------------------------------------------

Boolean TView::getState(ushort aState) const {
    return (state & aState) == aState;
}

void TView::select() {
    if (!(options & ofSelectable)) return;
    if (options & ofTopSelect)
        makeFirst();
    else if (owner)
        owner->setCurrent(this, normalSelect);
}

void TView::setState(ushort aState, Boolean enable) {
    if (enable)
        state |= aState;
    else
        state &= ~aState;
    if (!owner) return;
    // Matches a flag passed alone; a combination only changes the bits.
    switch (aState) {
    case sfVisible:
        // Comes before drawing, because exposed() needs sfExposed at every level.
        if (owner->state & sfExposed) setState(sfExposed, enable);
        if (enable)
            drawShow(nullptr);
        else
            drawHide(nullptr);
        if (options & ofSelectable) owner->resetCurrent();
        break;
    case sfCursorVis:
    case sfCursorIns:
        drawCursor();
        break;
    case sfShadow:
        drawUnderView(True, nullptr);
        break;
    case sfFocused:
        resetCursor();
        message(owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
        break;
    }
}

Boolean TView::focus() {
    if (state & (sfSelected | sfModal)) return True;
    if (!owner) return True;
    // Owners are focused first; then the current sibling may refuse to give up the focus, which
    // leaves this view unselected.
    if (!owner->focus()) return False;
    TView* cur = owner->current;
    if (cur && (cur->options & ofValidate) && !cur->valid(cmReleasedFocus)) return False;
    select();
    return True;
}

// ---- z-order ----------------------------------------------------------------------------

TView* TView::nextView() {
    // Siblings form a ring, so last's next is the front view; stopping here makes the walk end.
    return (!owner || this == owner->last) ? nullptr : next;
}

TView* TView::prevView() {
    return (!owner || this == owner->first()) ? nullptr : prev();
}

// Goes round the ring until it comes back, so the view must be linked into a group.
TView* TView::prev() {
    TView* p = this;
    while (p->next != this)
        p = p->next;
    return p;
}

void TView::makeFirst() {
    if (owner) putInFrontOf(owner->first());
}

// Moves the view just in front of target, or to the back when target is null. A target of another
// owner, or a move that changes nothing, is ignored.
void TView::putInFrontOf(TView* target) {
    if (!owner || target == this || target == nextView() || (target && target->owner != owner))
        return;
    if (!(state & sfVisible)) {
        owner->removeView(this);
        owner->insertView(this, target);
    } else {
        // lastView bounds the redraw: moving back only uncovers up to the old position.
        TView* lastView = nextView();
        TView* p = target;
        while (p && p != this)
            p = p->nextView();
        // Walking on from target without meeting this view means that it moves back. With views 1,
        // 2, 3 from the front, moving 1 in front of 3 redraws only 2.
        if (!p) lastView = target;
        // Cleared directly, since setState would redraw and reset the current view halfway.
        state &= ~sfVisible;
        // Done before removal, because the redraw starts at nextView().
        if (lastView == target) drawHide(lastView);
        owner->removeView(this);
        owner->insertView(this, target);
        state |= sfVisible;
        if (lastView != target) drawShow(lastView);
    }
    if (options & ofSelectable) owner->resetCurrent();
}

TView* TView::TopView() {
    TView* p = this;
    while (p && !(p->state & sfModal))
        p = p->owner;
    return p;
}

void* message(TView* receiver, ushort what, ushort command, void* infoPtr) {
    if (!receiver) return nullptr;
    TEvent event = commandEvent(command, infoPtr, what);
    receiver->handleEvent(event);
    // A handler that clears the event answers with its infoPtr; an unhandled message gives null.
    return event.what == evNothing ? event.message.infoPtr : nullptr;
}
