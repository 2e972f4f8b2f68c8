// A small program of the framework alone, for trying its views by hand and in end-to-end
// tests: menu bar, status line, desktop, windows, a dialog with controls, message boxes.
#include "framework/controls/button.h"
#include "framework/controls/label.h"
#include "framework/controls/statictext.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/msgbox.h"
#include "framework/menus/menubar.h"
#include "framework/menus/statusline.h"
#include "framework/program/application.h"
#include "framework/program/desktop.h"
#include "framework/screen/screen.h"
#include "framework/terminal/terminal_platform.h"
#include "framework/views/window.h"
#include <cstdio>

namespace {
// Runs a windowed terminal application in which menu items, status line keys and buttons all come
// down to command numbers. The static init functions build the bars while the application is
// constructed. After that, handleEvent lets the framework act first and hands whatever command is
// left to runCommand, which opens windows, boxes or the dialog. The dialog answers cmHello itself,
// since runCommand has no case for it. The one piece of state the application class adds is the
// count of windows opened, which gives new windows their place, title and number.
enum : ushort {
    cmAbout = 100,
    cmNewWindow = 101,
    cmShowDialog = 102,
    cmInfoBox = 103,
    cmConfirmBox = 104,
    cmToggleMono = 105,
    cmHello = 106,
};

// A dialog whose "Hello" button answers with a message box while the dialog stays open.
class TDemoDialog : public TDialog {
public:
    TDemoDialog() : TDialog(TRect(0, 0, 52, 15), "Demo Dialog") {
        // Centring makes the bounds above matter only as a size, 52 by 15.
        options |= ofCentered;
        // The centring byte stands in a literal of its own: a hex escape takes every hex digit
        // after it, so joined to "Buttons" it would read \x03B, a semicolon.
        insert(new TStaticText(TRect(2, 2, 50, 5),
                               "\x03"
                               "Buttons, labels and static text.\n"
                               "Tab moves between the buttons; Alt+letter presses them."));
        // The buttons are made before their labels because each label takes a pointer to the
        // control it selects. The order of the inserts is the Tab order: Hello, OK, Cancel.
        auto* hello = new TButton(TRect(28, 6, 42, 8), "~H~ello", cmHello, bfNormal);
        auto* ok = new TButton(TRect(10, 11, 22, 13), "O~K~", cmOK, bfDefault);
        auto* cancel = new TButton(TRect(28, 11, 40, 13), "Cancel", cmCancel, bfNormal);
        insert(new TLabel(TRect(3, 6, 26, 7), "Say h~e~llo:", hello));
        insert(hello);
        insert(new TLabel(TRect(3, 9, 26, 10), "~F~inish with OK:", ok));
        insert(ok);
        insert(cancel);
        // Comes after the last insert, so that the focus starts from the complete set of buttons.
        selectNext(False);
    }

    void handleEvent(TEvent& event) override {
        TDialog::handleEvent(event);
        // Tested after the base class has run, which may have cleared the event or turned it into
        // another.
        if (event.what == evCommand && event.message.command == cmHello) {
            clearEvent(event);
            messageBox("\x03Hello from the dialog.", mfInformation | mfOKButton);
        }
    }
};

class TViewsDemo : public TApplication {
public:
    // TProgInit is a virtual base, so this most derived class has to initialise it; it is built
    // before TApplication, and the functions passed must therefore be static.
    TViewsDemo() : TProgInit(initStatusLine, initMenuBar, initDeskTop) {}

    static TMenuBar* initMenuBar(TRect r) {
        // Keeps the top row only: of (0, 0, 80, 25) it leaves (0, 0, 80, 1).
        r.b.y = r.a.y + 1;
        return new TMenuBar(
            r, *new TSubMenu("~\xF0~", kbAltSpace) +
                   *new TMenuItem("~A~bout...", cmAbout, kbNoKey, hcNoContext) +
                   *new TSubMenu("~W~indows", kbAltW) +
                   *new TMenuItem("~N~ew window", cmNewWindow, kbF3, hcNoContext, "F3") +
                   newLine() +
                   *new TMenuItem("~S~ize/Move", cmResize, kbCtrlF5, hcNoContext, "Ctrl+F5") +
                   *new TMenuItem("~Z~oom", cmZoom, kbF5, hcNoContext, "F5") +
                   *new TMenuItem("~T~ile", cmTile, kbNoKey) +
                   *new TMenuItem("C~a~scade", cmCascade, kbNoKey) +
                   *new TMenuItem("Ne~x~t", cmNext, kbF6, hcNoContext, "F6") +
                   *new TMenuItem("~P~revious", cmPrev, kbShiftF6, hcNoContext, "Shift+F6") +
                   *new TMenuItem("~C~lose", cmClose, kbAltF3, hcNoContext, "Alt+F3") + newLine() +
                   *new TMenuItem("E~x~it", cmQuit, kbAltX, hcNoContext, "Alt+X") +
                   *new TSubMenu("~D~ialogs", kbAltD) +
                   *new TMenuItem("~D~ialog box...", cmShowDialog, kbF4, hcNoContext, "F4") +
                   *new TMenuItem("~I~nformation box", cmInfoBox, kbNoKey) +
                   *new TMenuItem("~C~onfirm box", cmConfirmBox, kbNoKey) + newLine() +
                   *new TMenuItem("Toggle ~m~onochrome", cmToggleMono, kbNoKey));
    }

    static TStatusLine* initStatusLine(TRect r) {
        // Keeps the bottom row: a height of 25 gives row 24.
        r.a.y = r.b.y - 1;
        return new TStatusLine(r, *new TStatusDef(0, 0xFFFF) +
                                      *new TStatusItem(nullptr, kbF10, cmMenu) +
                                      *new TStatusItem("~Alt+X~ Exit", kbAltX, cmQuit) +
                                      *new TStatusItem("~F3~ New", kbF3, cmNewWindow) +
                                      *new TStatusItem("~F4~ Dialog", kbF4, cmShowDialog) +
                                      *new TStatusItem("~Alt+F3~ Close", kbAltF3, cmClose));
    }

    void handleEvent(TEvent& event) override {
        TApplication::handleEvent(event);
        if (event.what != evCommand) return;
        // A command without a case here stays uncleared, so it is not marked as handled.
        if (!runCommand(event.message.command)) return;
        clearEvent(event);
    }

private:
    bool runCommand(ushort command) {
        switch (command) {
        case cmAbout:
            messageBox("\x03The framework's views demo\n\x03menus, windows, dialogs",
                       mfInformation | mfOKButton);
            return true;
        case cmNewWindow:
            newWindow();
            return true;
        case cmTile:
            deskTop->tile(deskTop->getExtent());
            return true;
        case cmCascade:
            deskTop->cascade(deskTop->getExtent());
            return true;
        case cmShowDialog:
            executeDialog(new TDemoDialog, nullptr);
            return true;
        case cmInfoBox:
            messageBox(mfInformation | mfOKButton, "%d window(s) opened so far.", windows);
            return true;
        case cmConfirmBox:
            confirm();
            return true;
        case cmToggleMono:
            // Any mode other than smMono switches to smMono, and the way back is always smCO80.
            setScreenMode(TScreen::screenMode == smMono ? smCO80 : smMono);
            return true;
        default:
            return false;
        }
    }

    void newWindow() {
        ++windows;
        // Staggers the windows, each 40 by 12: the first gets (2, 1, 42, 13), the tenth (0, 2, 40,
        // 14). Places repeat after 40 windows.
        TRect r(2 * (windows % 10), windows % 8, 2 * (windows % 10) + 40, windows % 8 + 12);
        char title[32];
        std::snprintf(title, sizeof title, "Window %d", windows);
        // Numbers 1 to 9 go to the first nine windows; later ones get 0 and show their count in
        // the title alone.
        auto* w = new TWindow(r, title, short(windows <= 9 ? windows : 0));
        w->options |= ofTileable;
        TRect inside = w->getExtent();
        // The extent is in the window's own coordinates, so (0, 0, 40, 12) shrinks to (2, 2, 38,
        // 10), clear of the frame.
        inside.grow(-2, -2);
        auto* text = new TStaticText(inside, "Drag the title to move, the corner to resize. "
                                             "F5 zooms, Ctrl+F5 sizes by keyboard.");
        // The text follows the window's size, so it never covers the frame of a smaller one.
        text->growMode = gfGrowHiX | gfGrowHiY;
        w->insert(text);
        insertWindow(w);
    }

    void confirm() {
        ushort answer = messageBox("Do you like this demo?",
                                   mfConfirmation | mfYesButton | mfNoButton | mfCancelButton);
        // Any answer but cmYes and cmNo counts as Cancel.
        const char* said = answer == cmYes ? "Yes" : answer == cmNo ? "No" : "Cancel";
        messageBox(mfInformation | mfOKButton, "You answered: %s", said);
    }

    // Raised before use, so the first window is 1; closing a window does not lower it.
    int windows = 0;
};
} // namespace

int main() {
    // Must precede the construction of demo, which already builds the views on the screen.
    installTerminalPlatform();
    TViewsDemo demo;
    demo.run();
    demo.shutDown();
    return 0;
}
