// huepal diff for tools and for review: the entries that differ as JSON, and a picture of
// both schemes whose marks are exactly the cells that render draws differently.
#include "tests/huepal/huepal_fixture.h"
#include "tools/huepal/cell_stream.h"
#include <regex>
#include <set>

namespace {

TEST_F(Huepal, DiffListsTheDifferencesAsJson) {
    save("a.CFG", builtInConfiguration());
    // Only the text colour of entry 6 changes, from 18 to 17. The selector lies outside the
    // palettes, so it must turn up in its own field and not among the entries.
    TConfiguration b = with(builtInConfiguration(), 0, 6, 0x17);
    b.selector = 2;
    save("b.CFG", b);
    const THuepalRun run = huepal({"diff", "a.CFG", "b.CFG", "--format", "json"});
    EXPECT_EQ(run.status, 1) << run.err;
    // Comparing the whole output pins the format for tools: bytes are hex strings, and screenMode
    // is listed although both sides agree.
    EXPECT_EQ(run.out, "{\"entries\": [\n"
                       "  {\"palette\": \"AllColor\", \"entry\": 6, \"group\": \"Menus\", "
                       "\"item\": \"Selected disabled\", \"a\": {\"colours\": \"DarkGray on "
                       "Blue\", \"foreground\": \"DarkGray\", \"background\": \"Blue\", "
                       "\"byte\": \"18\"}, \"b\": {\"colours\": \"LightGray on Blue\", "
                       "\"foreground\": \"LightGray\", \"background\": \"Blue\", \"byte\": "
                       "\"17\"}}\n"
                       "],\n"
                       "\"screenMode\": {\"a\": \"0003\", \"b\": \"0003\"},\n"
                       "\"selector\": {\"a\": 0, \"b\": 2},\n"
                       "\"same\": false}\n");
    // Comparing a file with itself gives status 0 and an empty list, so a script can tell "same"
    // from "different" by the status alone.
    const THuepalRun same = huepal({"diff", "a.CFG", "a.CFG", "--format", "json"});
    EXPECT_EQ(same.status, 0);
    EXPECT_NE(same.out.find("{\"entries\": [],\n"), std::string::npos) << same.out;
    // Status 2 is for a refused command line and stays apart from 1, which means that the schemes
    // differ.
    EXPECT_EQ(huepal({"diff", "a.CFG", "b.CFG", "--format", "xml"}).status, 2);
    EXPECT_EQ(huepal({"diff", "a.CFG", "b.CFG", "--screen", "about"}).status, 2)
        << "--screen is for --render";
    EXPECT_EQ(huepal({"diff", "a.CFG", "b.CFG", "--render", "png", "--screen", "about"}).status, 2);
    EXPECT_EQ(huepal({"diff", "a.CFG", "b.CFG", "--render", "svg"}).status, 2) << "no --screen";
}

// The cells (x, y) of the marks of the left-hand picture of a diff whose screens start at
// (9, 33): one <rect class="changed"> per cell, 9 by 16 pixels.
std::set<std::pair<int, int>> markedCells(const std::string& svg, int panelRight) {
    std::set<std::pair<int, int>> cells;
    // The pattern relies on class, x and y being the first attributes in that order and on
    // whole-number coordinates; a mark written otherwise would be missed.
    const std::regex mark("<rect class=\"changed\" x=\"([0-9]+)\" y=\"([0-9]+)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), mark); it != std::sregex_iterator();
         ++it) {
        const int x = std::stoi((*it)[1]), y = std::stoi((*it)[2]);
        // The right-hand picture repeats the marks further right. Counting them here would add
        // cells beyond the screen's width.
        if (x >= panelRight) continue;
        // Takes off the picture's origin and divides by the cell size: a mark at x 27, y 65 gives
        // ((27 - 9) / 9, (65 - 33) / 16), which is cell (2, 2).
        cells.emplace((x - 9) / 9, (y - 33) / 16);
    }
    return cells;
}

TScreenCells rendered(const THuepalRun& run) {
    TScreenCells screen;
    // A failed parse is recorded without ending the test, so the caller still gets a screen,
    // whatever the reader left in it.
    EXPECT_TRUE(readCellBytes(run.out, screen)) << run.err;
    return screen;
}

size_t occurrences(const std::string& text, const std::string& piece) {
    size_t count = 0;
    // The search resumes one character after each hit, so overlapping hits would count too; the
    // class attribute searched for below cannot overlap itself.
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

TEST_F(Huepal, DiffDrawsBothSchemesAndMarksExactlyTheCellsThatDiffer) {
    save("a.CFG", builtInConfiguration());
    // The gray dialog's normal label and the desktop.
    save("b.CFG", with(with(builtInConfiguration(), 0, 38, 0x71), 0, 1, 0x17));
    for (const char* screen : {"gray-dialog", "menus"}) {
        const THuepalRun picture = huepal(
            {"diff", "a.CFG", "b.CFG", "--render", "svg", "--screen", screen, "-o", "d.svg"});
        // Status 1 is the expected result even though the picture was written, because the two
        // schemes differ.
        ASSERT_EQ(picture.status, 1) << picture.err;
        const std::string svg = readFile(folder / "d.svg");
        // The expected cells come from two separate render runs, not from diff, so a fault in
        // diff's own comparison cannot hide itself.
        const TScreenCells a =
            rendered(huepal({"render", "a.CFG", "--screen", screen, "--format", "cells"}));
        const TScreenCells b =
            rendered(huepal({"render", "b.CFG", "--screen", screen, "--format", "cells"}));
        std::set<std::pair<int, int>> differing;
        // The shift drops the character in the low byte and leaves the attribute, so only colours
        // are compared.
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if ((a.at(x, y) >> 8) != (b.at(x, y) >> 8)) differing.emplace(x, y);
        // Two empty sets would be equal, so the comparison below proves something only if this
        // screen really shows a changed entry.
        EXPECT_FALSE(differing.empty()) << screen;
        // The limit is the left picture's right edge: its origin 9 plus 9 pixels a column, or 729
        // for 80 columns.
        EXPECT_EQ(markedCells(svg, 9 + a.width * 9), differing) << screen;
        const size_t marks = occurrences(svg, "class=\"changed\"");
        // The set in markedCells drops repeats and the right half, so this raw count is what
        // catches a cell marked twice or on one side only.
        EXPECT_EQ(marks, 2 * differing.size()) << "each cell marked on both sides";
        EXPECT_NE(svg.find(std::string(">") + screen + ": a.CFG</text>"), std::string::npos);
        EXPECT_NE(svg.find(std::string(">") + screen + ": b.CFG</text>"), std::string::npos);
    }
}

TEST_F(Huepal, DiffOfAllScreensShowsEachScreenThatDiffers) {
    save("a.CFG", builtInConfiguration());
    // The blue dialog's normal text: only the screens that show the blue dialog change.
    save("b.CFG", with(builtInConfiguration(), 0, 69, 0x1F));
    const THuepalRun run =
        huepal({"diff", "a.CFG", "b.CFG", "--render", "html", "--screen", "all", "-o", "all.html"});
    ASSERT_EQ(run.status, 1) << run.err;
    const std::string html = readFile(folder / "all.html");
    // A search backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    std::set<std::string> shown;
    // Titles of the b.CFG side are left out; one title per screen is enough to know that the
    // screen was drawn.
    const std::regex title(">([a-z-]+): a\\.CFG</text>");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), title);
         it != std::sregex_iterator(); ++it)
        shown.insert((*it)[1]);
    for (const char* screen : {"about", "windows", "dialogs", "gray-dialog", "blue-dialog",
                               "cyan-dialog", "colors", "menus"}) {
        const std::string a =
            huepal({"render", "a.CFG", "--screen", screen, "--format", "cells"}).out;
        const std::string b =
            huepal({"render", "b.CFG", "--screen", screen, "--format", "cells"}).out;
        // This works both ways: a screen that differs must be shown, and one whose cell stream is
        // identical must be absent.
        EXPECT_EQ(shown.count(screen), a != b ? 1u : 0u) << screen;
    }
    // Without this the loop would also pass if the edit changed no screen at all and the page were
    // empty.
    EXPECT_TRUE(shown.count("blue-dialog"));

    const THuepalRun same =
        huepal({"diff", "a.CFG", "a.CFG", "--render", "svg", "--screen", "all", "-o", "-"});
    // With nothing to draw, the command still succeeds and says so in its output.
    EXPECT_EQ(same.status, 0);
    EXPECT_NE(same.out.find("No screen shows a difference"), std::string::npos);
}

} // namespace
