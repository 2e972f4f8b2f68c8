// The configuration file: the four application palettes, the screen mode and the palette in
// effect in one flat record of 640 bytes, read at start-up and on request, written on request.
#include "app/globals.h"
#include "app/palette_demo_app.h"
#include "colour/application_palettes.h"
#include "colour/requested_palette.h"
#include "framework/dialogs/msgbox.h"
#include "framework/screen/screen.h"
#include "framework/streams/fpstream.h"
#include <array>
#include <cstring>

namespace {

// Read and write an existing file, never created nor truncated: a missing or write-protected
// file does not open.
constexpr int loadMode = pstream::in | pstream::nocreate | pstream::binary;
// Created, or truncated when it exists.
constexpr int saveMode = pstream::trunc | pstream::binary;
static_assert(loadMode == 0xA1 && saveMode == 0x90);

// Each palette as its storage holds it: the length byte, then the entries.
constexpr std::size_t paletteBlockSize = applicationPaletteLength + 1;
constexpr std::size_t screenModeOffset = applicationPaletteCount * paletteBlockSize;
constexpr std::size_t selectorOffset = screenModeOffset + 2;
constexpr std::size_t recordSize = selectorOffset + 2;
static_assert(recordSize == 640);

class ConfigurationRecord {
public:
    // Reads the whole record; false when the file holds less.
    bool readFrom(ipstream& stream) {
        stream.readBytes(bytes.data(), bytes.size());
        return stream.good();
    }

    const uchar* palette(short selector) const {
        return &bytes[size_t(selector) * paletteBlockSize];
    }
    ushort screenMode() const { return word(screenModeOffset); }
    short selector() const { return short(word(selectorOffset)); }

    // Whether every value of the record can be applied: a file that this program wrote
    // always holds palettes of the application's length and a selector of 0-3 (-1 would
    // request nothing and is harmless).
    bool usable() const {
        for (short k = 0; k < applicationPaletteCount; ++k)
            if (palette(k)[0] != applicationPaletteLength) return false;
        return selector() >= -1 && selector() < applicationPaletteCount;
    }

private:
    ushort word(std::size_t offset) const {
        return ushort(bytes[offset] | (bytes[offset + 1] << 8));
    }

    std::array<uchar, recordSize> bytes{};
};

void reportUnusableFile() {
    messageBox(mfError | mfOKButton, "Could not open configuration file: %s", configFileName);
}

} // namespace

void TPaletteDemoApp::loadConfiguration(Boolean fromMenu) {
    // A damaged file is refused as a whole, before anything changes: a palette of another
    // length or a selector that getPalette cannot take would break every later lookup.
    ConfigurationRecord record;
    bool usable = false;
    {
        fpstream stream(configFileName, loadMode);
        usable = stream.good() && record.readFrom(stream) && record.usable();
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
        std::memcpy(getPalette().data, record.palette(k), paletteBlockSize);
    }
    appPalette = inEffect;
    // A palette chosen on the command line outranks the stored one, but only at start-up.
    if (requestedPalette == -1 || fromMenu) requestedPalette = record.selector();
    setScreenMode(record.screenMode());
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
