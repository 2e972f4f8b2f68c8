// huepal's output where a user meets it: an ANSI picture shown by a terminal, and the export
// beside the one the running program writes.
#include "colour/colour_names.h"
#include "framework/screen/sgr.h"
#include "persist/configuration_record.h"
#include "tests/app/scratch.h"
#include "tests/e2e/program_steps.h"
#include "tests/e2e/tmux_session.h"
#include "tests/huepal/huepal_run.h"
#include "tests/huepal/screen_cells.h"
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// One picture, named twice: screen is the word for huepal's command line, name the value for
// captureScreen. Both must mean the same screen, or the test compares two different pictures.
struct TAnsiCase {
    const char* screen;
    TScreenName name;
    short palette;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TAnsiCase; it gives failures a readable parameter.
void PrintTo(const TAnsiCase& c, std::ostream* os) {
    *os << c.screen << " in palette " << c.palette;
}

class HuepalAnsi : public testing::TestWithParam<TAnsiCase> {};

// The expected cells come from captureScreen inside the test, the actual ones from huepal's file
// after cat has played it in tmux, so both the drawing and its escape sequences are tested.
TEST_P(HuepalAnsi, PlayedInATerminalGivesTheCellsOfTheScreen) {
    const TAnsiCase& c = GetParam();
    TScratchFolder folder("huepal-ansi");
    TCaptureRequest request;
    request.screen = c.name;
    request.palette = c.palette;
    const TScreenCells screen = captureScreen(builtInConfiguration(), request);
    const THuepalRun run =
        runHuepal({"render", "--screen", c.screen, "--palette", std::to_string(c.palette),
                   "--format", "ansi", "-o", "s.ansi"},
                  folder.path());
    ASSERT_EQ(run.status, 0) << run.err;

    // One row more than the picture: its last line ends in a newline too.
    TmuxSession session("cat s.ansi; read x",
                        TmuxOptions().size(80, 26).workingDirectory(folder.path().string()));
    // The bottom row's text as the terminal should report it, built once because the wait below
    // compares it with each screen it is given.
    const std::string lastRow = [&] {
        std::string row;
        for (int x = 0; x < 80; ++x)
            row += cellText(screen.at(x, 24));
        return row;
    }();
    // cat sends the bottom row last, so when row 24 matches, the rows above have been drawn too. A
    // capture taken sooner could hold half a picture.
    ASSERT_TRUE(session.waitFor([&](const TmuxScreen& s) { return s.row(24) == lastRow; }))
        << session.capture().dump();
    const TmuxScreen shown = session.capture();
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 80; ++x) {
            const uchar attr = cellAttribute(screen.at(x, y));
            const TmuxCell& cell = shown.cell(x, y);
            ASSERT_EQ(cell.text, cellText(screen.at(x, y))) << x << "," << y;
            // Blanks are held to their foreground as well here, which is stricter than lookAlike
            // below.
            ASSERT_EQ(cell.fg, TmuxColor::fromRgb(int(vgaRgb(foregroundOf(attr)))))
                << x << "," << y;
            ASSERT_EQ(cell.bg, TmuxColor::fromRgb(int(vgaRgb(backgroundOf(attr)))))
                << x << "," << y;
        }
}

// The screen's name becomes the test's name, so it must be unique in this list and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, HuepalAnsi,
                         testing::Values(TAnsiCase{"about", TScreenName::about, 0},
                                         TAnsiCase{"dialogs", TScreenName::dialogs, 3},
                                         TAnsiCase{"menus", TScreenName::menus, 1}),
                         [](const auto& info) { return std::string(info.param.screen); });

// A screen of the live program and the keys that bring it up from the start, on an adapter.
struct TAdapterCase {
    // Goes both to the live program, in HUEDEMO_ADAPTER, and to huepal, after --adapter.
    const char* adapter;
    const char* screen;
    std::vector<std::string> keys; // after the About box is closed; none: it stays
    const char* shown;             // on the screen once the keys have done their work
};
void PrintTo(const TAdapterCase& c, std::ostream* os) {
    *os << c.screen << " on " << c.adapter;
}

// A copy of huedemo in a folder of its own, started in tmux on a forced adapter with no
// configuration file, given the case's keys: its screen as the terminal shows it.
TmuxScreen liveScreen(const TScratchFolder& folder, const TAdapterCase& c) {
    const fs::path program(HUEDEMO_PATH);
    fs::copy_file(program, folder / "huedemo", fs::copy_options::overwrite_existing);
    fs::copy_file(program.parent_path() / "huedemo.RSC", folder / "huedemo.RSC",
                  fs::copy_options::overwrite_existing);
    TmuxSession live("./huedemo", TmuxOptions()
                                      .size(80, 25)
                                      .env("HUEDEMO_ADAPTER", c.adapter)
                                      .workingDirectory(folder.path().string()));
    if (c.keys.empty()) {
        EXPECT_TRUE(live.waitForText(aboutBoxTitle));
    } else {
        EXPECT_TRUE(closeAboutBox(live));
        // The keys go out in one call with no wait between them; the wait for c.shown below covers
        // them all.
        live.sendKeys(c.keys);
    }
    EXPECT_TRUE(live.waitForText(c.shown)) << live.capture().dump();
    return live.capture();
}

// Cells that look the same: a blank shows its background (and underline or reverse) only.
bool lookAlike(const TmuxCell& a, const TmuxCell& b) {
    if (a.text != b.text || a.underline != b.underline || a.reverse != b.reverse) return false;
    // The foreground and boldness of a blank can't be seen, so they don't count. A blank that tmux
    // left unreported on either side has no background to compare and passes.
    if (a.text == " ") return a.bg == b.bg || (a.unreported || b.unreported);
    return a.fg == b.fg && a.bg == b.bg && a.bold == b.bold;
}

class HuepalAdapter : public testing::TestWithParam<TAdapterCase> {};

// Both sides are read back through tmux, the live program first and then huepal's picture played
// by cat, and compared cell by cell. Only rows 0 to 24 count: the player's pane has a 26th row for
// the picture's final newline.
TEST_P(HuepalAdapter, RenderShowsWhatTheLiveProgramShowsOnTheAdapter) {
    const TAdapterCase& c = GetParam();
    TScratchFolder folder("huepal-adapter");
    const TmuxScreen live = liveScreen(folder, c);
    // The cells are compared as tmux reports them, with no conversion between kinds of colour, so
    // huepal is asked for 16 colours here and not for RGB values.
    const THuepalRun run = runHuepal({"render", "--screen", c.screen, "--adapter", c.adapter,
                                      "--format", "ansi", "--colors", "16", "-o", "s.ansi"},
                                     folder.path());
    ASSERT_EQ(run.status, 0) << run.err;
    TmuxSession played("cat s.ansi; read x",
                       TmuxOptions().size(80, 26).workingDirectory(folder.path().string()));
    // The top and bottom rows together show that the picture has arrived whole and has not
    // scrolled. On failure both screens are dumped.
    ASSERT_TRUE(played.waitFor([&](const TmuxScreen& s) {
        return s.row(24) == live.row(24) && s.row(0) == live.row(0);
    })) << played.capture().dump()
        << "\n"
        << live.dump();
    const TmuxScreen shown = played.capture();
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_TRUE(lookAlike(shown.cell(x, y), live.cell(x, y)))
                << x << "," << y << ": '" << shown.cell(x, y).text << "' "
                << toString(shown.cell(x, y).fg) << " on " << toString(shown.cell(x, y).bg)
                << ", live '" << live.cell(x, y).text << "' " << toString(live.cell(x, y).fg)
                << " on " << toString(live.cell(x, y).bg);
}

// Pairs each of the three adapters with three screens, nine cases in all. The second field is
// huepal's name for the screen; the keys and the text after it must lead the live program to that
// same screen.
std::vector<TAdapterCase> adapterCases() {
    std::vector<TAdapterCase> cases;
    for (const char* adapter : {"color", "bw", "mono"}) {
        // The case keeps a bare pointer into aboutBoxTitle, so that string must outlive the cases
        // and stay unchanged.
        cases.push_back({adapter, "about", {}, aboutBoxTitle.c_str()});
        cases.push_back({adapter, "gray-dialog", {"F4"}, "Show Object Colors"});
        // Options, Colors: the dialog as the menu command opens it, the group list focused.
        cases.push_back({adapter, "colors", {"M-o", "Enter"}, " Colors ═"});
    }
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Adapters, HuepalAdapter, testing::ValuesIn(adapterCases()),
                         [](const auto& info) {
                             std::string name =
                                 std::string(info.param.screen) + "On" + info.param.adapter;
                             // GoogleTest allows no hyphen in a test's name: "gray-dialog" on "bw"
                             // becomes "graydialogOnbw".
                             std::erase(name, '-');
                             return name;
                         });

// The program's menu command and huepal export work from the same huedemo.CFG, and their outputs
// must agree byte for byte.
TEST(HuepalExportE2e, WritesWhatTheMenuCommandOfTheRunningProgramWrites) {
    TScratchFolder folder("huepal-export-e2e");
    const fs::path program(HUEDEMO_PATH);
    fs::copy_file(program, folder / "huedemo");
    fs::copy_file(program.parent_path() / "huedemo.RSC", folder / "huedemo.RSC");
    TConfiguration edited = builtInConfiguration();
    // Entries count from 1 and the index from 0, so this is entry 4 of the first palette and the
    // next line entry 141 of the third. Edits in two palettes make the comparison reach beyond the
    // first.
    edited.palettes[0][3] = 0x4E;
    edited.palettes[2][140] = 0x9C;
    writeFile(folder / "huedemo.CFG", configurationBytes(edited));

    TmuxSession session("./huedemo", TmuxOptions().workingDirectory(folder.path().string()));
    ASSERT_TRUE(closeAboutBox(session));
    chooseOptionsItem(session, "m");
    const fs::path def = folder / "PALETTE.DEF";
    // Polls the disk, not the screen: the file may not exist yet or may be half-written, so only
    // its full 3198 bytes end the wait. The error_code overload reports a missing file without
    // throwing, which keeps the polling going.
    ASSERT_TRUE(session.waitFor([&](const TmuxScreen&) {
        std::error_code error;
        return fs::file_size(def, error) == 3198 && !error;
    })) << session.capture().dump();

    // "-o -" sends the export to standard output, so PALETTE.DEF, which the program wrote in this
    // folder, is not overwritten before it is compared.
    const THuepalRun run = runHuepal({"export", "huedemo.CFG", "-o", "-"}, folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, readFile(def));
}

} // namespace
