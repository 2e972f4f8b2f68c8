// The inspector as the user meets it: F8 in a copy of each deliverable run in tmux, on the
// colour and the monochrome adapter. The marker follows clicks and arrows, the last row names
// the entry, Enter opens the colour dialog on it and Esc or F8 leave the screen as it was.
#include "tests/e2e/program_steps.h"
#include "tests/e2e/tmux_session.h"
#include "tests/e2e_inspector/deliverable_run.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <unistd.h>

namespace {

// What a cell shows, blanks by their background alone.
auto looks(const TmuxCell& c) {
    const bool blank = c.text == " ";
    return std::make_tuple(c.text, blank ? TmuxColor{} : c.fg, c.bg, c.bold && !blank, c.underline,
                           c.reverse);
}

// tmux leaves out the colours of cells erased at a row's end: a blank it does not report is
// taken for the blank of the other screen.
bool erasedAlike(const TmuxCell& a, const TmuxCell& b) {
    return a.text == " " && b.text == " " && (a.unreported || b.unreported);
}

// The first cell where the two screens differ, as "x,y: fg on bg, was fg on bg"; empty when
// they are the same.
std::string firstDifference(const TmuxScreen& a, const TmuxScreen& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (looks(a.cell(x, y)) != looks(b.cell(x, y)) &&
                !erasedAlike(a.cell(x, y), b.cell(x, y)))
                return std::to_string(x) + "," + std::to_string(y) + ": " +
                       toString(a.cell(x, y).fg) + " on " + toString(a.cell(x, y).bg) + ", was " +
                       toString(b.cell(x, y).fg) + " on " + toString(b.cell(x, y).bg);
    return "";
}

bool sameScreen(const TmuxScreen& a, const TmuxScreen& b) {
    return firstDifference(a, b).empty();
}

bool lastRowSays(TmuxSession& s, const std::string& words) {
    return s.waitFor([&](const TmuxScreen& screen) { return screen.row(24).find(words) == 1; });
}

// A cell of the desktop that the sample window (placed at random) and its shadow leave
// bare: its pattern among eight neighbours that look the same.
std::pair<int, int> bareDesktopCell(const TmuxScreen& s) {
    for (auto [x, y] : {std::pair{2, 3}, {70, 3}, {2, 20}, {70, 20}, {40, 2}}) {
        bool bare = s.cell(x, y).text == "░";
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                bare = bare && looks(s.cell(x + dx, y + dy)) == looks(s.cell(x, y));
        if (bare) return {x, y};
    }
    ADD_FAILURE() << "no bare desktop\n" << s.dump();
    return {2, 3};
}

class Inspector : public testing::TestWithParam<TDeliverableCase> {};

TEST_P(Inspector, NamesTheMarkedCellsEntryAndLeavesTheScreenAsItWas) {
    const TDeliverableCase& c = GetParam();
    const std::string palette = c.palette;
    TDeliverableRun run(c);
    ASSERT_TRUE(closeAboutBox(*run)) << run->capture().dump();
    run->sendKeys({"F2"}); // a window, so that the desktop is not all there is
    ASSERT_TRUE(run->waitForText("Blue Window")) << run->capture().dump();
    const TmuxScreen before = run->capture();
    // The marker starts in the middle of the screen, on whatever lies there.
    const auto inspecting = [&](const TmuxScreen& s) {
        return s.row(24).find(palette) == 1 || s.row(24).find("no palette entry") == 1;
    };

    run->sendKeys({"F8"});
    ASSERT_TRUE(run->waitFor(inspecting)) << run->capture().dump();
    const auto [x, y] = bareDesktopCell(before);
    run->click(x, y);
    ASSERT_TRUE(lastRowSays(*run, palette + " 1 Desktop / Background: ")) << run->capture().dump();
    const TmuxScreen marked = run->capture();
    EXPECT_NE(looks(marked.cell(x, y)), looks(before.cell(x, y))) << "the marker shows";
    EXPECT_EQ(looks(marked.cell(x + 1, y)), looks(before.cell(x + 1, y)));
    EXPECT_EQ(marked.text(x, y, 1), before.text(x, y, 1)) << "the marker keeps the character";

    // Up to the menu bar, across onto the D of Demo: its shortcut letter.
    std::vector<std::string> keys(size_t(y), "Up");
    keys.insert(keys.end(), size_t(std::abs(x - 5)), x > 5 ? "Left" : "Right");
    run->sendKeys(keys);
    ASSERT_TRUE(lastRowSays(*run, palette + " 4 Menus / Shortcut key: ")) << run->capture().dump();
    const TmuxScreen onMenu = run->capture();
    EXPECT_NE(looks(onMenu.cell(5, 0)), looks(before.cell(5, 0)));
    EXPECT_EQ(looks(onMenu.cell(x, y)), looks(before.cell(x, y))) << "the old mark is gone";

    run->sendKeys({"Escape"});
    EXPECT_TRUE(run->waitFor([&](const TmuxScreen& s) { return sameScreen(s, before); }))
        << firstDifference(run->capture(), before);

    // F8 ends it too; the status line's own cells get named as well.
    run->sendKeys({"F8"});
    ASSERT_TRUE(run->waitFor(inspecting)) << run->capture().dump();
    run->click(40, 24);
    ASSERT_TRUE(run->waitFor([&](const TmuxScreen& s) {
        return s.row(0).find(palette + " 2 Menus / Normal text: ") == 1;
    })) << run->capture().dump();
    run->sendKeys({"F8"});
    EXPECT_TRUE(run->waitFor([&](const TmuxScreen& s) { return sameScreen(s, before); }))
        << firstDifference(run->capture(), before);
}

TEST_P(Inspector, EnterOpensTheColourDialogOnTheMarkedEntry) {
    const TDeliverableCase& c = GetParam();
    TDeliverableRun run(c);
    ASSERT_TRUE(closeAboutBox(*run)) << run->capture().dump();
    run->sendKeys({"F8"});
    run->click(5, 0); // the D of Demo
    ASSERT_TRUE(lastRowSays(*run, std::string(c.palette) + " 4 Menus / Shortcut key: "))
        << run->capture().dump();
    run->sendKeys({"Enter"});
    ASSERT_TRUE(run->waitFor([](const TmuxScreen& s) {
        return s.contains(" Colors ") && s.contains("Shortcut key") && s.contains("Cancel");
    })) << run->capture().dump();
    // The focused group and item look unlike their neighbours: the cell before each name
    // (a blank in the focused colours, or the monochrome presentation's marker). The item
    // list shows its focused item once it has the focus itself.
    const auto before = [](const TmuxScreen& dialog, const char* text) {
        const auto at = dialog.find(text);
        EXPECT_TRUE(at) << text << " is not in the dialog\n" << dialog.dump();
        return at ? looks(dialog.cell(at->first - 1, at->second)) : looks(TmuxCell{});
    };
    const TmuxScreen groups = run->capture();
    EXPECT_NE(before(groups, "Menus"), before(groups, "Blue Window")) << groups.dump();
    EXPECT_EQ(before(groups, "Desktop"), before(groups, "Blue Window")) << groups.dump();
    run->sendKeys({"M-i"});
    EXPECT_TRUE(run->waitFor([&](const TmuxScreen& s) {
        return before(s, "Shortcut key") != before(s, "Normal text");
    })) << run->capture().dump();
    // A click on the marked cell chooses it as Enter does.
    run->sendKeys({"Escape"});
    ASSERT_TRUE(run->waitFor([](const TmuxScreen& s) { return !s.contains("Cancel"); }));
    run->sendKeys({"F8"});
    run->click(2, 3);
    ASSERT_TRUE(lastRowSays(*run, std::string(c.palette) + " 1 Desktop / Background: "));
    run->click(2, 3);
    EXPECT_TRUE(run->waitFor([](const TmuxScreen& s) {
        return s.contains(" Colors ") && s.contains("Background") && s.contains("Cancel");
    })) << run->capture().dump();
}

INSTANTIATE_TEST_SUITE_P(Deliverables, Inspector, testing::ValuesIn(deliverableCases),
                         deliverableCaseName);

} // namespace
