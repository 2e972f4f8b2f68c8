// The palette export: the four application palettes as C preprocessor source text, one
// #define of hexadecimal string literals per palette, for the palette tables of other programs.
#include "app/palette_demo_app.h"
#include "colour/application_palettes.h"
#include <array>
#include <cstdio>

namespace {

constexpr const char* paletteTextFileName = "PALETTE.DEF";

// Lines end in CR LF as the text files of the platform the text is pasted into do; written
// out explicitly so that the file is the same byte for byte wherever it is made.
constexpr const char* header = "// For each palette:\r\n"
                               "// Lines 1-11 = Standard palette\r\n"
                               "// Line 12-??? = All other color palettes\r\n";
constexpr std::array<const char*, 3> namedOpenings = {
    "\r\n#define AllColor \\\r\n",
    "\r\n#define AllBlackWhite \\\r\n",
    "\r\n#define AllMonochrome \\\r\n",
};
constexpr const char* numberedOpening = "\r\n#define AllOther_%d\\\r\n";
constexpr const char* lineStart = "    \"";
constexpr const char* lineContinues = "\" \\\r\n";
constexpr const char* paletteEnd = "\"\r\n";
constexpr const char* entryFormat = "\\x%02X";

constexpr int entriesPerLine = 14;
// The standard part of a palette ends a line of its own, so that the entries a program of the
// other layout lacks stand apart.
#if HUEDEMO_EXTENDED
constexpr int lastStandardEntry = lastDialogColorIndex;
#else
constexpr int lastStandardEntry = 135;
#endif

void writeOpening(std::FILE* file, short selector) {
    if (size_t(selector) < namedOpenings.size())
        std::fputs(namedOpenings[size_t(selector)], file);
    else
        std::fprintf(file, numberedOpening, selector);
}

void writeEntries(std::FILE* file, const TPalette& palette) {
    const int count = palette.length();
    int entry = 1;
    while (entry <= count) {
        std::fputs(lineStart, file);
        bool lineFull = false;
        for (int onLine = 1; !lineFull; ++onLine, ++entry) {
            std::fprintf(file, entryFormat, unsigned(palette[entry]));
            lineFull = onLine == entriesPerLine || entry == lastStandardEntry || entry == count;
        }
        if (entry <= count) std::fputs(lineContinues, file);
    }
    std::fputs(paletteEnd, file);
}

} // namespace

void TPaletteDemoApp::makePaletteText() {
    std::FILE* file = std::fopen(paletteTextFileName, "wb");
    if (!file) return;
    const short inEffect = appPalette;
    std::fputs(header, file);
    for (short selector = 0; selector < applicationPaletteCount; ++selector) {
        appPalette = selector;
        writeOpening(file, selector);
        writeEntries(file, getPalette());
    }
    std::fclose(file);
    appPalette = inEffect;
}
