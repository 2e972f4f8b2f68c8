// The configuration file: the four application palettes, the screen mode and the palette in
// effect in one flat record of 640 bytes, read at start-up and on request, written on request.
#include "app/globals.h"
#include "app/palette_demo_app.h"
#include "colour/application_palettes.h"
#include "colour/requested_palette.h"
#include "framework/dialogs/msgbox.h"
#include "framework/screen/screen.h"
#include "framework/streams/fpstream.h"
#include "persist/configuration_record.h"
#include <algorithm>
#include <string>

namespace {

// Read and write an existing file, never created nor truncated: a missing or write-protected
// file does not open.
constexpr int loadMode = pstream::in | pstream::nocreate | pstream::binary;
// Created, or truncated when it exists.
constexpr int saveMode = pstream::trunc | pstream::binary;
static_assert(loadMode == 0xA1 && saveMode == 0x90);

// Each palette as its storage holds it: the length byte, then the entries.
constexpr std::size_t paletteBlockSize = applicationPaletteLength + 1;

// The whole record of the file; false when the file holds less.
bool readRecord(ipstream& stream, std::string& bytes) {
    bytes.assign(configurationFileSize, '\0');
    stream.readBytes(bytes.data(), bytes.size());
    return stream.good();
}

void reportUnusableFile() {
    messageBox(mfError | mfOKButton, "Could not open configuration file: %s", configFileName);
}

} // namespace

void TPaletteDemoApp::loadConfiguration(Boolean fromMenu) {
    // A damaged file is refused as a whole, before anything changes: a palette of another
    // length or a selector that getPalette cannot take would break every later lookup.
    TConfiguration record;
    bool usable = false;
    {
        fpstream stream(configFileName, loadMode);
        std::string bytes, reason;
        usable =
            stream.good() && readRecord(stream, bytes) && readConfiguration(bytes, record, reason);
    }
    if (!usable) {
        // At start-up nothing has been drawn yet: the box needs a screen behind it.
        if (!getState(sfExposed)) setScreenMode(TScreen::screenMode);
        reportUnusableFile();
        return;
    }
    const short inEffect = appPalette;
    for (short k = 0; k < applicationPaletteCount; ++k) {
        appPalette = k;
        std::copy(record.palettes[size_t(k)].begin(), record.palettes[size_t(k)].end(),
                  getPalette().data + 1);
    }
    appPalette = inEffect;
    // A palette chosen on the command line outranks the stored one, but only at start-up.
    if (requestedPalette == -1 || fromMenu) requestedPalette = record.selector;
    setScreenMode(record.screenMode);
}

void TPaletteDemoApp::saveConfiguration() {
    fpstream stream(configFileName, saveMode);
    if (!stream.good()) {
        reportUnusableFile();
        return;
    }
    const short inEffect = appPalette;
    for (short k = 0; k < applicationPaletteCount; ++k) {
        appPalette = k;
        stream.writeBytes(getPalette().data, paletteBlockSize);
    }
    appPalette = inEffect;
    stream.writeWord(TScreen::screenMode);
    stream.writeWord(ushort(appPalette));
}
