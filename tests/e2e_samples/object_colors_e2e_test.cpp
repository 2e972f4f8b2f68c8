// The object-colours dialogs and sample windows as the user meets them: a copy of huedemo with
// its RSC file in a scratch folder, run in tmux.
#include "tests/e2e/tmux_session.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

using uchar = unsigned char;

namespace {

namespace fs = std::filesystem;

const std::string aboutTitle = "HUEKIT/TINTREV Changes Demo";
const std::string dialogTitle = " Show Object Colors ";
// The dialog's top left corner (double line: the dialog is active) and the list divider.
const std::string activeCorner = "\xe2\x95\x94";
const std::string divider = "\xe2\x94\x82";

// A copy of huedemo in a folder of its own, past its About box.
class ProgramRun {
public:
    ProgramRun() {
        char pattern[] = "/tmp/huedemo-samples-XXXXXX";
        folder = mkdtemp(pattern);
        const fs::path program(HUEDEMO_PATH);
        fs::copy_file(program, folder / "huedemo");
        fs::copy_file(program.parent_path() / "huedemo.RSC", folder / "huedemo.RSC");
        session = std::make_unique<TmuxSession>(
            "./huedemo", TmuxOptions().size(80, 25).workingDirectory(folder.string()));
    }
    ~ProgramRun() {
        session.reset();
        fs::remove_all(folder);
    }

    bool closeAbout() {
        if (!session->waitForText(aboutTitle)) return false;
        session->sendKeys({"Enter"});
        return session->waitFor([](const TmuxScreen& s) { return !s.contains(aboutTitle); });
    }
    // Opens a dialog with key and waits for the whole of its frame at column left: 68 columns
    // by 22 rows from screen row 2, the bottom right corner at row 23.
    bool openDialog(const std::string& key, int left) {
        session->sendKeys({key});
        return session->waitFor([left](const TmuxScreen& s) {
            return s.text(left, 2, 1) == activeCorner &&
                   s.row(2).find(dialogTitle) != std::string::npos &&
                   s.text(left + 67, 23, 1) == "\xe2\x95\x9d";
        });
    }
    // Waits until the text (UTF-8) at (x, y) reads expected.
    bool waitForTextAt(int x, int y, const std::string& expected) {
        int cells = 0;
        for (char c : expected)
            cells += (uchar(c) & 0xC0) != 0x80; // one cell per character, not per byte
        return session->waitFor(
            [&](const TmuxScreen& s) { return s.text(x, y, cells) == expected; });
    }

    fs::path folder;
    std::unique_ptr<TmuxSession> session;
};

struct Opening {
    const char* key;
    int left; // the dialog's left column on the screen
};

TEST(ObjectColorsDialogs, F4AltF4AndCtrlF4OpenThemAtTheirColumns) {
    ProgramRun run;
    ASSERT_TRUE(run.closeAbout()) << run.session->capture().dump();
    for (Opening o : {Opening{"F4", 5}, Opening{"M-F4", 3}, Opening{"C-F4", 4}}) {
        SCOPED_TRACE(o.key);
        ASSERT_TRUE(run.openDialog(o.key, o.left)) << run.session->capture().dump();
        TmuxScreen s = run.session->capture();
        EXPECT_EQ(s.text(o.left + 3, 4, 11), "Normal Text") << s.dump();
        EXPECT_EQ(s.text(o.left + 3, 12, 10), "Error Text");
        EXPECT_EQ(s.text(o.left + 14, 14, 1), divider) << "the empty list box's divider";
    }
}

TEST(ObjectColorsDialogs, TheControlsTakeInputAndTabMovesThroughThem) {
    ProgramRun run;
    ASSERT_TRUE(run.closeAbout()) << run.session->capture().dump();
    const int left = 5;
    ASSERT_TRUE(run.openDialog("F4", left)) << run.session->capture().dump();
    // The input line (screen columns 43-54, row 4) has the focus and keeps 10 characters.
    run.session->sendLiteral("abcdefghijkl");
    ASSERT_TRUE(run.waitForTextAt(left + 39, 4, "abcdefghij ")) << run.session->capture().dump();

    // Tab to the check boxes; Space checks the first, Down and Space the second.
    run.session->sendKeys({"Tab", "Space"});
    ASSERT_TRUE(run.waitForTextAt(left + 30, 6, " [X] Checkbox #1"))
        << run.session->capture().dump();
    run.session->sendKeys({"Down", "Space"});
    ASSERT_TRUE(run.waitForTextAt(left + 30, 7, " [X] Checkbox #2"))
        << run.session->capture().dump();
    // Tab to the radio buttons; Down moves the choice to the second.
    run.session->sendKeys({"Tab", "Down"});
    ASSERT_TRUE(run.waitForTextAt(left + 30, 10, " (\xe2\x80\xa2) Radio button #2"))
        << run.session->capture().dump();
    EXPECT_EQ(run.session->capture().text(left + 30, 9, 20), " ( ) Radio button #1");
    // Tab past the list box to the memo, which takes lines of text.
    run.session->sendKeys({"Tab", "Tab"});
    run.session->sendLiteral("Hello");
    run.session->sendKeys({"Enter"});
    run.session->sendLiteral("memo");
    ASSERT_TRUE(run.waitForTextAt(left + 30, 14, "memo ")) << run.session->capture().dump();
    EXPECT_EQ(run.session->capture().text(left + 30, 13, 6), "Hello ");
    // The focused memo shows the terminal's cursor after the text (placed after the cells).
    const std::string cursor = "1 " + std::to_string(left + 34) + ",14";
    EXPECT_TRUE(run.session->waitFor([&](const TmuxScreen&) {
        return run.session->paneFormat("#{cursor_flag} #{cursor_x},#{cursor_y}") == cursor;
    })) << run.session->paneFormat("#{cursor_flag} #{cursor_x},#{cursor_y}");
    // A click in the memo places the cursor there; Backspace deletes the letter before it.
    run.session->click(left + 32, 13);
    run.session->sendKeys({"BSpace"});
    ASSERT_TRUE(run.waitForTextAt(left + 30, 13, "Hllo ")) << run.session->capture().dump();
    // A click in the check boxes toggles the first one off again.
    run.session->click(left + 36, 6);
    ASSERT_TRUE(run.waitForTextAt(left + 30, 6, " [ ] Checkbox #1"))
        << run.session->capture().dump();
}
constexpr int ansiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

bool shows(const TmuxCell& cell, uchar attr) {
    auto colour = [](int pc) { return TmuxColor::indexed(ansiOfPc[pc & 7] + (pc & 8)); };
    return cell.fg == colour(attr & 0x0F) && cell.bg == colour(attr >> 4);
}

// A new "Warning text" accepted in the colour dialog shows at once in the open dialog
// behind it and alike in the next one, whatever their dialog palette.
TEST(ObjectColorsDialogs, AnEditedNoticeColourShowsInEveryOneAlike) {
    ProgramRun run;
    ASSERT_TRUE(run.closeAbout()) << run.session->capture().dump();
    constexpr uchar warning = 0x4F, edited = 0x40; // AllColor's, the foreground one on
    constexpr int row = 10;                        // "Warning Text" on the screen
    ASSERT_TRUE(run.openDialog("M-F4", 3)) << run.session->capture().dump();
    ASSERT_TRUE(shows(run.session->capture().cell(3 + 3, row), warning))
        << run.session->capture().dump();

    run.session->sendKeys({"M-o"});
    ASSERT_TRUE(run.session->waitForText("Colors..."));
    run.session->sendKeys({"c"});
    ASSERT_TRUE(run.session->waitForText("Notice Text")) << run.session->capture().dump();
    for (int i = 0; i < 9; ++i)
        run.session->sendKeys({"Down"});
    run.session->sendKeys({"Tab", "Down", "Down"});
    ASSERT_TRUE(run.session->waitForText("Warning text")) << run.session->capture().dump();
    run.session->sendKeys({"Tab", "Right", "Enter"});
    ASSERT_TRUE(run.session->waitFor([&](const TmuxScreen& s) {
        return !s.contains("Notice") && shows(s.cell(3 + 3, row), edited);
    })) << run.session->capture().dump();

    ASSERT_TRUE(run.openDialog("C-F4", 4)) << run.session->capture().dump();
    TmuxScreen s = run.session->capture();
    EXPECT_EQ(s.text(4 + 3, row, 12), "Warning Text");
    for (int x = 4 + 3; x < 4 + 15; ++x)
        EXPECT_TRUE(shows(s.cell(x, row), edited)) << x << "\n" << s.dump();
}

// The first cell where two screens differ in what shows: the text and the background, and the
// foreground unless the cell is blank (the renderer need not set the colour of a blank).
std::optional<std::string> firstDifference(const TmuxScreen& was, const TmuxScreen& now) {
    if (was.width() != now.width() || was.height() != now.height()) return "the size";
    for (int y = 0; y < was.height(); ++y)
        for (int x = 0; x < was.width(); ++x) {
            const TmuxCell &p = was.cell(x, y), &q = now.cell(x, y);
            if (p.text != q.text || p.bg != q.bg || (p.text != " " && p.fg != q.fg))
                return std::to_string(x) + "," + std::to_string(y) + ": was " + p.text + " " +
                       toString(p.fg) + " on " + toString(p.bg) + ", now " + q.text + " " +
                       toString(q.fg) + " on " + toString(q.bg);
        }
    return std::nullopt;
}

// A terminal shrunk to 40x12 and grown back shows the screen it showed before, cell for cell.
TEST(TerminalResize, ShrinkingAndGrowingBackLosesNothing) {
    ProgramRun run;
    ASSERT_TRUE(run.closeAbout()) << run.session->capture().dump();
    ASSERT_TRUE(run.openDialog("F4", 5)) << run.session->capture().dump();
    run.session->sendKeys({"F2"});
    // The screen with the window, once two captures in a row agree: the whole frame is in.
    TmuxScreen before;
    ASSERT_TRUE(run.session->waitFor([&](const TmuxScreen& s) {
        bool settled = s.contains("Blue Window") && !firstDifference(before, s);
        before = s;
        return settled;
    })) << run.session->capture().dump();

    run.session->resize(40, 12);
    ASSERT_TRUE(run.session->waitFor([](const TmuxScreen& s) {
        return s.row(11).find("Alt+X Exit") != std::string::npos;
    })) << run.session->capture().dump();
    run.session->resize(80, 25);
    EXPECT_TRUE(run.session->waitFor(
        [&](const TmuxScreen& s) { return !firstDifference(before, s); }))
        << *firstDifference(before, run.session->capture()) << "\nbefore:\n"
        << before.dump() << "\nnow:\n"
        << run.session->capture().dump();
}
} // namespace
