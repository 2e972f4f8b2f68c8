// huepal which, map and the pictures' tooltips: every run of cells names the entry that
// colours it, in the words which uses, on every adapter; bad cells are refused.
#include "tests/app/scratch.h"
#include "tests/huepal/huepal_run.h"
#include "tests/huepal/screen_cells.h"
#include "tools/huepal/input_files.h"
#include <gtest/gtest.h>
#include <regex>

namespace {

size_t countOf(const std::string& text, const std::string& word) {
    // Starting again one character after a hit finds neighbouring hits too, and the loop ends when
    // find reports npos.
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

TEST(HuepalWhich, NamesTheEntryAsTheColourDialogDoesOnEachAdapter) {
    TScratchFolder folder("huepal-which");
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    // Each line is the start of the expected answer. Where the colours are not the point it stops
    // after the name, and for AllOther_3 after the entry number. The cases cover the default
    // adapter, bw, mono, a palette named outright and a cell without an entry.
    const Case cases[] = {
        {{"--screen", "about", "--at", "0,3"}, "AllColor 1 Desktop / Background: "},
        {{"--screen", "about", "--at", "0,24"}, "AllColor 2 Menus / Normal text: "},
        {{"--screen", "about", "--at", "0,3", "--adapter", "bw"},
         "AllBlackWhite 1 Desktop / Background: "},
        {{"--screen", "about", "--at", "30,15", "--adapter", "mono"},
         "AllMonochrome 33 Gray Dialog Box / Frame active: reverse (70)"},
        {{"--screen", "about", "--at", "0,3", "--palette", "AllOther_3"}, "AllOther_3 1 "},
        // The About box's shadow is drawn in an attribute of its own.
        {{"--screen", "about", "--at", "63,8"},
         "no palette entry colours this cell: DarkGray on Black (08)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"which"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const THuepalRun run = runHuepal(args, folder.path());
        ASSERT_EQ(run.status, 0) << run.err;
        // Only as much of the output as the expected start is compared, and the full answer is
        // printed if they differ.
        EXPECT_EQ(run.out.substr(0, c.line.size()), c.line) << run.out;
        // One cell must give exactly one line, which the prefix comparison alone would not notice.
        EXPECT_EQ(countOf(run.out, "\n"), 1u) << run.out;
    }
    // In huedemox, a default button's shortcut letter has an entry of its own.
    const THuepalRun x =
        runHuepal({"which", "--variant", "x", "--screen", "about", "--at", "40,15"}, folder.path());
    ASSERT_EQ(x.status, 0) << x.err;
    EXPECT_TRUE(x.out.starts_with("AllColor 137 ")) << x.out;
    // The same cell without --variant falls back to entry 45, the shortcut entry that the buttons
    // share, so the variant alone decides between 137 and 45.
    const THuepalRun base =
        runHuepal({"which", "--screen", "about", "--at", "40,15"}, folder.path());
    EXPECT_TRUE(base.out.starts_with("AllColor 45 ")) << base.out;
}

TEST(HuepalWhich, RefusesACellItCannotFind) {
    TScratchFolder folder("huepal-which-bad");
    // The list runs through empty, incomplete, negative, surplus and non-numeric values, then the
    // first column and the first row outside the 80 by 25 screen: valid cells end at 79,24.
    for (const char* at : {"", "3", "3,", ",3", "-1,2", "1,2,3", "x,y", "80,0", "0,25"}) {
        const THuepalRun run = runHuepal({"which", "--screen", "about", "--at", at}, folder.path());
        EXPECT_EQ(run.status, 2) << at;
        // The message must name the option at fault, and standard output stays empty so that a
        // reader of the answer gets nothing to misread.
        EXPECT_NE(run.err.find("--at"), std::string::npos) << at << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << at;
    }
    // Leaving the option out has a message of its own, unlike the empty value tried above.
    const THuepalRun missing = runHuepal({"which", "--screen", "about"}, folder.path());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("--at is missing"), std::string::npos) << missing.err;
}

TEST(HuepalMap, AGridOfEntriesAndTheSameInJson) {
    TScratchFolder folder("huepal-map");
    const THuepalRun text = runHuepal({"map", "--screen", "about"}, folder.path());
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> rows = linesOf(text.out);
    ASSERT_EQ(rows.size(), 25u);
    // An entry takes three characters, right-aligned, with one space between neighbours: 80 * 4 -
    // 1 = 319 characters and no trailing space.
    for (const std::string& row : rows)
        EXPECT_EQ(row.size(), 80u * 4 - 1) << row;
    EXPECT_EQ(rows[3].substr(0, 7), "  1   1");  // the desktop
    // Column 63 begins at character 63 * 4 = 252. A dot stands for a cell that no entry colours.
    EXPECT_EQ(rows[8].substr(63 * 4, 3), "  ."); // the About box's shadow
    const THuepalRun json =
        runHuepal({"map", "--screen", "about", "--format", "json"}, folder.path());
    ASSERT_EQ(json.status, 0) << json.err;
    // JSON has one object for each cell, 2000 in all, and does not join equal neighbours into
    // runs.
    EXPECT_EQ(countOf(json.out, "{\"char\""), 80u * 25);
    EXPECT_NE(json.out.find("{\"char\": \"░\", \"entry\": 1, \"palette\": \"AllColor\", "
                            "\"name\": \"Desktop / Background\""),
              std::string::npos);
    // A cell without an entry keeps all its keys: entry and name are null, while the palette and
    // the colours drawn are still given.
    EXPECT_NE(json.out.find("\"entry\": null, \"palette\": \"AllColor\", \"name\": null, "
                            "\"colours\": \"DarkGray on Black\", \"byte\": \"08\""),
              std::string::npos);
    // svg is a format of render, but map refuses it.
    const THuepalRun bad =
        runHuepal({"map", "--screen", "about", "--format", "svg"}, folder.path());
    EXPECT_EQ(bad.status, 2);
}

TEST(HuepalRender, EveryRunOfEveryPictureCarriesItsEntrysWords) {
    TScratchFolder folder("huepal-tooltips");
    for (const char* adapter : {"color", "mono"}) {
        const THuepalRun svg =
            runHuepal({"render", "--screen", "dialogs", "--adapter", adapter}, folder.path());
        ASSERT_EQ(svg.status, 0) << svg.err;
        const size_t groups = countOf(svg.out, "<g><title>");
        // A picture with few or no groups would satisfy the equal counts below without showing
        // much, hence the lower bound.
        EXPECT_GT(groups, 100u);
        EXPECT_EQ(countOf(svg.out, "</g>"), groups);
        // Each run's group holds its background rect first.
        EXPECT_EQ(countOf(svg.out, "</title>\n<rect"), groups);
        // A title is either a palette, entry number and name or the phrase for no entry, followed
        // in both cases by a colon and the colours.
        const std::regex title(
            R"(<title>(All\w+ \d+ [^<]*|no palette entry colours this cell): [^<]+</title>)");
        // Since the number of well-formed titles equals the number of groups, no group can have a
        // title of another shape.
        EXPECT_EQ(size_t(std::distance(std::sregex_iterator(svg.out.begin(), svg.out.end(), title),
                                       std::sregex_iterator())),
                  groups);
        const THuepalRun html =
            runHuepal({"render", "--screen", "dialogs", "--adapter", adapter, "--format", "html"},
                      folder.path());
        ASSERT_EQ(html.status, 0) << html.err;
        // The two kinds of titled span must add up to all spans, so a span without a title makes
        // the sums differ.
        EXPECT_EQ(countOf(html.out, "<span title=\"All") +
                      countOf(html.out, "<span title=\"no palette entry"),
                  countOf(html.out, "<span "));
    }
    const THuepalRun svg = runHuepal({"render", "--screen", "dialogs"}, folder.path());
    EXPECT_NE(
        svg.out.find("<title>AllColor 1 Desktop / Background: LightGray on Black (07)</title>"),
        std::string::npos);
}

TEST(HuepalCheck, EachFindingSaysWhereItsEntryShows) {
    TScratchFolder folder("huepal-seen-on");
    // With no file named, check judges the built-in colours, which have findings at the default
    // ratio; hence status 1.
    const THuepalRun text = runHuepal({"check"}, folder.path());
    ASSERT_EQ(text.status, 1) << text.err;
    // The place must end the line, as a screen name with column and row or as the words for an
    // entry that shows nowhere.
    const std::regex seen(R"(; seen on ([a-z-]+ at \d+,\d+|no screen)$)");
    // Only contrast findings are held to this; a line of another rule passes through unexamined.
    for (const std::string& line : linesOf(text.out))
        if (line.find("low contrast") != std::string::npos ||
            line.find("invisible") != std::string::npos) {
            EXPECT_TRUE(std::regex_search(line, seen)) << line;
        }
    EXPECT_NE(text.out.find("AllColor 4 Menus / Shortcut key: low contrast"), std::string::npos);
    EXPECT_NE(text.out.find("; seen on about at 2,0\n"), std::string::npos) << text.out;
    // Where the line says, which names the same entry.
    const THuepalRun which =
        runHuepal({"which", "--screen", "about", "--at", "2,0"}, folder.path());
    EXPECT_TRUE(which.out.starts_with("AllColor 4 Menus / Shortcut key: ")) << which.out;

    const THuepalRun json = runHuepal({"check", "--format", "json"}, folder.path());
    EXPECT_NE(json.out.find("\"seenOn\": {\"screen\": \"about\", \"column\": 2, \"row\": 0}}"),
              std::string::npos);
    // An entry seen on no screen is counted in the text as well, so its JSON finding must still
    // carry the key.
    EXPECT_EQ(countOf(json.out, "\"seenOn\": "), countOf(text.out, "; seen on "));
}

} // namespace
