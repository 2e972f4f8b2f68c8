// The palette export: the four application palettes as C preprocessor source text, one
// #define of hexadecimal string literals per palette, for the palette tables of other programs.
#include "persist/palette_text.h"
#include "app/palette_demo_app.h"
#include "colour/application_palettes.h"
#include "colour/variant.h"
#include "framework/dialogs/msgbox.h"
#include "persist/atomic_file.h"
#include "persist/palettes_in_effect.h"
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

// Written the safe way too, so that a failed export leaves an earlier file whole; a failure is
// reported, since a command that does nothing and says nothing would pass for a success.
void TPaletteDemoApp::makePaletteText() {
    std::string reason;
    if (!writeFileAtomically(paletteTextFileName, paletteSourceText(configurationInEffect()),
                             reason))
        messageBox(mfError | mfOKButton, "Could not write palette file %s (%s)",
                   paletteTextFileName, reason.c_str());
}
