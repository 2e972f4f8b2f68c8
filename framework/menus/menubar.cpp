/*
 * Lays out the menu titles in one row, left to right. draw() and getItemRect() walk the items with
 * the same start and widths, skipping unnamed ones, so the rectangles used for mouse hits and for
 * placing boxes match the drawn titles; a change to one walk must be made in the other.
 */
#include "framework/menus/menubar.h"
#include "framework/core/textutil.h"

namespace {
// Titles start one cell in; each takes its text with one blank on either side.
constexpr int firstTitleX = 1;
int titleWidth(const TMenuItem* p) {
    // "~F~ile" shows 4 letters and takes 6 cells; as the first title it fills 1 to 6 and the next
    // starts at 7.
    return cstrlen(p->name) + 2;
}
} // namespace

TMenuBar::TMenuBar(const TRect& bounds, TMenu* aMenu) : TMenuView(bounds, aMenu) {
    growMode = gfGrowHiX;
    options |= ofPreProcess;
}

TMenuBar::TMenuBar(const TRect& bounds, TSubMenu& aMenu) : TMenuBar(bounds, new TMenu(aMenu)) {}

TMenuBar::~TMenuBar() {
    delete menu;
}

void TMenuBar::draw() {
    TDrawBuffer b;
    b.moveChar(0, ' ', uchar(getColor(0x0301)), size.x);
    if (menu != nullptr) {
        int x = firstTitleX;
        for (TMenuItem* p = menu->items; p != nullptr; p = p->next) {
            if (p->name == nullptr) continue;
            int w = titleWidth(p);
            // A title that would be cut off is left out, along with those after it.
            if (x + w > size.x) break;
            ushort color = itemColor(p, p == current);
            b.moveChar(x, ' ', uchar(color), w);
            b.moveCStr(x + 1, p->name, color);
            x += w;
        }
    }
    writeLine(0, 0, size.x, 1, b);
}

TRect TMenuBar::getItemRect(TMenuItem* item) {
    int x = firstTitleX;
    for (TMenuItem* p = menu != nullptr ? menu->items : nullptr; p != nullptr; p = p->next) {
        if (p->name == nullptr) continue;
        int w = titleWidth(p);
        if (p == item) return TRect(x, 0, x + w, 1);
        x += w;
    }
    return TRect(0, 0, 0, 0);
}
