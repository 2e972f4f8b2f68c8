/*
 * Joins the screen, the event source and the views into a running program. The constructor takes
 * the display and then builds the desktop, status line and menu bar through replaceable functions.
 * getEvent delivers a held event first, then new input, and otherwise gives idle one turn before
 * it sleeps; keys and status line clicks pass through the status line on the way out. Views handed
 * to validView, executeDialog or insertWindow are destroyed when they are refused.
 */
#include "framework/program/program.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/event_source.h"
#include "framework/menus/menubar.h"
#include "framework/menus/statusline.h"
#include "framework/program/desktop.h"
#include "framework/screen/screen.h"
#include "framework/views/window.h"
#include <stdexcept>

TProgInit::TProgInit(TStatusLine* (*cStatusLine)(TRect), TMenuBar* (*cMenuBar)(TRect),
                     TDeskTop* (*cDeskTop)(TRect))
    : createStatusLine(cStatusLine), createMenuBar(cMenuBar), createDeskTop(cDeskTop) {}

TProgInit::TProgInit()
    : TProgInit(&TProgram::initStatusLine, &TProgram::initMenuBar, &TProgram::initDeskTop) {}

// Takes the display before the group's bounds are known: nothing reaches the terminal earlier.
TRect TProgram::takeScreen() {
    TScreen::resume();
    TScreen::setVideoMode(TScreen::screenMode);
    return TRect(0, 0, TScreen::buffer->width(), TScreen::buffer->height());
}

TProgram::TProgram()
    : TProgInit(&TProgram::initStatusLine, &TProgram::initMenuBar, &TProgram::initDeskTop),
      TGroup(takeScreen()), context(TRunContext::inCharge()) {
    // Set before the parts are created, so that code run by their functions can already reach the
    // program.
    application = this;
    root = this;
    TProgram::initScreen();
    // The program has no owner that would select, focus or expose it, so it sets these flags
    // itself.
    state = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
    options = 0;
    // Drops any event still held, so that this program starts with none.
    pending->what = evNothing;
    TRect r = getExtent();
    // Each insert goes in front of the earlier ones, so the bars lie over the desktop.
    if (createDeskTop && (deskTop = createDeskTop(r)) != nullptr) insert(deskTop);
    if (createStatusLine && (statusLine = createStatusLine(r)) != nullptr) insert(statusLine);
    if (createMenuBar && (menuBar = createMenuBar(r)) != nullptr) insert(menuBar);
}

TProgram::~TProgram() {
    TInCharge inCharge(context);
    // Subviews still present mean that shutDown has not run yet. The derived part of the object is
    // gone by now, hence the qualified call.
    if (last) TProgram::shutDown();
    // Another program may have taken these pointers over since, so they are cleared only if they
    // still point here.
    if (application == this) application = nullptr;
    if (root == this) root = nullptr;
}

void TProgram::shutDown() {
    // The pointers go first, so that idle and getEvent find null and not a destroyed view; the
    // display is given back after the views are gone.
    statusLine = nullptr;
    menuBar = nullptr;
    deskTop = nullptr;
    TGroup::shutDown();
    TScreen::giveBack();
}

TStatusLine* TProgram::initStatusLine(TRect r) {
    r.a.y = r.b.y - 1;
    // The range covers every ushort help context. The items with null text are not shown but make
    // their keys work.
    return new TStatusLine(r, *new TStatusDef(0, 0xFFFF) +
                                  *new TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit) +
                                  *new TStatusItem(nullptr, kbF10, cmMenu) +
                                  *new TStatusItem(nullptr, kbAltF3, cmClose) +
                                  *new TStatusItem(nullptr, kbF5, cmZoom) +
                                  *new TStatusItem(nullptr, kbCtrlF5, cmResize));
}

TMenuBar* TProgram::initMenuBar(TRect r) {
    r.b.y = r.a.y + 1;
    return new TMenuBar(r, static_cast<TMenu*>(nullptr));
}

TDeskTop* TProgram::initDeskTop(TRect r) {
    // Leaves the top row to the menu bar and the bottom row to the status line: on 25 rows the
    // desktop takes rows 1 to 23.
    r.a.y++;
    r.b.y--;
    return new TDeskTop(r);
}

// ---- screen -----------------------------------------------------------------------------

void TProgram::initScreen() {
    // The low byte selects the mode and the font flag lies outside it, so the flag is masked off
    // before comparing.
    if ((TScreen::screenMode & 0x00FF) != smMono) {
        TScreen::shadowSize = {(TScreen::screenMode & smFont8x8) ? 1 : 2, 1};
        TScreen::showMarkers = False;
        appPalette = (TScreen::screenMode & 0x00FF) == smBW80 ? apBlackWhite : apColor;
    } else {
        TScreen::shadowSize = {0, 0};
        TScreen::showMarkers = True;
        appPalette = apMonochrome;
    }
}

void TProgram::fitToScreen() {
    TRect r(0, 0, TScreen::buffer->width(), TScreen::buffer->height());
    changeBounds(r);
    setState(sfExposed, False);
    setState(sfExposed, True);
    redraw();
}

void TProgram::setScreenMode(ushort mode) {
    TScreen::setVideoMode(mode);
    // initScreen picks the palette from the mode just set, and fitToScreen then redraws with it;
    // the order matters.
    initScreen();
    fitToScreen();
}

// ---- events -----------------------------------------------------------------------------

bool TProgram::nextInput(TEvent& event) {
    if (!TScreen::installed() || !TScreen::events().poll(event)) return false;
    // New input earns idle another turn before the next sleep.
    idleRan = false;
    return true;
}

void TProgram::getEvent(TEvent& event) {
    event.what = evNothing;
    if (TEvent& held = pending; held.what != evNothing) {
        event = held;
        held.what = evNothing;
    } else if (!nextInput(event)) {
        // The first empty poll runs idle and returns evNothing. An event that idle queues is
        // therefore found by the next call before it could sleep.
        if (!idleRan) {
            idleRan = true;
            idle();
            return;
        }
        // Idle has had its turn: show the screen and sleep until input or a signal.
        TScreen::flush();
        if (TScreen::installed()) TScreen::events().wait(-1);
        // A wait can end without input. evNothing is returned then, and as idleRan is still set,
        // the next call without input waits again without running idle.
        if (!nextInput(event)) return;
    }
    if (event.what == evCommand && event.message.command == cmScreenResized) {
        // Refit here, so that a modal view in front does not keep the screen from following.
        handleEvent(event);
        return;
    }
    routeToStatusLine(event);
}

void TProgram::routeToStatusLine(TEvent& event) {
    if (!statusLine) return;
    TView* line = statusLine;
    // firstThat searches from the front, so a click counts only if no other view covers the status
    // line at that point.
    bool onLine =
        (event.what & evMouseDown) &&
        firstThat([](TView* p, void* e) { return p->containsMouse(*static_cast<TEvent*>(e)); },
                  &event) == line;
    if ((event.what & evKeyDown) || onLine) line->handleEvent(event);
}

TPoint TProgram::boxCentringSize() const {
    return deskTop ? deskTop->size : size;
}

void TProgram::putEvent(TEvent& event) {
    // There is a single slot: a second event put before the next getEvent replaces the first.
    pending = event;
}

void TProgram::handleEvent(TEvent& event) {
    if (event.what == evKeyDown && event.keyDown.keyCode >= kbAlt1 &&
        event.keyDown.keyCode <= kbAlt9 && (event.keyDown.keyCode & 0xFF) == 0) {
        // The Alt+digit codes lie 0x100 apart: Alt+3 is kbAlt1 + 0x200, which gives 2 + 1 = 3. The
        // number itself travels in the pointer argument, so receivers must not dereference it.
        long number = ((event.keyDown.keyCode - kbAlt1) >> 8) + 1;
        if (message(deskTop, evBroadcast, cmSelectWindowNum, reinterpret_cast<void*>(number)))
            clearEvent(event);
    }
    // The subviews see the event first; cmQuit and cmScreenResized act here only if none of them
    // consumed it.
    TGroup::handleEvent(event);
    if (event.what != evCommand) return;
    if (event.message.command == cmQuit) {
        endModal(cmQuit);
        clearEvent(event);
    } else if (event.message.command == cmScreenResized) {
        TScreen::refit();
        fitToScreen();
        clearEvent(event);
    }
}

void TProgram::idle() {
    if (statusLine) statusLine->update();
    // Several changes to the command set between idle passes lead to one broadcast.
    if (commandSetChanged) {
        message(this, evBroadcast, cmCommandSetChanged, nullptr);
        commandSetChanged = False;
    }
}

// ---- views ------------------------------------------------------------------------------

Boolean TProgram::lowMemory() {
    return memoryReserveExhausted;
}

void TProgram::outOfMemory() {}

TView* TProgram::validView(TView* p) {
    if (!p) return nullptr;
    // On either failure p is destroyed here, so the caller must drop its pointer when null comes
    // back.
    if (lowMemory()) {
        destroy(p);
        outOfMemory();
        return nullptr;
    }
    if (!p->valid(cmValid)) {
        destroy(p);
        return nullptr;
    }
    return p;
}

Boolean TProgram::canMoveFocus() {
    return deskTop ? deskTop->valid(cmReleasedFocus) : True;
}

ushort TProgram::executeDialog(TDialog* dialog, void* data) {
    ushort command = cmCancel;
    // The dialog is destroyed in every case, after its data has been read. cmCancel leaves data
    // untouched and is also the result for a dialog that validView refused.
    if (validView(dialog)) {
        if (data) dialog->setData(data);
        command = deskTop->execView(dialog);
        if (command != cmCancel && data) dialog->getData(data);
        destroy(dialog);
    }
    return command;
}

TWindow* TProgram::insertWindow(TWindow* window) {
    if (!validView(window)) return nullptr;
    // A null result means the window has already been destroyed, here or in validView; otherwise
    // the desktop owns it.
    if (!canMoveFocus() || !deskTop) {
        destroy(window);
        return nullptr;
    }
    deskTop->insert(window);
    return window;
}

void TProgram::run() {
    // Without a display nothing is drawn and no event comes: the loop would spin unseen.
    if (!TScreen::installed())
        throw std::logic_error("TProgram::run: no display is installed; call "
                               "installTerminalPlatform() before the application is built (or "
                               "TScreen::install with a display and event source of your own)");
    // The context noted at construction is put in charge for as long as the loop runs.
    TInCharge inCharge(context);
    execute();
}
