// The program inside GNU screen inside tmux. screen erases in its default background (its
// TERM has no bce) and passes on the TMUX of the tmux around it: every cell must show the
// colours it shows straight in tmux.
#include "tests/e2e/tmux_session.h"
#include "tests/e2e_app/program_scratch.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {
namespace fs = std::filesystem;

const std::string aboutTitle = "HUEKIT/TINTREV Changes Demo";
const std::string dialogTitle = "Show Object Colors";

// Opens the blue sample dialog and the gray one over it. Not a sample window: those open at
// places drawn from the clock, so two sessions would differ where they stand.
void openDialogs(TmuxSession& s) {
    EXPECT_TRUE(s.waitForText(aboutTitle)) << s.capture().dump();
    s.sendKeys({"Enter"});
    EXPECT_TRUE(s.waitFor([](const TmuxScreen& c) { return !c.contains(aboutTitle); }));
    s.sendKeys({"M-F4"});
    EXPECT_TRUE(s.waitForText(dialogTitle)) << s.capture().dump();
    s.sendKeys({"F4"});
    EXPECT_TRUE(s.waitForText(dialogTitle)) << s.capture().dump();
}

// The background a cell shows: tmux does not report the erased blanks at a row's end, which
// carry the background of the blank the erase began at.
TmuxColor background(const TmuxScreen& screen, int x, int y) {
    while (x > 0 && screen.cell(x, y).unreported)
        --x;
    return screen.cell(x, y).bg;
}

// What differs between the two screens, cell by cell (empty: nothing).
std::string difference(const TmuxScreen& meant, const TmuxScreen& got) {
    for (int y = 0; y < meant.height(); ++y)
        for (int x = 0; x < meant.width(); ++x) {
            std::string where = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            if (got.cell(x, y).text != meant.cell(x, y).text)
                return where + ": '" + got.cell(x, y).text + "', meant '" + meant.cell(x, y).text +
                       "'";
            TmuxColor want = background(meant, x, y), have = background(got, x, y);
            if (have != want)
                return where + ": background " + toString(have) + ", meant " + toString(want);
        }
    return "";
}

// The program in GNU screen in a tmux session of its own: screen's sockets in the scratch
// folder (it wants them private), and no detaching when the tmux around it goes, so that
// nothing of it outlives the test.
std::unique_ptr<TmuxSession> inGnuScreen(const ProgramScratch& scratch, TmuxOptions options = {}) {
    fs::path sockets = scratch.folder / "screens";
    fs::create_directory(sockets);
    chmod(sockets.c_str(), 0700);
    std::ofstream(scratch.folder / "screenrc") << "startup_message off\nautodetach off\n";
    return std::make_unique<TmuxSession>(
        "screen -U -c screenrc ./" + scratch.name,
        options.workingDirectory(scratch.folder.string()).env("SCREENDIR", sockets.string()));
}

TEST(GnuScreen, InsideTmuxEveryCellOfTheDesktopAndADialogHasItsBackground) {
    ProgramScratch scratch(HUEDEMO_PATH);
    TmuxSession straight("./" + scratch.name,
                         TmuxOptions().workingDirectory(scratch.folder.string()));
    openDialogs(straight);
    std::unique_ptr<TmuxSession> session = inGnuScreen(scratch);
    TmuxSession& inScreen = *session;
    openDialogs(inScreen);
    // Both captured anew until they agree: either may be caught while a frame is on its way.
    TmuxScreen meant, got;
    inScreen.waitFor([&](const TmuxScreen& c) {
        meant = straight.capture();
        got = c;
        return difference(meant, c).empty();
    });
    // The dialog's gray and the desktop's colours are there to be compared.
    auto dialog = meant.find(dialogTitle);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(background(meant, dialog->first, dialog->second + 2), TmuxColor::indexed(7));
    EXPECT_EQ(difference(meant, got), "") << got.dump() << "meant:\n" << meant.dump();
    inScreen.sendKeys({"M-x"});
}

// A terminal around screen that sets COLORTERM=truecolor (VTE, konsole, kitty): screen passes
// it on, and without `truecolor on` drops 24-bit colours, leaving grey on black. The program
// sends sixteen colours there, which screen shows.
TEST(GnuScreen, ColorTermPassedOnFromOutsideStillGivesTheSixteenColours) {
    ProgramScratch scratch(HUEDEMO_PATH);
    std::unique_ptr<TmuxSession> session =
        inGnuScreen(scratch, TmuxOptions().env("COLORTERM", "truecolor"));
    ASSERT_TRUE(session->waitForText(aboutTitle)) << session->capture().dump();
    EXPECT_TRUE(session->waitFor([](const TmuxScreen& c) {
        return c.cell(0, 0).bg == TmuxColor::indexed(7) && c.cell(0, 1).fg.kind == TmuxColor::index;
    })) << "the menu bar light grey, the desktop's pattern in a colour of the sixteen: "
        << toString(session->capture().cell(0, 1).fg);
    session->sendKeys({"Enter"});
    session->sendKeys({"M-x"});
}

// screen holds Esc back until the next key and sends both at once: Esc then F2 closes the
// About box and opens a blue window, where Alt+F2 would do nothing in the box.
TEST(GnuScreen, EscGluedToTheNextKeyIsEscThenThatKey) {
    ProgramScratch scratch(HUEDEMO_PATH);
    std::unique_ptr<TmuxSession> session = inGnuScreen(scratch);
    ASSERT_TRUE(session->waitForText(aboutTitle)) << session->capture().dump();
    session->sendKeys({"Escape", "F2"});
    EXPECT_TRUE(session->waitFor([](const TmuxScreen& c) {
        return !c.contains(aboutTitle) && c.contains("╔");
    })) << session->capture().dump();
    session->sendKeys({"M-x"});
}
} // namespace
