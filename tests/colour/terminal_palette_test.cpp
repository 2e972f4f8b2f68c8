/*
 * Checks the built-in terminal palettes against tables kept here, and the reader of palette texts
 * against texts built in the tests. The tables stand in ANSI order while the presets and the
 * reader's result are indexed by PC colour, so ansiOfPc joins the two. The reader hands back
 * sixteen colours or nothing, and reports faults through a vector the caller passes in. Accepted
 * texts, faulty texts and the cap on faults each have a test of their own.
 */
#include "colour/terminal_palette.h"
#include <gtest/gtest.h>

namespace {

// The documented values, as each source gives them: ANSI colours 0-7, then the bright 8-15
// (docs/huepal/terminal-palettes.md names the sources).
struct Documented {
    const char* name;
    // Indexed by ANSI number, unlike a preset's rgb, which is indexed by PC number: blue is
    // ansi[4] here and rgb[1] there.
    const char* ansi[16];
};
// Rows are looked up by name, so their order does not matter, but a new preset needs a row, since
// the two counts are compared.
const Documented documented[] = {
    {"vga",
     {"#000000", "#AA0000", "#00AA00", "#AA5500", "#0000AA", "#AA00AA", "#00AAAA", "#AAAAAA",
      "#555555", "#FF5555", "#55FF55", "#FFFF55", "#5555FF", "#FF55FF", "#55FFFF", "#FFFFFF"}},
    // XTerm-col.ad: black red3 green3 yellow3 blue2 magenta3 cyan3 gray90, gray50 red green
    // yellow rgb:5c/5c/ff magenta cyan white (X11's rgb.txt values).
    {"xterm",
     {"#000000", "#CD0000", "#00CD00", "#CDCD00", "#0000EE", "#CD00CD", "#00CDCD", "#E5E5E5",
      "#7F7F7F", "#FF0000", "#00FF00", "#FFFF00", "#5C5CFF", "#FF00FF", "#00FFFF", "#FFFFFF"}},
    {"tango",
     {"#000000", "#CC0000", "#4E9A06", "#C4A000", "#3465A4", "#75507B", "#06989A", "#D3D7CF",
      "#555753", "#EF2929", "#8AE234", "#FCE94F", "#729FCF", "#AD7FA8", "#34E2E2", "#EEEEEC"}},
    // The kernel's vt.default_red, default_grn, default_blu.
    {"linux",
     {"#000000", "#AA0000", "#00AA00", "#AA5500", "#0000AA", "#AA00AA", "#00AAAA", "#AAAAAA",
      "#555555", "#FF5555", "#55FF55", "#FFFF55", "#5555FF", "#FF55FF", "#55FFFF", "#FFFFFF"}},
    // Campbell.
    {"windows",
     {"#0C0C0C", "#C50F1F", "#13A10E", "#C19C00", "#0037DA", "#881798", "#3A96DD", "#CCCCCC",
      "#767676", "#E74856", "#16C60C", "#F9F1A5", "#3B78FF", "#B4009E", "#61D6D6", "#F2F2F2"}},
    // Terminal.app's Basic profile.
    {"macos",
     {"#000000", "#C23621", "#25BC24", "#ADAD27", "#492EE1", "#D338D3", "#33BBC8", "#CBCCCD",
      "#818383", "#FC391F", "#31E722", "#EAEC23", "#5833FF", "#F935F8", "#14F0F0", "#E9EBEB"}},
    // base02 red green yellow blue magenta cyan base2, base03 orange base01 base00 base0
    // violet base1 base3.
    {"solarized-dark",
     {"#073642", "#DC322F", "#859900", "#B58900", "#268BD2", "#D33682", "#2AA198", "#EEE8D5",
      "#002B36", "#CB4B16", "#586E75", "#657B83", "#839496", "#6C71C4", "#93A1A1", "#FDF6E3"}},
};

// The ANSI colour each PC colour is sent as: Black, Blue (ANSI 4), Green, Cyan (6), Red (1),
// Magenta, Brown (3, yellow), LightGray (7), then the bright ones the same way.
constexpr int ansiOfPc[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

unsigned hex(const char* text) {
    // Skips the leading # without checking it, then reads the rest as base 16: "#0000EE" gives
    // 238.
    return unsigned(std::stoul(text + 1, nullptr, 16));
}

TEST(TerminalPalette, PresetsHoldTheDocumentedValuesInThePcOrder) {
    ASSERT_EQ(terminalPalettePresets().size(), std::size(documented));
    EXPECT_EQ(terminalPaletteNames(), "vga, xterm, tango, linux, windows, macos, solarized-dark");
    for (const Documented& d : documented) {
        const TTerminalPalette* preset = terminalPalettePreset(d.name);
        ASSERT_NE(preset, nullptr) << d.name;
        EXPECT_EQ(preset->name, d.name);
        for (int pc = 0; pc < 16; ++pc) {
            EXPECT_EQ(ansiColourOfPc(pc), ansiOfPc[pc]) << pc;
            // For windows and PC colour 9, ansiOfPc gives 12 and ansi[12] is #3B78FF, so rgb[9]
            // must be 0x3B78FF.
            EXPECT_EQ(preset->rgb[size_t(pc)], hex(d.ansi[ansiOfPc[pc]]))
                << d.name << " PC colour " << pc;
        }
    }
    EXPECT_EQ(terminalPalettePreset("vga")->rgb, vgaRgbColours()) << "vga is what was sent before";
    EXPECT_EQ(terminalPalettePreset("xterm")->rgb[1], 0x0000EEu) << "Blue is ANSI 4, blue2";
    EXPECT_EQ(terminalPalettePreset("xterm")->rgb[6], 0xCDCD00u) << "Brown is ANSI 3, yellow3";
    EXPECT_EQ(terminalPalettePreset("Tango")->rgb[6], 0xC4A000u) << "letter case ignored";
    EXPECT_EQ(terminalPalettePreset("ega"), nullptr);
}

TEST(TerminalPalette, AFileGivesTheColoursInThePcOrderOrByName) {
    // The named text opens with a UTF-8 byte order mark, a comment and a blank line, and its lines
    // end in CRLF; none of these may cost a colour or raise a fault.
    std::string positional, named = "\xEF\xBB\xBF# a palette of my own\r\n\r\n";
    TRgbColours want{};
    for (int pc = 0; pc < 16; ++pc) {
        // Gives sixteen different colours, from 0x010203 to 0x102030, with three different bytes
        // in each, so a swapped entry or channel shows.
        want[size_t(pc)] = unsigned(0x010203 * (pc + 1));
        char line[16];
        std::snprintf(line, sizeof line, "#%06x", want[size_t(pc)]);
        positional += std::string(line) + "\n";
    }
    const char* names[16] = {"Black",    "Blue",         "Green",      "Cyan",
                             "Red",      "Magenta",      "Brown",      "LightGray",
                             "DarkGray", "LightBlue",    "LightGreen", "LightCyan",
                             "LightRed", "lightmagenta", "Yellow",     "WHITE"};
    // Written last colour first, so a reader that went by position instead of name would fail.
    for (int pc = 15; pc >= 0; --pc) {
        char line[40];
        std::snprintf(line, sizeof line, "  %s\t#%06X  \r\n", names[pc], want[size_t(pc)]);
        named += line;
    }
    std::vector<TPaletteFault> faults;
    EXPECT_EQ(readTerminalPalette(positional, faults), want);
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(readTerminalPalette(named, faults), want) << "any order, letter case ignored";
    EXPECT_TRUE(faults.empty());
}

// With the default colour a line is 8 characters long with its newline, so substr(8) in the cases
// below drops one line and substr(16) two, to make room for the lines put in front.
std::string sixteen(const std::string& colour = "#102030") {
    std::string text;
    for (int i = 0; i < 16; ++i)
        text += colour + "\n";
    return text;
}

TEST(TerminalPalette, FaultsAreReportedByLine) {
    const struct {
        std::string text;
        std::vector<TPaletteFault> faults;
    } cases[] = {
        {"", {{1, "no colours: 16 lines of #RRGGBB, or of NAME #RRGGBB, expected"}}},
        {"#000000\n#zz0000\n",
         {{2, "'#zz0000' is not a colour #RRGGBB"}, {3, "16 colours expected, 2 given"}}},
        {sixteen() + "#FFFFFF\n", {{17, "more than 16 colours"}}},
        {"#0000001\n" + sixteen().substr(8), {{1, "'#0000001' is not a colour #RRGGBB"}}},
        {"Blue #0000EE\n#000000\n",
         {{2, "a colour without a name among named ones"},
          {3, "no colour for Black, Green, Cyan, Red, Magenta, Brown, "
              "LightGray, DarkGray, LightBlue, LightGreen, LightCyan, "
              "LightRed, LightMagenta, Yellow, White"}}},
        {"#000000\nBlue #0000EE\n" + sixteen().substr(8),
         {{2, "a named colour among colours in the PC's order"}}},
        {"Purple #800080\n",
         {{1, "no PC colour is named 'Purple' (Black, Blue, Green, Cyan, Red, "
              "Magenta, Brown, LightGray, DarkGray, LightBlue, LightGreen, "
              "LightCyan, LightRed, LightMagenta, Yellow, White)"},
          {2, "no colour for Black, Blue, Green, Cyan, Red, Magenta, Brown, "
              "LightGray, DarkGray, LightBlue, LightGreen, LightCyan, "
              "LightRed, LightMagenta, Yellow, White"}}},
        {"Blue #0000EE\nblue #0000AA\n",
         {{2, "Blue is repeated (first on line 1)"},
          {3, "no colour for Black, Green, Cyan, Red, Magenta, Brown, LightGray, DarkGray, "
              "LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White"}}},
        {"Blue = #0000EE\n" + sixteen(),
         {{1, "a line holds #RRGGBB or NAME #RRGGBB, not 'Blue = #0000EE'"}}},
        {"#00\x1b[2J00\n" + sixteen().substr(8), {{1, "'#00\\x1b[2J00' is not a colour #RRGGBB"}}},
        {"#102030\n#define BLUE\n" + sixteen().substr(16),
         {{2, "a line holds #RRGGBB or NAME #RRGGBB, not '#define BLUE'"}}},
    };
    for (const auto& c : cases) {
        std::vector<TPaletteFault> faults;
        EXPECT_FALSE(readTerminalPalette(c.text, faults)) << c.text;
        // Both lists are indexed together below, so a different length ends the test first.
        ASSERT_EQ(faults.size(), c.faults.size())
            << c.text << (faults.empty() ? "" : faults[0].reason);
        for (size_t i = 0; i < faults.size(); ++i) {
            EXPECT_EQ(faults[i].line, c.faults[i].line) << c.text;
            EXPECT_EQ(faults[i].reason, c.faults[i].reason) << c.text;
        }
    }
}

TEST(TerminalPalette, AtMostTwentyFaults) {
    std::vector<TPaletteFault> faults;
    EXPECT_FALSE(
        readTerminalPalette(std::string(1000, '\n') + sixteen("bad") + sixteen("bad"), faults));
    EXPECT_EQ(faults.size(), mostPaletteFaults);
    EXPECT_EQ(faults.front().line, 1001);
}

} // namespace
