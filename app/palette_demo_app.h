#pragma once
#include "colour/application_palettes.h"
#include "framework/core/rect.h"
#include "framework/program/application.h"
#include "persist/configuration_record.h"
#include <string>
#include <vector>

class TDeskTop;
class TResourceFile;
class TDialog;
class TMenuBar;
class TStatusLine;
class TWindow;
class TColourReadout;
struct TEvent;
struct TConfigurationRead;

// The program's application object: the framework's application with the desktop, the menu
// bar and the status line of the resource file, an idle step that keeps the window commands
// and the menu bar in step with the desktop, and the program's command dispatch. It holds the
// four application palettes and gives them, with the screen mode and the palette in effect,
// as one configuration value; the rest of its state lives in the application's own values
// (TDemoState, app/demo_state.h), which the static functions below reach, and the framework's
// state, both held by the application in charge.
class TPaletteDemoApp : public TApplication {
public:
    // Builds the views, draws the first screen (through exactly one setScreenMode), reports
    // stray command-line parameters (commandLineArgc/Argv, app/demo_state.h) and queues the
    // About box.
    TPaletteDemoApp();

    void handleEvent(TEvent& event) override;
    // The framework's, with F8 (the inspector) taken first.
    void getEvent(TEvent& event) override;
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

    // Advances requestedPalette from the palette in effect (0, 1, 2, 3, 0) and redraws the
    // whole screen in it.
    void changePalette();
    // Runs the resource file's colour dialog on a copy of the palette in effect, on the group
    // and item of entry when it offers one; accepted, the copy replaces it and the whole
    // screen is drawn again.
    void editColors(int entry = 0);
    // F8: marks a cell of the screen and names the palette entry that colours it, until Esc
    // or F8; Enter (or a click on the marked cell) opens the colour dialog on that entry.
    void inspectEntries();
    // The four palettes, the screen mode and the palette in effect, as a configuration.
    TConfiguration configuration() const;
    // Copies the configuration's palettes into the four palettes in place; the mode and the
    // selector are the caller's to apply.
    void usePalettes(const TConfiguration& configuration);

    // Writes the four application palettes as C source text to PALETTE.DEF in the current
    // directory, replacing an earlier one whole or not at all; a failure is reported in an
    // error box with the system's reason.
    void makePaletteText();
    // Reads the configuration file named by configFileName into the four palettes, requests
    // its palette (at start-up only when the command line requested none) and redraws in its
    // screen mode. A file that does not open, or is damaged, changes nothing and is reported
    // in an error box that tells the two apart (shown on a drawn screen at start-up too).
    void loadConfiguration(Boolean fromMenu);
    // The same for a configuration already read.
    void loadConfiguration(const TConfigurationRead& read, Boolean fromMenu);
    // Writes the four palettes, the screen mode and the palette in effect to configFileName,
    // replacing the old file whole or not at all; a failure is reported in an error box with
    // the system's reason.
    void saveConfiguration();
    // The file dialogs of Load and Save configuration: the chosen name replaces
    // configFileName, then the file is loaded or saved; a cancelled dialog changes nothing.
    void chooseAndLoadConfiguration();
    void chooseAndSaveConfiguration();

    // The application's own values (app/demo_state.h) of the application in charge, for the
    // code that starts an application without main (huepal, the benchmark, the tests) and
    // looks at them afterwards; set before the application is made.
    //
    // Puts the state back as a run starts: no palette requested, no user screen kept, the
    // command line empty; the configuration and resource files stay.
    static void resetStartState();
    // The command line that the application reports, the program's name first; copied.
    static void useCommandLine(const std::vector<std::string>& arguments);
    // The resource file that the application reads its views from, owned by the module from
    // here on: the one before is destroyed; null leaves none.
    static void useResources(TResourceFile* file);
    static TResourceFile* resources();
    // The configuration file that Load and Save configuration use.
    static const char* configFile();
    static void useConfigFile(const std::string& name);
    // A configuration file's bytes that the application starts with, as if read from the
    // configuration file, which it then does not read.
    static void startWithConfiguration(const std::string& bytes);
    // The palette that the next screen initialisation puts into effect (-1: none).
    static short paletteRequest();
    static void requestPalette(short selector);
    // Whether the DOS shell has left a screen behind for the user screen to show.
    static bool keepsUserScreen();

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

    // Built as the chosen variant starts with them and changed in place afterwards (colour editing,
    // configuration loading), so that getPalette's references stay valid for the whole run.
    mutable TApplicationPalettes palettes = builtInApplicationPalettes();
    bool inspecting = false;           // the inspector runs: the menu bar is not to be activated
    TColourReadout* readout = nullptr; // while the colour dialog runs
};
