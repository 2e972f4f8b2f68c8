#include "framework/menus/menuview.h"
#include "framework/menus/menubox.h"
#include "framework/views/class_palettes.h"
#include "framework/views/group.h"
#include <cctype>

namespace {
// Application entries 2-7: normal, disabled, shortcut, selection, selected disabled,
// selected shortcut.
constexpr char cpMenuView[] = "\x02\x03\x04\x05\x06\x07";

bool isArrowOrMove(ushort keyCode) {
    switch (keyCode) {
    case kbUp:
    case kbDown:
    case kbLeft:
    case kbRight:
    case kbHome:
    case kbEnd:
        return true;
    default:
        return false;
    }
}
} // namespace

// The state of one run of the selection loop.
struct TMenuView::Loop {
    // The current item's submenu opens as soon as it becomes current (a bar once a box was
    // opened by Enter, Down, a letter or the mouse).
    bool autoSelect = false;
    // The mouse has been on one of this view's items since the button went down.
    bool mouseActive = false;
    // The command to return. Zero means nothing was chosen, and execute resets a disabled command
    // to zero.
    ushort result = 0;
};

TMenuView::TMenuView(const TRect& bounds, TMenu* aMenu, TMenuView* aParent)
    : TView(bounds), parentMenu(aParent), menu(aMenu) {
    // Without broadcasts in the mask, handleEvent would not see cmCommandSetChanged and the
    // disabled flags would go stale.
    eventMask |= evBroadcast;
}

TPalette& TMenuView::getPalette() const {
    return classPalette(cpMenuView);
}

// The low byte is the palette entry for the text, the high byte the one for the shortcut letter:
// 0x0604 is text 4 with shortcut 6. Disabled items use one entry for both, so their letter does
// not stand out.
ushort TMenuView::itemColor(const TMenuItem* item, bool selected) {
    if (item->disabled) return selected ? getColor(0x0505) : getColor(0x0202);
    return selected ? getColor(0x0604) : getColor(0x0301);
}

// Searches from this view outwards: an item without a help context of its own falls back to the
// item its parent has open, and at last to the view's own context.
ushort TMenuView::getHelpCtx() {
    for (TMenuView* v = this; v != nullptr; v = v->parentMenu)
        if (v->current != nullptr && v->current->name != nullptr &&
            v->current->helpCtx != hcNoContext)
            return v->current->helpCtx;
    return helpCtx;
}

// Disabled items are found as well; execute rejects their command later. Zero is refused because
// getAltChar yields it for keys that are not Alt combinations. The uchar cast keeps letters above
// 127 from reaching toupper as negative values.
TMenuItem* TMenuView::findItem(char ch) {
    if (ch == 0 || menu == nullptr) return nullptr;
    char wanted = char(std::toupper(uchar(ch)));
    for (TMenuItem* p = menu->items; p != nullptr; p = p->next)
        if (p->shortcut() == wanted) return p;
    return nullptr;
}

TRect TMenuView::getItemRect(TMenuItem*) {
    return TRect(0, 0, 0, 0);
}

// The item is returned even when its command is disabled, so callers test commandEnabled
// themselves. kbNoKey is refused up front, as it would match an item whose keyCode is kbNoKey.
TMenuItem* TMenuView::hotKey(ushort keyCode) {
    if (keyCode == kbNoKey || menu == nullptr) return nullptr;
    // Search depth first, so the item found is the first in reading order.
    struct Search {
        static TMenuItem* in(TMenu* m, ushort key) {
            for (TMenuItem* p = m->items; p != nullptr; p = p->next) {
                if (p->isSubMenu() && p->subMenu != nullptr) {
                    if (TMenuItem* found = in(p->subMenu, key)) return found;
                } else if (p->name != nullptr && p->keyCode == key) {
                    return p;
                }
            }
            return nullptr;
        }
    };
    return Search::in(menu, keyCode);
}

TMenuView* TMenuView::newSubView(const TRect& bounds, TMenu* aMenu, TMenuView* aParentMenu) {
    return new TMenuBox(bounds, aMenu, aParentMenu);
}

TMenuView* TMenuView::topMenu() {
    TMenuView* top = this;
    while (top->parentMenu != nullptr)
        top = top->parentMenu;
    return top;
}

// Height tells the two kinds apart: a TMenuBox has at least its two frame rows.
bool TMenuView::isBar() const {
    return size.y == 1;
}

// In a list A, B, C, the item before B is A. For A nothing has been passed yet when it matches, so
// the walk runs on and returns C; null also gives C.
TMenuItem* TMenuView::previousItem(TMenuItem* p) {
    TMenuItem* before = nullptr;
    for (TMenuItem* q = menu->items; q != nullptr; q = q->next) {
        if (q == p && before != nullptr) return before;
        before = q;
    }
    return before; // the first item (or none) wraps to the last
}

// Steps with wraparound until it meets an item with a name, so separators are skipped: from
// "Open", with a separator and "Exit" behind it, the second step lands on "Exit". The step count
// is limited to the list's length, which ends the search in a menu made of separators alone and
// leaves current as it was. From null it starts at the first or the last item.
void TMenuView::moveCurrent(bool forwards) {
    if (menu == nullptr || menu->items == nullptr) return;
    int count = 0;
    for (TMenuItem* q = menu->items; q != nullptr; q = q->next)
        ++count;
    TMenuItem* p = current;
    for (int step = 0; step < count; ++step) {
        if (forwards)
            p = (p == nullptr || p->next == nullptr) ? menu->items : p->next;
        else
            p = previousItem(p);
        if (p->name != nullptr) {
            current = p;
            return;
        }
    }
}

void TMenuView::moveToEnd(bool last) {
    current = nullptr;
    moveCurrent(true);
    // Stepping back from the first item wraps to the end of the list and skips separators there.
    if (last) {
        current = menu->items;
        moveCurrent(false);
    }
}

// A separator counts as a hit for mouseActive but clears current, so releasing the button on it
// closes the view without choosing anything.
void TMenuView::trackMouse(TEvent& event, bool& mouseActive) {
    TPoint mouse = makeLocal(event.mouse.where);
    for (TMenuItem* p = menu->items; p != nullptr; p = p->next) {
        if (getItemRect(p).contains(mouse)) {
            mouseActive = true;
            current = p->name != nullptr ? p : nullptr;
            return;
        }
    }
    current = nullptr;
}

// The title is the parent's item that opened this view. Its rectangle is in the parent's
// coordinates, so the mouse position is converted there and not in this view.
bool TMenuView::mouseOnOwnTitle(TPoint where) {
    if (parentMenu == nullptr || parentMenu->current == nullptr) return false;
    TRect r = parentMenu->getItemRect(parentMenu->current);
    return r.contains(parentMenu->makeLocal(where));
}

bool TMenuView::mouseInParents(TPoint where) {
    for (TMenuView* p = parentMenu; p != nullptr; p = p->parentMenu)
        if (p->mouseInView(where)) return true;
    return false;
}

TMenuView::Action TMenuView::keyAction(TEvent& event, Loop& loop) {
    ushort key = event.keyDown.keyCode;
    if (isArrowOrMove(key)) return arrowAction(event, loop);
    switch (key) {
    case kbEnter:
        // From now on moving along the bar opens the neighbouring menus too.
        if (isBar()) loop.autoSelect = true;
        return Action::select;
    case kbEsc:
        // The cleared event is not put back, so Esc closes one level. The flag tells the parent's
        // loop to stop opening submenus by itself, or a bar would reopen the box at once.
        escaped = true;
        clearEvent(event);
        return Action::leave;
    default:
        return letterAction(event, loop);
    }
}

TMenuView::Action TMenuView::arrowAction(TEvent& event, Loop& loop) {
    ushort key = event.keyDown.keyCode;
    if (isBar()) {
        if (key == kbLeft || key == kbRight)
            moveCurrent(key == kbRight);
        else if (key == kbDown)
            loop.autoSelect = true;
        // Returning none is enough: with autoSelect set, execute opens whatever title is now
        // current.
        return Action::none;
    }
    switch (key) {
    case kbUp:
    case kbDown:
        moveCurrent(key == kbDown);
        return Action::none;
    case kbHome:
    case kbEnd:
        moveToEnd(key == kbEnd);
        return Action::none;
    case kbRight:
        if (current != nullptr && current->isSubMenu()) return Action::select;
        return Action::leave; // the bar moves to the next menu
    default:                  // kbLeft
        // Under a bar the event stays uncleared instead, so the bar reads the same Left key and
        // moves to the previous title.
        if (parentMenu != nullptr && !parentMenu->isBar()) {
            escaped = true; // back to the box this one came from
            clearEvent(event);
        }
        return Action::leave;
    }
}

TMenuView::Action TMenuView::letterAction(TEvent& event, Loop& loop) {
    // Alt+letter picks a title of the bar from anywhere; a plain letter an item of this view.
    char ch = getAltChar(event.keyDown.keyCode);
    TMenuView* target = topMenu();
    if (ch == 0) {
        ch = char(event.keyDown.charScan.charCode);
        target = this;
    }
    TMenuItem* p = target->findItem(ch);
    if (p == nullptr) {
        // Hot keys are looked up from the top menu, so a key belonging to a different submenu
        // works while this box is open.
        TMenuItem* hot = topMenu()->hotKey(event.keyDown.keyCode);
        if (hot != nullptr && commandEnabled(hot->command)) {
            loop.result = hot->command;
            clearEvent(event);
            return Action::leave;
        }
        return Action::none;
    }
    if (target == this) {
        current = p;
        if (isBar()) loop.autoSelect = true;
        return Action::select;
    }
    // Alt+letter in a nested box is put back level by level: each box finds the title in the bar
    // and leaves, until the bar's own loop reads the key with target equal to this and opens the
    // title.
    return Action::leave; // the bar handles the key once the boxes are closed
}

TMenuView::Action TMenuView::mouseAction(TEvent& event, Loop& loop) {
    TPoint where = event.mouse.where;
    bool inView = mouseInView(where);
    switch (event.what) {
    case evMouseDown:
        if (inView) {
            trackMouse(event, loop.mouseActive);
            if (isBar()) loop.autoSelect = true;
            // On a bar the box opens even so, because execute treats none with autoSelect set as a
            // wish to open the current item.
            return Action::none;
        }
        if (mouseOnOwnTitle(where)) return Action::none;
        return Action::leave; // a parent tracks it, or the click outside closes the menus
    case evMouseMove:
        if (event.mouse.buttons == 0) return Action::none;
        if (inView) {
            trackMouse(event, loop.mouseActive);
            return Action::none;
        }
        if (!mouseOnOwnTitle(where) && mouseInParents(where))
            return Action::leave; // another title or item of a parent takes over
        return Action::none;
    case evMouseUp:
        if (inView) {
            trackMouse(event, loop.mouseActive);
            if (current != nullptr) return Action::select;
            return loop.mouseActive ? Action::leave : Action::none;
        }
        if (mouseOnOwnTitle(where)) return Action::none; // a click on the title leaves its box open
        // A release outside closes the view if the mouse had been on its items or is over a
        // parent. Otherwise the menu stays open, for use with the keys or further clicks.
        return loop.mouseActive || mouseInParents(where) ? Action::leave : Action::none;
    default:
        return Action::none;
    }
}

TMenuView::Action TMenuView::commandAction(TEvent& event, Loop& loop) {
    if (event.message.command == cmMenu) {
        // The bar's loop reads the event that its box put back; with autoSelect still set it would
        // open the box again.
        loop.autoSelect = false;
        if (parentMenu != nullptr) return Action::leave; // back to the bar, which stays active
        clearEvent(event);
        return Action::none;
    }
    return Action::leave; // the command goes on to the application
}

// The box starts below the item, in the owner's coordinates. For a box at (4, 1), the item in row
// 3 has the rectangle from (1, 3) to row 4, so its submenu starts at (1 + 4, 4 + 1) = (5, 5).
// r.b.y has to be read before r.b is replaced by the owner's size, the limit for placing the box.
ushort TMenuView::openSubMenu(bool& boxEscaped) {
    TRect r = getItemRect(current);
    r.a.x += origin.x;
    r.a.y = r.b.y + origin.y;
    r.b = owner->size;
    if (isBar()) r.a.x -= 1; // so that the box's texts line up with the title's
    TMenuView* box = topMenu()->newSubView(r, current->subMenu, this);
    ushort result = owner->execView(box);
    // Has to be read before the box is destroyed.
    boxEscaped = box->escaped;
    TObject::destroy(box);
    return result;
}

// Redraws when the current item changed since it was last shown.
void TMenuView::showCurrent(TMenuItem*& shown) {
    if (shown != current) {
        shown = current;
        drawView();
    }
}

ushort TMenuView::execute() {
    Loop loop;
    loop.autoSelect = openOnStart;
    openOnStart = false;
    escaped = false;
    if (menu == nullptr) return 0;
    current = menu->deflt;
    if (current == nullptr || current->name == nullptr) moveToEnd(false);

    TMenuItem* shown = nullptr;
    bool firstRound = true;
    TEvent event;
    Action action = Action::none;
    do {
        action = Action::none;
        event.what = evNothing;
        showCurrent(shown);
        if (!(firstRound && loop.autoSelect)) { // opened by Alt+letter: show the box first
            getEvent(event);
            action = react(event, loop);
        }
        firstRound = false;
        showCurrent(shown);
        bool wantsOpen = action == Action::select || (action == Action::none && loop.autoSelect);
        if (wantsOpen && current != nullptr && current->isSubMenu() && current->subMenu) {
            bool boxEscaped = false;
            loop.result = openSubMenu(boxEscaped);
            if (boxEscaped && isBar()) {
                // One Esc leaves the menu altogether, as a click outside it does.
                escaped = true;
                action = Action::leave;
                clearEvent(event);
            } else if (boxEscaped) {
                loop.autoSelect = false; // back one level, to the box the submenu hangs from
            }
        } else if (action == Action::select && current != nullptr && !current->isSubMenu()) {
            loop.result = current->command;
        }
        if (loop.result != 0 && commandEnabled(loop.result)) {
            action = Action::leave;
            clearEvent(event);
        } else {
            loop.result = 0;
        }
    } while (action != Action::leave);

    // What ended a box goes back to its parent's loop; a command that ended the bar goes on
    // to the application.
    if (event.what != evNothing && (parentMenu != nullptr || event.what == evCommand))
        putEvent(event);
    if (current != nullptr) {
        menu->deflt = current;
        current = nullptr;
        drawView();
    }
    return loop.result;
}

TMenuView::Action TMenuView::react(TEvent& event, Loop& loop) {
    if (event.what & evMouse) return mouseAction(event, loop);
    if (event.what == evKeyDown) return keyAction(event, loop);
    if (event.what == evCommand) return commandAction(event, loop);
    return Action::none;
}

void TMenuView::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (menu == nullptr) return;
    switch (event.what) {
    case evMouseDown:
        // Has to come before runLoop, which clears the event.
        putEvent(event); // the loop tracks the click from the start
        runLoop(event, false);
        break;
    case evKeyDown:
        if (TMenuItem* title = findItem(getAltChar(event.keyDown.keyCode))) {
            menu->deflt = title;
            runLoop(event, true);
        } else if (TMenuItem* hot = hotKey(event.keyDown.keyCode)) {
            // The key of a disabled command is not cleared, so other views can still use it.
            if (commandEnabled(hot->command)) {
                TEvent command = commandEvent(hot->command);
                putEvent(command);
                clearEvent(event);
            }
        }
        break;
    case evCommand:
        if (event.message.command == cmMenu) runLoop(event, false);
        break;
    case evBroadcast:
        if (event.message.command == cmCommandSetChanged && updateDisabled(menu)) drawView();
        break;
    default:
        break;
    }
}

// Just the view started here posts the command; boxes return theirs. It is posted after execView
// has returned, so it is handled when the menu is no longer modal.
void TMenuView::runLoop(TEvent& event, bool openCurrent) {
    clearEvent(event);
    openOnStart = openCurrent;
    ushort command = owner->execView(this);
    if (command != 0 && commandEnabled(command)) {
        TEvent chosen = commandEvent(command);
        putEvent(chosen);
    }
}

// Visits the whole tree without stopping at the first change, since each command item needs its
// flag updated. Items that open submenus keep their own flag.
bool TMenuView::updateDisabled(TMenu* aMenu) {
    bool changed = false;
    for (TMenuItem* p = aMenu->items; p != nullptr; p = p->next) {
        if (p->name == nullptr) continue;
        if (p->isSubMenu()) {
            if (p->subMenu != nullptr && updateDisabled(p->subMenu)) changed = true;
        } else {
            Boolean off = !commandEnabled(p->command);
            if (p->disabled != off) {
                p->disabled = off;
                changed = true;
            }
        }
    }
    return changed;
}
