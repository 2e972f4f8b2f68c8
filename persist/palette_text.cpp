// The palette export: the four application palettes as C preprocessor source text, one
// #define of hexadecimal string literals per palette, for the palette tables of other programs.
#include "persist/palette_text.h"
#include "colour/application_palettes.h"
#include "colour/variant.h"
#include "persist/atomic_file.h"
#include <array>
#include <cstdio>

namespace {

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
int lastStandardEntry() {
    return extendedVariant() ? lastDialogColorIndex : 135;
}

void appendOpening(std::string& text, short selector) {
    if (size_t(selector) < namedOpenings.size()) {
        text += namedOpenings[size_t(selector)];
    } else {
        char opening[32];
        std::snprintf(opening, sizeof opening, numberedOpening, selector);
        text += opening;
    }
}

void appendEntries(std::string& text, const TConfiguration::Entries& entries) {
    const int count = int(entries.size());
    int entry = 1;
    while (entry <= count) {
        text += lineStart;
        bool lineFull = false;
        for (int onLine = 1; !lineFull; ++onLine, ++entry) {
            char escape[8];
            std::snprintf(escape, sizeof escape, entryFormat, unsigned(entries[size_t(entry - 1)]));
            text += escape;
            lineFull = onLine == entriesPerLine || entry == lastStandardEntry() || entry == count;
        }
        if (entry <= count) text += lineContinues;
    }
    text += paletteEnd;
}

} // namespace

std::string paletteSourceText(const TConfiguration& configuration) {
    std::string text = header;
    for (short selector = 0; selector < applicationPaletteCount; ++selector) {
        appendOpening(text, selector);
        appendEntries(text, configuration.palettes[size_t(selector)]);
    }
    return text;
}

TWriteResult writePaletteText(const std::string& path, const TConfiguration& configuration) {
    TWriteResult result;
    result.written = writeFileAtomically(path, paletteSourceText(configuration), result.reason);
    return result;
}
