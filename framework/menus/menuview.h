#pragma once
#include "framework/menus/menu.h"
#include "framework/views/view.h"

// What menu bars and menu boxes share: the modal selection loop (keys, shortcut letters,
// hot keys, mouse), submenus opened as boxes in the owner, and the colours.
//
// Palette (6 entries, application entries 2-7): 1 normal text, 2 disabled text, 3 shortcut
// letter, 4 selection bar, 5 selected disabled, 6 shortcut letter on the selection bar.
class TMenuView : public TView {
public:
    TMenuView(const TRect& bounds, TMenu* aMenu = nullptr, TMenuView* aParent = nullptr);
    explicit TMenuView(StreamableInit s) : TView(s) {}

    // Runs the selection loop; returns the chosen (enabled) command, or 0.
    ushort execute() override;
    ushort getHelpCtx() override;
    TPalette& getPalette() const override;
    // Outside the loop: a click on the view or an Alt+shortcut of one of its items runs the
    // loop, hot keys become their commands, cmMenu runs the loop, and cmCommandSetChanged
    // brings the disabled flags in line with the enabled commands.
    void handleEvent(TEvent& event) override;

    // The first item whose shortcut letter is ch (case ignored), or null.
    TMenuItem* findItem(char ch);
    // The rectangle an item takes in this view.
    virtual TRect getItemRect(TMenuItem* item);
    // The command item, in this menu or its submenus, whose hot key is keyCode, or null.
    TMenuItem* hotKey(ushort keyCode);
    // The box that shows a submenu.
    TMenuView* newSubView(const TRect& bounds, TMenu* aMenu, TMenuView* aParentMenu);

    TMenuView* parentMenu = nullptr;
    TMenu* menu = nullptr;
    TMenuItem* current = nullptr;

protected:
    // The colour pair (text, shortcut) for an item drawn selected or not.
    ushort itemColor(const TMenuItem* item, bool selected);

private:
    enum class Action { none, select, leave };
    struct Loop;

    Action react(TEvent& event, Loop& loop);
    Action keyAction(TEvent& event, Loop& loop);
    Action arrowAction(TEvent& event, Loop& loop);
    Action letterAction(TEvent& event, Loop& loop);
    Action mouseAction(TEvent& event, Loop& loop);
    Action commandAction(TEvent& event, Loop& loop);
    // Runs the current item's submenu in a box; boxEscaped tells that Esc closed it.
    ushort openSubMenu(bool& boxEscaped);
    void trackMouse(TEvent& event, bool& mouseActive);
    void showCurrent(TMenuItem*& shown);
    TMenuItem* previousItem(TMenuItem* p);
    void moveCurrent(bool forwards);
    void moveToEnd(bool last);
    bool isBar() const;
    bool mouseOnOwnTitle(TPoint where);
    bool mouseInParents(TPoint where);
    TMenuView* topMenu();
    bool updateDisabled(TMenu* aMenu);
    void runLoop(TEvent& event, bool openCurrent);

    // Set when the loop starts with the current item opened (Alt+letter).
    bool openOnStart = false;
    // Set when the last loop ended by Esc (or Left back into a parent box).
    bool escaped = false;
};
