#pragma once
#include "framework/core/rect.h"
#include "framework/views/application.h"

class TDeskTop;
class TMenuBar;
class TStatusLine;
class TWindow;
struct TEvent;

// The program's application object: the framework's application with the desktop, the menu
// bar and the status line of the resource file, an idle step that keeps the window commands
// and the menu bar in step with the desktop, and the program's command dispatch. It holds no
// data: its state lives in the module globals (app/globals.h) and the framework's statics.
class TPaletteDemoApp : public TApplication {
public:
    // Builds the views, draws the first screen (through exactly one setScreenMode), reports
    // stray command-line parameters (commandLineArgc/Argv, app/globals.h) and queues the
    // About box.
    TPaletteDemoApp();

    void handleEvent(TEvent& event) override;
    // The application palette in effect (appPalette selects one of the four).
    TPalette& getPalette() const override;
    // Enables Tile, Cascade and Close all while a window is selected; keeps the menu bar
    // active while the desktop has no current view.
    void idle() override;
    // The framework's screen initialisation, then requestedPalette applied.
    void initScreen() override;
    void outOfMemory() override;

    // Creation functions handed to TProgInit. The desktop's leaves the application unexposed
    // so that nothing is drawn before the first setScreenMode.
    static TStatusLine* initStatusLine(TRect bounds);
    static TMenuBar* initMenuBar(TRect bounds);
    static TDeskTop* initDeskTop(TRect bounds);

    // A sample window (title, window palette number 0 blue, 1 cyan, 2 gray), tileable, at a
    // random place on the desktop; null when memory is short.
    TWindow* makeSampleWindow(const char* title, short paletteNumber);
    // The help-window sample; null when memory is short.
    TWindow* makeHelpSampleWindow();
    // Advances requestedPalette from the palette in effect (0, 1, 2, 3, 0) and redraws the
    // whole screen in it.
    void changePalette();

private:
    // Carries out a command of the dispatch table; false for any other command.
    bool carryOut(ushort command);
    void updateWindowCommands();
    void tileWindows();
    void cascadeWindows();
    void closeAllWindows();
    void repaint();
    void toggleScreenSize();
    void showAboutBox();
    void reportStrayParameters();
};
