/*
 * Builds and frees menu trees. Items chain through next, a TMenu owns such a chain and an item
 * owns its submenu, so deleting the top menu releases the whole tree. The + operators link the
 * given items in place without copying them, so these must come from new.
 */
#include "framework/menus/menu.h"
#include "framework/core/textutil.h"
#include <cctype>

TMenuItem::TMenuItem(const char* aName, ushort aCommand, ushort aKeyCode, ushort aHelpCtx,
                     const char* aParam, TMenuItem* aNext)
    : next(aNext), name(newStr(aName)), command(aCommand), keyCode(aKeyCode), helpCtx(aHelpCtx),
      param(newStr(aParam)) {}

TMenuItem::TMenuItem(const char* aName, ushort aKeyCode, TMenu* aSubMenu, ushort aHelpCtx,
                     TMenuItem* aNext)
    : next(aNext), name(newStr(aName)), keyCode(aKeyCode), helpCtx(aHelpCtx), subMenu(aSubMenu) {}

TMenuItem::~TMenuItem() {
    delete[] name;
    delete[] param;
    // next is left alone: the TMenu destructor walks the chain, so deleting one item does not take
    // its followers along.
    delete subMenu;
}

void TMenuItem::append(TMenuItem* aNext) {
    TMenuItem* last = this;
    while (last->next != nullptr)
        last = last->next;
    last->next = aNext;
}

char TMenuItem::shortcut() const {
    if (name == nullptr) return 0;
    // For "E~x~it" this gives 'X'; a '~' at the very end reads the terminator and gives 0.
    for (const char* p = name; *p != 0; ++p)
        if (*p == '~') return char(std::toupper(uchar(p[1])));
    return 0;
}

TSubMenu::TSubMenu(const char* aName, ushort aKeyCode, ushort aHelpCtx)
    : TMenuItem(aName, aKeyCode, nullptr, aHelpCtx) {}

TSubMenu& operator+(TSubMenu& s, TMenuItem& i) {
    TMenuItem* last = &s;
    while (last->next != nullptr)
        last = last->next;
    // The first item creates the TMenu and becomes its default; later ones only join the chain.
    if (last->subMenu == nullptr)
        last->subMenu = new TMenu(i);
    else
        last->subMenu->items->append(&i);
    return s;
}

TSubMenu& operator+(TSubMenu& s1, TSubMenu& s2) {
    s1.append(&s2);
    return s1;
}

TMenuItem& newLine() {
    return *new TMenuItem(nullptr, 0, 0, hcNoContext, nullptr, nullptr);
}

TMenu::~TMenu() {
    while (items != nullptr) {
        TMenuItem* following = items->next;
        delete items;
        items = following;
    }
}
