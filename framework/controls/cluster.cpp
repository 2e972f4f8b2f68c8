/*
 * Lays out, draws and operates a list of marked items, leaving the meaning of a press to
 * subclasses through mark, multiMark, press and movedTo. Items run down columns of size.y rows:
 * column() gives an item's left cell for drawing, and findSel() uses it to turn a mouse position
 * back into an item. The mouse and key handlers change sel, call press and redraw. enableMask
 * decides which items can be used, and while ofSelectable is off handleEvent goes no further than
 * TView's handling.
 */
#include "framework/controls/cluster.h"
#include "framework/controls/ctrl_to_arrow.h"
#include "framework/controls/sitem.h"
#include "framework/core/textutil.h"
#include "framework/streams/stringcollection.h"
#include "framework/views/group.h"
#include <algorithm>
#include <cctype>
#include <cstring>

namespace {
// Cells between an item's column and its text: the icon and a blank.
constexpr int textOffset = 5;
// The extra cells a column takes beyond its longest text.
constexpr int columnGap = 6;
constexpr int maskBits = 32;
} // namespace

TCluster::TCluster(const TRect& bounds, TSItem* aStrings) : TView(bounds) {
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    int n = 0;
    for (TSItem* p = aStrings; p; p = p->next)
        ++n;
    strings = new TStringCollection(std::max(n, 1), 0);
    // In the order given: the items are a list, not a sorted set.
    while (aStrings) {
        // The chain is used up here: each node is deleted once its next pointer is read, so the
        // caller must not touch aStrings afterwards.
        TSItem* p = aStrings;
        strings->atInsert(strings->getCount(), newStr(p->value));
        aStrings = p->next;
        delete p;
    }
    setCursor(2, 0);
    showCursor();
}

TCluster::~TCluster() {
    TObject::destroy(strings);
}

int TCluster::itemCount() const {
    return strings ? strings->getCount() : 0;
}

const char* TCluster::itemText(int item) const {
    return static_cast<const char*>(strings->at(item));
}

ushort TCluster::dataSize() {
    return sizeof(value);
}

void TCluster::getData(void* rec) {
    // Copies dataSize() bytes straight from value, as setData does the other way, so rec needs
    // room for that many.
    std::memcpy(rec, &value, dataSize());
    drawView();
}

void TCluster::setData(void* rec) {
    std::memcpy(&value, rec, dataSize());
    drawView();
}

ushort TCluster::getHelpCtx() {
    // Items have consecutive help contexts: with helpCtx 100, item 2 gives 102.
    return helpCtx == hcNoContext ? ushort(hcNoContext) : ushort(helpCtx + sel);
}

void TCluster::setState(ushort aState, Boolean enable) {
    TView::setState(aState, enable);
    if (aState == sfSelected) drawView();
}

Boolean TCluster::mark(int) {
    return False;
}

uchar TCluster::multiMark(int item) {
    return mark(item) ? 1 : 0;
}

void TCluster::press(int) {}

void TCluster::movedTo(int) {}

void TCluster::setButtonState(std::uint32_t aMask, Boolean enable) {
    if (enable)
        enableMask |= aMask;
    else
        enableMask &= ~aMask;
    const int n = itemCount();
    // Shifting a 32-bit 1 by 32 or more is undefined, so ofSelectable is left as it is for such
    // long lists. With 3 items the mask tested below is 7.
    if (n >= maskBits) return;
    if (enableMask & ((std::uint32_t(1) << n) - 1))
        options |= ofSelectable;
    else
        options &= ~ofSelectable;
}

Boolean TCluster::buttonState(int item) {
    if (item < 0 || item >= maskBits) return False;
    return (enableMask & (std::uint32_t(1) << item)) != 0;
}

// ---- layout and drawing -----------------------------------------------------------------

int TCluster::column(int item) {
    if (item < size.y) return 0;
    // Starting at minus the gap puts the first column at 0. With 2 rows and a longest first-column
    // text of 4, item 2 starts at 4 + 6 = 10. Indexes past the last item are allowed and still
    // advance by the gap.
    int width = 0, col = -columnGap;
    for (int i = 0; i <= item; ++i) {
        if (i % size.y == 0) {
            col += width + columnGap;
            width = 0;
        }
        if (i < itemCount()) width = std::max(width, cstrlen(itemText(i)));
    }
    return col;
}

int TCluster::findSel(TPoint p) {
    if (!getExtent().contains(p)) return -1;
    int i = 0;
    // Ends even right of the last item, because column() grows by at least 6 for each further
    // column.
    while (p.x >= column(i + size.y))
        i += size.y;
    int s = i + p.y;
    return s < itemCount() ? s : -1;
}

void TCluster::drawBox(const char* icon, char marker) {
    const char markers[] = {' ', marker, '\0'};
    drawMultiBox(icon, markers);
}

// Disabled items have colours of their own only where the palette has a fifth entry.
void TCluster::itemColors(ushort& normal, ushort& selected, ushort& disabled) {
    const bool hasDisabled = getPalette().length() >= 5;
    // The low byte is the text's palette entry, the high byte the shortcut's.
    normal = getColor(0x0301);
    selected = getColor(0x0402);
    disabled = hasDisabled ? getColor(0x0505) : normal;
    if (state & sfDisabled) normal = disabled;
}

void TCluster::drawMultiBox(const char* icon, const char* marker) {
    ushort cNorm, cSel, cDis;
    itemColors(cNorm, cSel, cDis);
    const int n = itemCount();
    for (int i = 0; i < size.y; ++i) {
        TDrawBuffer b;
        b.moveChar(0, ' ', uchar(cNorm), size.x);
        for (int j = 0; j <= (n - 1) / size.y; ++j) {
            const int cur = j * size.y + i;
            if (cur >= n) continue;
            const int col = column(cur);
            // Leaves out items that start beyond the view or whose text would overrun the draw
            // buffer.
            if (col >= size.x || col + cstrlen(itemText(cur)) + textOffset >= maxViewWidth)
                continue;
            ushort color = cNorm;
            if (!buttonState(cur))
                color = cDis;
            else if (cur == sel && (state & sfFocused))
                color = cSel;
            // Fills to the right edge; a following column then paints over its own part of the
            // row.
            b.moveChar(col, ' ', uchar(color), size.x - col);
            b.moveCStr(col, icon, color);
            b.putChar(col + 2, marker[multiMark(cur)]);
            b.moveCStr(col + textOffset, itemText(cur), color);
            if (showMarkers && (state & sfFocused) && cur == sel) {
                b.putChar(col, specialChars[0]);
                // The last cell before the next column, which column() can place even when no item
                // is there.
                b.putChar(column(cur + size.y) - 1, specialChars[1]);
            }
        }
        writeBuf(0, i, size.x, 1, b);
    }
    setCursor(column(sel) + 2, row(sel));
}

// ---- events -----------------------------------------------------------------------------

void TCluster::handleMouse(TEvent& event) {
    int i = findSel(makeLocal(event.mouse.where));
    if (i != -1 && buttonState(i)) sel = short(i);
    drawView();
    // The cursor shows whether a release here would press the item.
    do {
        if (findSel(makeLocal(event.mouse.where)) == sel)
            showCursor();
        else
            hideCursor();
    } while (mouseEvent(event, evMouseMove));
    showCursor();
    // sel moved only at the button press, so sliding to another item before release presses
    // nothing. sel itself may be disabled, hence the second test.
    if (findSel(makeLocal(event.mouse.where)) == sel && buttonState(sel)) {
        press(sel);
        drawView();
    }
}

void TCluster::moveSel(int steps, int s) {
    if (steps > itemCount()) return; // went round without finding an enabled item
    sel = short(s);
    movedTo(sel);
    drawView();
}

int TCluster::stepVertically(int s, int delta) {
    const int n = itemCount();
    // Adding n keeps the sum from going negative when stepping up from item 0.
    return (s + delta + n) % n;
}

int TCluster::stepRight(int s) {
    const int n = itemCount();
    s += size.y;
    if (s >= n) {
        // Past the last column, go to the first column one row down. With 7 items in 3 rows, 4
        // goes to 7, then to 8 % 3 = 2.
        s = (s + 1) % size.y;
        if (s >= n) s = 0;
    }
    return s;
}

int TCluster::stepLeft(int s) {
    const int n = itemCount();
    if (s <= 0) return n - 1;
    s -= size.y;
    if (s < 0) {
        // The reverse wrap: to the last column one row up. With 7 items in 3 rows, 1 becomes -2,
        // then 9 - 2 - 1 = 6. A cell beyond the last item falls back to that item.
        s = ((n + size.y - 1) / size.y) * size.y + s - 1;
        if (s >= n) s = n - 1;
    }
    return s;
}

bool TCluster::pressByLetter(TEvent& event) {
    const ushort key = event.keyDown.keyCode;
    const int ch = std::toupper(event.keyDown.charScan.charCode);
    const bool plainLetters = (owner && owner->phase == phPostProcess) || (state & sfFocused);
    for (int i = 0; i < itemCount(); ++i) {
        const char c = hotKey(itemText(i));
        if (c == 0) continue;
        if (getAltCode(c) != key && !(plainLetters && ch == uchar(c))) continue;
        if (buttonState(i) && focus()) {
            sel = short(i);
            movedTo(sel);
            press(sel);
            drawView();
        }
        // The key counts as taken even if the item is disabled or focus is refused; a later item
        // with the same letter is not tried.
        return true;
    }
    return false;
}

bool TCluster::handleKey(TEvent& event) {
    const int n = itemCount();
    // The step functions divide by n, so an empty list must leave here.
    if (n == 0) return false;
    const bool focused = (state & sfFocused) != 0;
    int s = sel, steps = 0;
    switch (ctrlToArrow(event.keyDown.keyCode)) {
    case kbUp:
    case kbDown:
    case kbRight:
    case kbLeft: {
        if (!focused) return false;
        const ushort key = ctrlToArrow(event.keyDown.keyCode);
        // Repeats the step until it lands on an enabled item. If none turns up, steps reaches n +
        // 1 and moveSel leaves the selection alone.
        do {
            ++steps;
            if (key == kbUp) s = stepVertically(s, -1);
            if (key == kbDown) s = stepVertically(s, 1);
            if (key == kbRight) s = stepRight(s);
            if (key == kbLeft) s = stepLeft(s);
        } while (!buttonState(s) && steps <= n);
        moveSel(steps, s);
        return true;
    }
    default:
        break;
    }
    if (pressByLetter(event)) return true;
    if (event.keyDown.charScan.charCode == ' ' && focused && buttonState(sel)) {
        press(sel);
        drawView();
        return true;
    }
    return false;
}

void TCluster::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (!(options & ofSelectable)) return;
    if (event.what == evMouseDown) {
        handleMouse(event);
        clearEvent(event);
    } else if (event.what == evKeyDown && handleKey(event)) {
        clearEvent(event);
    }
}
