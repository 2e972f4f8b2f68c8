// huepal which and map against the running program: the entries they name for a cell hold the
// colours that the live program shows in that cell, and the two commands agree.
#include "colour/colour_names.h"
#include "framework/screen/sgr.h"
#include "tests/app/scratch.h"
#include "tests/e2e/program_steps.h"
#include "tests/e2e/tmux_session.h"
#include "tests/huepal/huepal_run.h"
#include <gtest/gtest.h>
#include <regex>

namespace {

namespace fs = std::filesystem;

// One case of the test: screen is the name that huepal takes after --screen, while keys and shown
// bring up the same picture in the live program and tell when it is there.
struct TLiveScreen {
    const char* screen;
    std::vector<std::string> keys; // after the About box is closed; none: it stays
    const char* shown;
    // Column first, then row, both from 0 on the 80 by 25 screen; the same pair goes to --at as
    // "x,y".
    std::vector<std::pair<int, int>> cells;
};

// The live program's screen, in 24-bit colour so that the terminal reports the VGA colours.
TmuxScreen liveScreen(const TScratchFolder& folder, const TLiveScreen& c) {
    const fs::path program(HUEDEMO_PATH);
    fs::copy_file(program, folder / "huedemo");
    fs::copy_file(program.parent_path() / "huedemo.RSC", folder / "huedemo.RSC");
    TmuxSession live("./huedemo", TmuxOptions()
                                      .size(80, 25)
                                      .env("COLORTERM", "truecolor")
                                      .workingDirectory(folder.path().string()));
    if (c.keys.empty()) {
        EXPECT_TRUE(live.waitForText(aboutBoxTitle));
    } else {
        EXPECT_TRUE(closeAboutBox(live));
        for (const std::string& key : c.keys) {
            live.sendKeys({key});
            // The condition accepts whatever screen it is given, so this wait proves nothing about
            // the key; the wait for c.shown after the loop decides whether the keys have worked.
            live.waitFor([](const TmuxScreen&) { return true; });
        }
    }
    // EXPECT rather than ASSERT, since GoogleTest's ASSERT macros can't be used in a function that
    // returns a value. After a failure the screen is still returned and compared.
    EXPECT_TRUE(live.waitForText(c.shown)) << live.capture().dump();
    return live.capture();
}

TEST(HuepalEntries, WhichAndMapNameTheColoursTheLiveProgramShows) {
    const TLiveScreen screens[] = {
        {"about", {}, "Made by", {{0, 3}, {30, 8}, {25, 10}, {38, 14}, {17, 6}, {62, 12}}},
        {"dialogs",
         {"F4", "M-F4", "C-F4"},
         "Show Object Colors",
         {{34, 7}, {3, 2}, {10, 5}, {40, 12}, {60, 20}, {5, 24}}},
    };
    // Group 2 is the entry's number, unmatched where no entry colours the cell, and group 3 the
    // attribute in hex. "AllColor 1 Desktop / Background: LightGray on Black (07)" gives "1" and
    // "07".
    const std::regex line(
        R"(^(AllColor (\d+) [^:]+|no palette entry colours this cell): .*\(([0-9A-F]{2})\)$)");
    for (const TLiveScreen& c : screens) {
        TScratchFolder folder("huepal-entries");
        const TmuxScreen live = liveScreen(folder, c);
        const THuepalRun map =
            runHuepal({"map", "--screen", c.screen, "--format", "json"}, folder.path());
        ASSERT_EQ(map.status, 0) << map.err;
        const std::vector<std::string> rows = linesOf(map.out);
        for (auto [x, y] : c.cells) {
            const std::string at = std::to_string(x) + "," + std::to_string(y);
            const THuepalRun which =
                runHuepal({"which", "--screen", c.screen, "--at", at}, folder.path());
            ASSERT_EQ(which.status, 0) << which.err;
            std::smatch found;
            const std::string said = linesOf(which.out).at(0);
            ASSERT_TRUE(std::regex_match(said, found, line)) << said;
            const uchar attr = uchar(std::stoi(found[3].str(), nullptr, 16));
            const TmuxCell& cell = live.cell(x, y);
            EXPECT_EQ(cell.bg, TmuxColor::fromRgb(int(vgaRgb(backgroundOf(attr)))))
                << c.screen << " " << at << ": " << said;
            // A blank shows no foreground, so only its background can be held against the
            // attribute.
            if (cell.text != " ") {
                EXPECT_EQ(cell.fg, TmuxColor::fromRgb(int(vgaRgb(foregroundOf(attr)))))
                    << c.screen << " " << at << ": " << said;
            }
            // map's cell on row y (rows[0] is the head, each row a line of its own).
            const std::string& row = rows.at(size_t(y) + 1);
            std::vector<std::string> cells;
            // Cuts the row at each cell object without parsing JSON: an object must open with
            // "char" and hold no other closing brace before its end.
            for (size_t from = row.find("{\"char\""); from != std::string::npos;
                 from = row.find("{\"char\"", from + 1))
                cells.push_back(row.substr(from, row.find('}', from) - from + 1));
            // With exactly 80 pieces, the index into cells is the column x.
            ASSERT_EQ(cells.size(), 80u) << row;
            const std::string entry = found[2].matched ? found[2].str() : "null";
            // The comma ends the number: without it, entry 1 would also be found in a cell of
            // entry 14.
            EXPECT_NE(cells[size_t(x)].find("\"entry\": " + entry + ","), std::string::npos)
                << cells[size_t(x)] << " against " << said;
            EXPECT_NE(cells[size_t(x)].find("\"byte\": \"" + found[3].str() + "\""),
                      std::string::npos)
                << cells[size_t(x)] << " against " << said;
        }
    }
}

} // namespace
