// The application's file commands: the configuration file, read at start-up and on request
// and written on request, and the palette export. The files are read and written by persist/;
// the boxes that report them are the application's.
#include "app/globals.h"
#include "app/palette_demo_app.h"
#include "framework/dialogs/msgbox.h"
#include "framework/screen/screen.h"
#include "persist/configuration_file.h"
#include "persist/palette_text.h"

namespace {

constexpr const char* paletteTextFileName = "PALETTE.DEF";

void report(TConfigurationRead::Outcome outcome) {
    if (outcome == TConfigurationRead::notOpened)
        messageBox(mfError | mfOKButton, "Could not open configuration file: %s", configFileName);
    else
        messageBox(mfError | mfOKButton, "Configuration file %s is damaged and was not loaded",
                   configFileName);
}

} // namespace

void TPaletteDemoApp::loadConfiguration(Boolean fromMenu) {
    // A damaged file is refused as a whole, before anything changes: a palette of another
    // length or a selector that getPalette cannot take would break every later lookup.
    const TConfigurationRead read = readConfigurationFile(configFileName);
    if (read.outcome != TConfigurationRead::loaded) {
        // At start-up nothing has been drawn yet: the box needs a screen behind it.
        if (!getState(sfExposed)) setScreenMode(TScreen::screenMode);
        report(read.outcome);
        return;
    }
    usePalettes(read.configuration);
    // A palette chosen on the command line outranks the stored one, but only at start-up.
    if (requestedPalette == -1 || fromMenu) requestedPalette = read.configuration.selector;
    setScreenMode(read.configuration.screenMode);
}

void TPaletteDemoApp::saveConfiguration() {
    const TWriteResult result = writeConfigurationFile(configFileName, configuration());
    if (!result.written)
        messageBox(mfError | mfOKButton, "Could not save configuration file: %s (%s)",
                   configFileName, result.reason.c_str());
}

// A failure is reported, since a command that does nothing and says nothing would pass for a
// success.
void TPaletteDemoApp::makePaletteText() {
    const TWriteResult result = writePaletteText(paletteTextFileName, configuration());
    if (!result.written)
        messageBox(mfError | mfOKButton, "Could not write palette file %s (%s)",
                   paletteTextFileName, result.reason.c_str());
}
