// The configuration file: the four application palettes, the screen mode and the palette in
// effect in one flat record of 640 bytes, read at start-up and on request, written on request.
#include "app/globals.h"
#include "app/palette_demo_app.h"
#include "colour/requested_palette.h"
#include "framework/dialogs/msgbox.h"
#include "framework/screen/screen.h"
#include "framework/streams/fpstream.h"
#include "persist/atomic_file.h"
#include "persist/configuration_record.h"
#include "persist/palettes_in_effect.h"
#include <algorithm>
#include <string>

namespace {

// Read and write an existing file, never created nor truncated: a missing or write-protected
// file does not open.
constexpr int loadMode = pstream::in | pstream::nocreate | pstream::binary;
static_assert(loadMode == 0xA1);

enum class LoadOutcome { loaded, notOpened, damaged };

// The record of the file; a file longer than a record is read one byte beyond it, which is
// enough for the reader to refuse it.
LoadOutcome readFile(TConfiguration& record) {
    fpstream stream(configFileName, loadMode);
    if (!stream.good()) return LoadOutcome::notOpened;
    std::string bytes(size_t(std::clamp(stream.size(), 0L, long(configurationFileSize + 1))), '\0');
    stream.readBytes(bytes.data(), bytes.size());
    std::string reason;
    if (!stream.good() || !readConfiguration(bytes, record, reason)) return LoadOutcome::damaged;
    return LoadOutcome::loaded;
}

void report(LoadOutcome outcome) {
    if (outcome == LoadOutcome::notOpened)
        messageBox(mfError | mfOKButton, "Could not open configuration file: %s", configFileName);
    else
        messageBox(mfError | mfOKButton, "Configuration file %s is damaged and was not loaded",
                   configFileName);
}

} // namespace

void TPaletteDemoApp::loadConfiguration(Boolean fromMenu) {
    // A damaged file is refused as a whole, before anything changes: a palette of another
    // length or a selector that getPalette cannot take would break every later lookup.
    TConfiguration record;
    const LoadOutcome outcome = readFile(record);
    if (outcome != LoadOutcome::loaded) {
        // At start-up nothing has been drawn yet: the box needs a screen behind it.
        if (!getState(sfExposed)) setScreenMode(TScreen::screenMode);
        report(outcome);
        return;
    }
    putPalettesInEffect(record);
    // A palette chosen on the command line outranks the stored one, but only at start-up.
    if (requestedPalette == -1 || fromMenu) requestedPalette = record.selector;
    setScreenMode(record.screenMode);
}

// The file is replaced whole or not at all: a full disk or a crash halfway through leaves the
// scheme saved before, never a short file.
void TPaletteDemoApp::saveConfiguration() {
    std::string reason;
    if (!writeFileAtomically(configFileName, configurationBytes(configurationInEffect()), reason))
        messageBox(mfError | mfOKButton, "Could not save configuration file: %s (%s)",
                   configFileName, reason.c_str());
}
