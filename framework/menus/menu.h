#pragma once
#include "framework/core/types.h"
#include "framework/views/view_constants.h"

class TMenu;

// One entry of a menu: a command item (command != 0), a submenu (subMenu != null, command 0)
// or a separator line (name null). The item owns copies of its texts and its submenu.
class TMenuItem {
public:
    // A command item; param is the key text shown at the right ("F2", "Alt+X").
    TMenuItem(const char* aName, ushort aCommand, ushort aKeyCode, ushort aHelpCtx = hcNoContext,
              const char* aParam = nullptr, TMenuItem* aNext = nullptr);
    // An item that opens aSubMenu (owned from now on).
    TMenuItem(const char* aName, ushort aKeyCode, TMenu* aSubMenu, ushort aHelpCtx = hcNoContext,
              TMenuItem* aNext = nullptr);
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;
    virtual ~TMenuItem();

    // Puts aNext at the end of the chain that starts at this item.
    void append(TMenuItem* aNext);
    bool isSeparator() const { return name == nullptr; }
    bool isSubMenu() const { return name != nullptr && command == 0; }
    // The shortcut letter: the character after the first '~' of the name, upper case; 0 if none.
    char shortcut() const;

    TMenuItem* next = nullptr;
    char* name = nullptr;
    ushort command = 0;
    Boolean disabled = False;
    ushort keyCode = 0;
    ushort helpCtx = hcNoContext;
    char* param = nullptr;
    TMenu* subMenu = nullptr;
};

// A menu title for the operator+ construction:
//   *new TSubMenu("~F~ile", kbAltF) + *new TMenuItem("~O~pen", cmOpen, kbF3) + newLine() + ...
// Adding an item appends it to the last submenu of the chain; adding a submenu chains it.
class TSubMenu : public TMenuItem {
public:
    TSubMenu(const char* aName, ushort aKeyCode, ushort aHelpCtx = hcNoContext);
};

TSubMenu& operator+(TSubMenu& s, TMenuItem& i);
TSubMenu& operator+(TSubMenu& s1, TSubMenu& s2);

// A separator line.
TMenuItem& newLine();

// A list of items with the one shown highlighted when the menu opens. Owns the items.
class TMenu {
public:
    TMenu() = default;
    explicit TMenu(TMenuItem& itemList) : items(&itemList), deflt(&itemList) {}
    TMenu(TMenuItem& itemList, TMenuItem& theDefault) : items(&itemList), deflt(&theDefault) {}
    TMenu(const TMenu&) = delete;
    TMenu& operator=(const TMenu&) = delete;
    ~TMenu();

    TMenuItem* items = nullptr;
    TMenuItem* deflt = nullptr;
};
