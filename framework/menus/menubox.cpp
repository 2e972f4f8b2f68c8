/*
 * Sizes, places and draws a drop-down box from its item list. The constructor measures the items
 * first, because the base view needs the final bounds; draw() and getItemRect() then both give
 * each item one row, from row 1 down in list order, so mouse hits match the drawing.
 */
#include "framework/menus/menubox.h"
#include "framework/core/textutil.h"
#include <algorithm>
#include <cstring>

namespace {
// Frame pieces of code page 437: top, item row, separator, bottom (left, fill, right).
constexpr char frameTop[] = "\xDA\xC4\xBF";
constexpr char frameItem[] = "\xB3 \xB3";
constexpr char frameLine[] = "\xC3\xC4\xB4";
constexpr char frameBottom[] = "\xC0\xC4\xD9";
constexpr char subMenuMark = '\x10';
// An item row: frame, blank, text ... key text (or the submenu mark), blank, frame.
constexpr int textX = 2;
constexpr int keyGap = 2;

int itemWidth(const TMenuItem* p) {
    // A separator asks for no width, though boxBounds() still counts a row for it.
    if (p->name == nullptr) return 0;
    int w = cstrlen(p->name);
    // "~O~pen" with the key text "F3" needs 4 + 2 + 2 = 8 columns, which boxBounds() widens to 12
    // for frame and blanks.
    if (p->isSubMenu())
        w += keyGap + 1;
    else if (p->param != nullptr)
        w += keyGap + int(std::strlen(p->param));
    return w;
}

// The box's bounds: sized for its items, at r.a, moved back inside r where it would overflow.
TRect boxBounds(const TRect& r, const TMenu* aMenu) {
    int w = 0;
    int h = 2;
    if (aMenu != nullptr)
        for (TMenuItem* p = aMenu->items; p != nullptr; p = p->next) {
            w = std::max(w, itemWidth(p));
            ++h;
        }
    w += 2 * textX;
    TRect b(r.a.x, r.a.y, r.a.x + w, r.a.y + h);
    // With r ending at 80, a box 12 wide at 75 moves by 68 - 75 = -7. The floor of 0 keeps the
    // left edge from going negative when the box is wider than r.
    if (b.b.x > r.b.x) b.move(std::max(r.b.x - w, 0) - b.a.x, 0);
    if (b.b.y > r.b.y) b.move(0, std::max(r.b.y - h, 0) - b.a.y);
    return b;
}
} // namespace

TMenuBox::TMenuBox(const TRect& bounds, TMenu* aMenu, TMenuView* aParentMenu)
    : TMenuView(boxBounds(bounds, aMenu), aMenu, aParentMenu) {
    state |= sfShadow;
    options |= ofPreProcess;
}

void TMenuBox::draw() {
    uchar frameColor = uchar(getColor(0x0301));
    auto frameRow = [&](const char* pieces, int y) {
        TDrawBuffer b;
        b.moveChar(0, pieces[1], frameColor, size.x);
        b.putChar(0, pieces[0]);
        b.putChar(size.x - 1, pieces[2]);
        writeLine(0, y, size.x, 1, b);
    };
    frameRow(frameTop, 0);
    int y = 1;
    // y steps in the loop header so that the continue after a separator moves down a row too.
    for (TMenuItem* p = menu != nullptr ? menu->items : nullptr; p != nullptr; p = p->next, ++y) {
        if (p->name == nullptr) {
            frameRow(frameLine, y);
            continue;
        }
        ushort color = itemColor(p, p == current);
        TDrawBuffer b;
        b.moveChar(0, frameItem[0], frameColor, 1);
        b.moveChar(1, ' ', uchar(color), size.x - 2);
        b.moveChar(size.x - 1, frameItem[2], frameColor, 1);
        b.moveCStr(textX, p->name, color);
        // The mark and the key text both end in column size.x - 3, which is column 9 of a box 12
        // wide.
        if (p->isSubMenu())
            b.putChar(size.x - textX - 1, subMenuMark);
        else if (p->param != nullptr)
            b.moveStr(size.x - textX - int(std::strlen(p->param)), p->param, uchar(color));
        writeLine(0, y, size.x, 1, b);
    }
    frameRow(frameBottom, y);
}

TRect TMenuBox::getItemRect(TMenuItem* item) {
    int y = 1;
    // Separators get a rectangle too, so trackMouse() can find the pointer on one and clear the
    // current item.
    for (TMenuItem* p = menu != nullptr ? menu->items : nullptr; p != nullptr; p = p->next, ++y)
        if (p == item) return TRect(1, y, size.x - 1, y + 1);
    return TRect(0, 0, 0, 0);
}
