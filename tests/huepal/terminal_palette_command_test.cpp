// huepal under a terminal palette: the pictures in that terminal's colours, the check's ratios
// as they come out there (recomputed here from the documented values), the baseline by terminal
// palette, the gallery a block of rows per palette, and the faults of a palette file.
#include "tests/huepal/huepal_fixture.h"
#include <cmath>
#include <map>

namespace {

// The PC colours by name in the VGA's and two terminals' own colours (Brown is the terminal's
// yellow, Blue its ANSI 4).
const std::map<std::string, std::array<unsigned, 3>> documented = {
    // name            vga       xterm     tango
    {"Black", {0x000000, 0x000000, 0x000000}},
    {"Blue", {0x0000AA, 0x0000EE, 0x3465A4}},
    {"Green", {0x00AA00, 0x00CD00, 0x4E9A06}},
    {"Cyan", {0x00AAAA, 0x00CDCD, 0x06989A}},
    {"Red", {0xAA0000, 0xCD0000, 0xCC0000}},
    {"Magenta", {0xAA00AA, 0xCD00CD, 0x75507B}},
    {"Brown", {0xAA5500, 0xCDCD00, 0xC4A000}},
    {"LightGray", {0xAAAAAA, 0xE5E5E5, 0xD3D7CF}},
    {"DarkGray", {0x555555, 0x7F7F7F, 0x555753}},
    {"LightBlue", {0x5555FF, 0x5C5CFF, 0x729FCF}},
    {"LightGreen", {0x55FF55, 0x00FF00, 0x8AE234}},
    {"LightCyan", {0x55FFFF, 0x00FFFF, 0x34E2E2}},
    {"LightRed", {0xFF5555, 0xFF0000, 0xEF2929}},
    {"LightMagenta", {0xFF55FF, 0xFF00FF, 0xAD7FA8}},
    {"Yellow", {0xFFFF55, 0xFFFF00, 0xFCE94F}},
    {"White", {0xFFFFFF, 0xFFFFFF, 0xEEEEEC}},
};
// The values index the arrays of documented, so their order must stay that of its columns: vga 0,
// xterm 1, tango 2.
enum Column { vgaColumn, xtermColumn, tangoColumn };

// WCAG 2's contrast ratio of two sRGB colours, written out here from its definition.
double wcagRatio(unsigned a, unsigned b) {
    // Relative luminance of a colour given as 0xRRGGBB. The red channel needs no mask, because
    // nothing stands above bit 23.
    auto luminance = [](unsigned rgb) {
        auto linear = [](unsigned channel) {
            const double c = channel / 255.0;
            // Dark channels lie on a straight line and the rest on a power curve; with 255 steps
            // the change falls between 10 (0.0392) and 11 (0.0431).
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(rgb >> 16) + 0.7152 * linear((rgb >> 8) & 0xFF) +
               0.0722 * linear(rgb & 0xFF);
    };
    // Taking the lighter over the darker makes the order of the arguments irrelevant and the
    // result at least 1: black and white give 1.05 / 0.05 = 21.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The six digits after each fill="# in document order, repeats included, so that two pictures of
// one screen can be compared position by position.
std::vector<std::string> fillColours(const std::string& svg) {
    std::vector<std::string> values;
    for (size_t at = svg.find("fill=\"#"); at != std::string::npos;
         at = svg.find("fill=\"#", at + 1))
        values.push_back(svg.substr(at + 7, 6));
    return values;
}

// Upper case and padded to six digits, since the results are compared as text with the fills of
// the SVG: 0x0000AA must give "0000AA", not "AA". Six digits and the terminator fit the buffer.
std::string hex(unsigned rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", rgb);
    return text;
}

// A string field of a JSON finding line.
std::string field(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\": ";
    const size_t at = line.find(key);
    if (at == std::string::npos) return "";
    // A quoted value starts one character later than a number. Either ends at the first quote,
    // comma or brace, so this reads plain names and numbers, not strings that hold such
    // characters.
    const size_t start = at + key.size() + (line[at + key.size()] == '"' ? 1 : 0);
    return line.substr(start, line.find_first_of("\",}", start) - start);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class HuepalTerminalPalette : public Huepal {};

TEST_F(HuepalTerminalPalette, RenderFillsEveryCellWithThePalettesColourOfItsPcColour) {
    std::string file = "# tango by name, in no order\n";
    // The map iterates in alphabetical order (Black, Blue, Brown, ...), which is not the PC's, so
    // the file is read rightly only if the names and not the positions decide.
    for (const auto& [name, colours] : documented)
        file += name + " #" + hex(colours[tangoColumn]) + "\n";
    writeFile(folder / "tango.pal", file);
    const THuepalRun vga = huepal({"render", "--screen", "blue-dialog"});
    ASSERT_EQ(vga.status, 0) << vga.err;
    // The sixteen VGA values are all different, so each one leads back to a single PC colour and
    // from there to its Tango value.
    std::map<std::string, std::string> vgaToTango;
    for (const auto& [name, colours] : documented)
        vgaToTango[hex(colours[vgaColumn])] = hex(colours[tangoColumn]);
    // The built-in name and the file written above describe the same colours and must give the
    // same fills.
    for (const char* palette : {"tango", "tango.pal"}) {
        const THuepalRun under =
            huepal({"render", "--screen", "blue-dialog", "--terminal-palette", palette});
        ASSERT_EQ(under.status, 0) << under.err;
        const std::vector<std::string> want = fillColours(vga.out), got = fillColours(under.out);
        // The sizes must agree before the loop indexes both lists. The at() below also throws,
        // failing the test, if the VGA picture has a fill that is none of the sixteen colours.
        ASSERT_EQ(got.size(), want.size()) << palette;
        for (size_t i = 0; i < want.size(); ++i)
            ASSERT_EQ(got[i], vgaToTango.at(want[i])) << palette << " fill " << i;
        // Two pictures without a single fill would pass the loop, so one expected colour is looked
        // for by itself.
        EXPECT_NE(under.out.find("#3465A4"), std::string::npos) << "Tango's blue";
    }
    const THuepalRun ansi = huepal(
        {"render", "--screen", "blue-dialog", "--format", "ansi", "--terminal-palette", "xterm"});
    // 48;2;R;G;B sets a 24-bit background, and 0x0000EE is 0, 0, 238 in decimal.
    EXPECT_NE(ansi.out.find("48;2;0;0;238m"), std::string::npos) << "xterm's blue2";
}

TEST_F(HuepalTerminalPalette, CheckJudgesTheRatiosAsEachTerminalShowsThem) {
    const THuepalRun run =
        huepal({"check", "--terminal-palette", "xterm,tango", "--format", "json"});
    ASSERT_EQ(run.status, 1) << run.err;
    std::map<std::string, int> checked;
    for (const std::string& line : linesOf(run.out)) {
        const std::string terminal = field(line, "terminalPalette");
        // Six findings of each terminal are enough. Lines without a terminal palette or of another
        // adapter are passed over.
        if (terminal.empty() || field(line, "adapter") != "color" || checked[terminal] >= 6)
            continue;
        const Column column = terminal == "xterm" ? xtermColumn : tangoColumn;
        const double ratio = wcagRatio(documented.at(field(line, "foreground"))[column],
                                       documented.at(field(line, "background"))[column]);
        // The tolerance is half of the second decimal, the most that rounding a ratio to two
        // places can move it.
        EXPECT_NEAR(std::stod(field(line, "ratio")), ratio, 0.005) << line;
        ++checked[terminal];
    }
    // Without these counts the test would pass if the loop had skipped every line.
    EXPECT_EQ(checked["xterm"], 6);
    EXPECT_EQ(checked["tango"], 6);
    // The text names the terminal palette after the palette: Brown on LightGray is xterm's
    // #CDCD00 on #E5E5E5.
    const THuepalRun text = huepal({"check", "--terminal-palette", "xterm", "--palette", "0"});
    ASSERT_FALSE(linesOf(text.out).empty());
    // The 93 characters end just after the ratio, which leaves the rest of the line free to
    // change.
    EXPECT_EQ(linesOf(text.out)[0].substr(0, 93),
              "AllColor [xterm] 4 Menus / Shortcut key: low contrast, Brown on LightGray (76), "
              "contrast 1.35");
    // The figure in the text is worked out again: the luminances are about 0.784 and 0.566, so
    // 0.834 / 0.616 gives 1.35.
    EXPECT_NEAR(wcagRatio(0xCDCD00, 0xE5E5E5), 1.35, 0.005);
}

TEST_F(HuepalTerminalPalette, TheBaselineMatchesOnTheTerminalPalette) {
    const THuepalRun recorded = huepal({"check", "--terminal-palette", "xterm,tango"});
    ASSERT_EQ(recorded.status, 1);
    writeFile(folder / "baseline", recorded.out);
    const THuepalRun json =
        huepal({"check", "--terminal-palette", "xterm,tango", "--format", "json"});
    writeFile(folder / "baseline.json", json.out);
    // Either form of the check's output serves as a baseline. The palettes are named in the
    // opposite order here, so a match cannot depend on the order of the findings.
    for (const char* baseline : {"baseline", "baseline.json"}) {
        EXPECT_EQ(
            huepal({"check", "--terminal-palette", "tango,xterm", "--baseline", baseline}).status,
            0)
            << baseline;
        // The recorded findings must not hide those of a terminal that was not recorded, so the
        // status is 1 again and the output opens with a windows finding.
        const THuepalRun windows =
            huepal({"check", "--terminal-palette", "windows", "--baseline", baseline});
        EXPECT_EQ(windows.status, 1) << baseline;
        EXPECT_EQ(windows.out.rfind("AllColor [windows] ", 0), 0u) << windows.out;
        EXPECT_EQ(huepal({"check", "--baseline", baseline}).status, 1)
            << "the VGA's findings are not xterm's";
    }
    // A baseline of the VGA's, from before terminal palettes, holds for vga named too.
    writeFile(folder / "vga-baseline", huepal({"check"}).out);
    EXPECT_EQ(huepal({"check", "--terminal-palette", "vga", "--baseline", "vga-baseline"}).status,
              0);
}

TEST_F(HuepalTerminalPalette, TheGalleryHasABlockOfRowsForEachTerminalPalette) {
    const THuepalRun run = huepal({"gallery", "-o", "-", "--terminal-palette", "all"});
    ASSERT_EQ(run.status, 0) << run.err;
    // A palette's name appears in its row heading and at the front of each cell's id, as in
    // tango-blue-dialog-AllColor; the prefix keeps apart the cells of one screen in different
    // blocks.
    for (const char* name :
         {"vga", "xterm", "tango", "linux", "windows", "macos", "solarized-dark"}) {
        EXPECT_NE(run.out.find("terminal palette " + std::string(name) + "</th>"),
                  std::string::npos)
            << name;
        EXPECT_NE(run.out.find("<td id=\"" + std::string(name) + "-blue-dialog-AllColor\">"),
                  std::string::npos)
            << name;
    }
    const size_t tango = run.out.find("<td id=\"tango-about-AllColor\">");
    // Only this cell is searched, because the page also holds the vga block, where #0000AA
    // belongs.
    const std::string cell = run.out.substr(tango, run.out.find("</td>", tango) - tango);
    EXPECT_NE(cell.find("#3465A4"), std::string::npos) << "the desktop in Tango's blue";
    EXPECT_EQ(cell.find("#0000AA"), std::string::npos) << "not the VGA's";
}

TEST_F(HuepalTerminalPalette, AFaultyPaletteOrAPictureWithoutRgbIsRefused) {
    writeFile(folder / "short.pal", "#000000\n#0000EE\nBlue #0000AA\n");
    // Faults of a palette's name or file come without the "Try" hint; options that do not go
    // together, or a value not taken here, come with it.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"render", "--screen", "about", "--terminal-palette", "ega"},
         "huepal render: ega: no such terminal palette (vga, xterm, tango, linux, windows, "
         "macos, solarized-dark) or file\n"},
        {{"check", "--terminal-palette", "xterm,short.pal"},
         "huepal check: short.pal: line 3: a named colour among colours in the PC's order\n"
         "huepal check: short.pal: line 4: 16 colours expected, 2 given\n"},
        {{"render", "--screen", "about", "--format", "ansi", "--colors", "16", "--terminal-palette",
          "xterm"},
         "huepal render: --terminal-palette is for --colors 256 or 24bit: with 16 colours the "
         "terminal shows its own palette\nTry 'huepal render --help'.\n"},
        {{"render", "--screen", "about", "--terminal-palette", "all"},
         "huepal render: --terminal-palette takes one name or file here, not 'all'\n"
         "Try 'huepal render --help'.\n"},
    };
    for (const auto& c : cases) {
        const THuepalRun run = huepal(c.args);
        EXPECT_EQ(run.status, 2) << c.args.back();
        EXPECT_EQ(run.err, c.err);
        // A refusal must leave standard output empty, so that no partial picture or report reaches
        // a pipe.
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
