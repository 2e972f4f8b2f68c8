#include "app/palette_demo_app.h"
#include "app/colour_readout.h"
#include "app/demo_state.h"
#include "app/dos_shell.h"
#include "app/resource_opening.h"
#include "app/switches.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/msgbox.h"
#include "framework/menus/menubar.h"
#include "framework/menus/statusline.h"
#include "framework/program/desktop.h"
#include "framework/screen/screen.h"
#include "framework/streams/resourcefile.h"
#include "persist/configuration_file.h"
#include "resources/commands.h"
#include "samples/help_sample_window.h"
#include "samples/object_colors_dialog.h"
#include "samples/sample_window.h"
#include <unistd.h>

namespace {

Boolean isTileableAndVisible(TView* view, void*) {
    return (view->options & ofTileable) && (view->state & sfVisible);
}

// The resource stored under key as a view of type T; null when it is missing or of another
// class.
template <class T> T* resourceView(const char* key) {
    return resourceFile ? resourceFile->get<T>(key) : nullptr;
}

// A configuration file's bytes handed in, read as the file would be.
TConfigurationRead readConfigurationBytes(const std::string& bytes) {
    TConfigurationRead read;
    std::string reason;
    read.outcome = readConfiguration(bytes, read.configuration, reason)
                       ? TConfigurationRead::loaded
                       : TConfigurationRead::damaged;
    return read;
}

} // namespace

TPaletteDemoApp::TPaletteDemoApp()
    : TProgInit(&TPaletteDemoApp::initStatusLine, &TPaletteDemoApp::initMenuBar,
                &TPaletteDemoApp::initDeskTop) {
    TScreen::checkSnow = False;
    // Either way exactly one setScreenMode draws the first screen, already in the requested
    // palette: the loader's with the stored mode, or one in the current mode without a file.
    if (const auto& inHand = TRunContext::current<TDemoState>().configurationInHand)
        loadConfiguration(readConfigurationBytes(*inHand), False);
    else
        access(configFileName, 0) == 0 ? loadConfiguration(False)
                                       : setScreenMode(TScreen::screenMode);
    reportStrayParameters();
    TEvent about = commandEvent(cmAbout);
    putEvent(about);
}

void TPaletteDemoApp::handleEvent(TEvent& event) {
    // The framework goes first; an event it has handled is cleared and no longer matches evCommand
    // below. A command that carryOut does not know stays uncleared.
    TApplication::handleEvent(event);
    if (event.what == evCommand && carryOut(event.message.command)) clearEvent(event);
}

// F8 is taken here, before any view sees it, so that the inspector starts whatever runs:
// the menu bar, a menu, a dialog.
void TPaletteDemoApp::getEvent(TEvent& event) {
    TApplication::getEvent(event);
    if (event.what == evKeyDown && event.keyDown.keyCode == kbF8 && !inspecting) {
        clearEvent(event);
        inspectEntries();
    }
}

void TPaletteDemoApp::idle() {
    TApplication::idle();
    updateWindowCommands();
    if (readout) readout->update();
    if (!deskTop->current && !menuBar->getState(sfSelected) && !inspecting) {
        TEvent activateMenu = commandEvent(cmMenu);
        putEvent(activateMenu);
    }
}

void TPaletteDemoApp::outOfMemory() {
    messageBox("Not enough memory for this operation.", mfError | mfCancelButton);
}

TStatusLine* TPaletteDemoApp::initStatusLine(TRect) {
    auto* statusLine = resourceView<TStatusLine>("StatusLine");
    if (!statusLine) refuseResourceFile();
    // Stored for 25 rows: on a taller screen it still belongs on the last row.
    int lastRow = TScreen::buffer->height() - 1;
    if (statusLine->origin.y != lastRow) statusLine->origin.y = lastRow;
    return statusLine;
}

TMenuBar* TPaletteDemoApp::initMenuBar(TRect) {
    auto* bar = resourceView<TMenuBar>("MenuBar");
    if (!bar) refuseResourceFile();
    return bar;
}

TDeskTop* TPaletteDemoApp::initDeskTop(TRect bounds) {
    // Nothing may be drawn before the first setScreenMode applies the requested palette.
    application->setState(sfExposed, False);
    // Leaves the first row to the menu bar and the last to the status line: on 25 rows, a.y = 0
    // and b.y = 25 become 1 and 24, which is 23 rows of desktop.
    bounds.a.y += 1;
    bounds.b.y -= 1;
    return new TDeskTop(bounds);
}

bool TPaletteDemoApp::carryOut(ushort command) {
    switch (command) {
    case cmTile:
        tileWindows();
        break;
    case cmCascade:
        cascadeWindows();
        break;
    case cmDosShell:
        runDosShell(*this);
        break;
    case cmAbout:
        showAboutBox();
        break;
    case cmRepaint:
        repaint();
        break;
    case cmChangePalette:
        changePalette();
        break;
    case cmColors:
        editColors();
        break;
    case cmCloseAll:
        closeAllWindows();
        break;
    case cmToggleScreen:
        toggleScreenSize();
        break;
    case cmUserScreen:
        showUserScreen(*this);
        break;
    case cmBlueWindow:
        insertWindow(makeSampleWindow("Blue Window", 0));
        break;
    case cmGrayWindow:
        insertWindow(makeSampleWindow("Gray Window", 2));
        break;
    case cmCyanWindow:
        insertWindow(makeSampleWindow("Cyan Window", 1));
        break;
    case cmGrayDialog:
        insertWindow(makeObjectColorsDialog(dpGrayDialog));
        break;
    case cmBlueDialog:
        insertWindow(makeObjectColorsDialog(dpBlueDialog));
        break;
    case cmCyanDialog:
        insertWindow(makeObjectColorsDialog(dpCyanDialog));
        break;
    case cmHelpWindow:
        insertWindow(makeHelpSampleWindow());
        break;
    case cmMakePaletteText:
        makePaletteText();
        break;
    case cmLoadConfig:
        chooseAndLoadConfiguration();
        break;
    case cmSaveConfig:
        chooseAndSaveConfiguration();
        break;
    default:
        return false;
    }
    return true;
}

void TPaletteDemoApp::updateWindowCommands() {
    // The framework enables cmPrev whenever a window is selected.
    if (commandEnabled(cmPrev)) {
        enableCommand(cmCloseAll);
        enableCommand(cmTile);
        enableCommand(cmCascade);
    } else {
        disableCommand(cmCloseAll);
        disableCommand(cmTile);
        disableCommand(cmCascade);
    }
}

void TPaletteDemoApp::tileWindows() {
    TRect extent = deskTop->getExtent();
    deskTop->tile(extent);
}

void TPaletteDemoApp::cascadeWindows() {
    TRect extent = deskTop->getExtent();
    deskTop->cascade(extent);
}

// Asks windows to close one at a time, searching afresh after each request because a closed window
// is gone from the desktop. lastAsked is only compared, never followed, since it may point to a
// destroyed window. Views without ofTileable, such as the object-colours dialogs, are not asked.
void TPaletteDemoApp::closeAllWindows() {
    // A window that refuses to close is found again at once: stop there instead of looping.
    TView* lastAsked = nullptr;
    while (TView* window = deskTop->firstThat(isTileableAndVisible, nullptr)) {
        if (window == lastAsked) break;
        message(window, evCommand, cmClose, nullptr);
        lastAsked = window;
    }
}

void TPaletteDemoApp::repaint() {
    // Repaint desktop is what a user chooses when the terminal shows something else (another
    // program wrote on it): the whole screen goes out again, not only what changed.
    TScreen::clearScreen();
    setScreenMode(TScreen::screenMode);
}

void TPaletteDemoApp::toggleScreenSize() {
    // Flips only the font bit, so a second call returns to the mode before the first.
    setScreenMode(TScreen::screenMode ^ smFont8x8);
}

void TPaletteDemoApp::showAboutBox() {
    executeDialog(resourceView<TDialog>("AboutBox"), nullptr);
}

void TPaletteDemoApp::reportStrayParameters() {
    // Starts at 1 to skip the program name. A bad switch has already ended the process in main, so
    // what is left to report here is arguments without a leading '/' or '-'.
    for (int i = 1; i < commandLineArgc; ++i)
        if (!isSwitch(commandLineArgv[i]))
            messageBox(mfError | mfOKButton, "Invalid command line parameter: %s",
                       commandLineArgv[i]);
}
