// The application's file commands: the configuration file, read at start-up and on request
// and written on request, and the palette export. The files are read and written by persist/;
// the boxes that report them are the application's.
#include "app/demo_state.h"
#include "app/palette_demo_app.h"
#include "framework/dialogs/msgbox.h"
#include "framework/screen/screen.h"
#include "persist/configuration_file.h"
#include "persist/palette_text.h"
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr const char* paletteTextFileName = "PALETTE.DEF";
constexpr const char* saveFailed = "Could not save configuration file: %s (%s)";

// An error box holds four lines of 35 characters, and what follows the name (the reason above
// all) must show: a longer name is shortened in the middle. textBeside: the length of the rest.
std::string nameInBox(std::string_view name, std::size_t textBeside) {
    constexpr std::size_t room = 120, leastShown = 12;
    constexpr std::string_view gap = "...";
    const std::size_t most = std::max(room - std::min(room, textBeside), leastShown);
    if (name.size() <= most) return std::string(name);
    const std::size_t head = (most - gap.size()) / 2, tail = most - gap.size() - head;
    return std::string(name.substr(0, head)) + std::string(gap) +
           std::string(name.substr(name.size() - tail));
}

void report(TConfigurationRead::Outcome outcome) {
    constexpr const char* notOpened = "Could not open configuration file: %s";
    constexpr const char* damaged = "Configuration file %s is damaged and was not loaded";
    const char* format = outcome == TConfigurationRead::notOpened ? notOpened : damaged;
    messageBox(mfError | mfOKButton, format,
               nameInBox(configFileName.get(), std::strlen(format) - 2).c_str());
}

} // namespace

void TPaletteDemoApp::loadConfiguration(Boolean fromMenu) {
    loadConfiguration(readConfigurationFile(configFileName.get()), fromMenu);
}

void TPaletteDemoApp::loadConfiguration(const TConfigurationRead& read, Boolean fromMenu) {
    // A damaged file is refused as a whole, before anything changes: a palette of another
    // length or a selector that getPalette cannot take would break every later lookup.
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
    const TWriteResult result = writeConfigurationFile(configFileName.get(), configuration());
    if (!result.written)
        messageBox(
            mfError | mfOKButton, saveFailed,
            nameInBox(configFileName.get(), std::strlen(saveFailed) - 4 + result.reason.size())
                .c_str(),
            result.reason.c_str());
}

// A failure is reported, since a command that does nothing and says nothing would pass for a
// success.
void TPaletteDemoApp::makePaletteText() {
    const TWriteResult result = writePaletteText(paletteTextFileName, configuration());
    if (!result.written)
        messageBox(mfError | mfOKButton, "Could not write palette file %s (%s)",
                   paletteTextFileName, result.reason.c_str());
}
