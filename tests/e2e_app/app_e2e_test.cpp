// The application shell as the user meets it: start-up, menus and hot keys, the DOS shell and
// the user screen, the ways out with their messages and exit codes, and the terminal left as
// it was found. Each run uses a copy of the program and its RSC file in a folder of its own.
#include "tests/e2e/tmux_session.h"
#include "tests/e2e_app/program_scratch.h"
#include "tests/support/case_names.h"
#include "tests/support/file_bytes.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

const std::string aboutTitle = "HUEKIT/TINTREV Changes Demo";
const std::string farewell = "Thank you for using this demo program.";
const std::string usage = " [/MC | /MB | /MC /MA] [/Rrsc_file.ext] [/Ccfg_file.ext]";

using Scratch = ProgramScratch;

// The program run from a shell line that notes the terminal modes before and after it, then its
// exit code (so the modes are on file once the code shows), then waits, so that the console
// can be read once the program has ended.
class ProgramSession {
public:
    ProgramSession(const Scratch& scratch, const std::string& arguments, TmuxOptions options = {}) {
        std::string dir = shellQuote(scratch.folder.string());
        std::string line = "stty -g > " + dir + "/modes.before; clear; ./" + scratch.name + " " +
                           arguments + "; code=$?; stty -g > " + dir +
                           "/modes.after; echo \"exit code $code\"; read wait";
        options.workingDirectory(scratch.folder.string());
        session = std::make_unique<TmuxSession>(line, options);
    }

    TmuxSession& operator*() { return *session; }
    TmuxSession* operator->() { return session.get(); }

    bool waitForExitCode(int code) {
        return session->waitForText("exit code " + std::to_string(code));
    }
    bool closeAboutBox() {
        if (!session->waitForText(aboutTitle)) return false;
        session->sendKeys({"Enter"});
        return session->waitFor([](const TmuxScreen& s) { return !s.contains(aboutTitle); });
    }

    std::unique_ptr<TmuxSession> session;
};

// The rows of the console from the top, without trailing blanks, up to the last non-empty one.
std::vector<std::string> consoleLines(const TmuxScreen& screen) {
    std::vector<std::string> lines;
    for (int y = 0; y < screen.height(); ++y) {
        std::string row = screen.row(y);
        row.erase(row.find_last_not_of(' ') + 1);
        lines.push_back(row);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

void expectModesKept(const Scratch& scratch) {
    std::string before = readFile(scratch.folder / "modes.before");
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(readFile(scratch.folder / "modes.after"), before);
}

class EndToEndDeliverables : public testing::TestWithParam<const char*> {};

TEST_P(EndToEndDeliverables, StartsWithTheAboutBoxAndEndsWithTheFarewellAndCodeZero) {
    Scratch scratch(GetParam());
    ProgramSession s(scratch, "");
    ASSERT_TRUE(s.closeAboutBox()) << s->capture().dump();
    TmuxScreen screen = s->capture();
    EXPECT_NE(screen.row(0).find("Demo  Windows  Options"), std::string::npos);
    EXPECT_NE(screen.row(24).find("F1 Help  Alt+X Exit  Alt+F3 Close"), std::string::npos);
    EXPECT_EQ(s->paneFormat("#{alternate_on}"), "1");
    s->sendKeys({"M-x"});
    ASSERT_TRUE(s.waitForExitCode(0)) << s->capture().dump();
    std::vector<std::string> lines = consoleLines(s->capture());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "");
    EXPECT_EQ(lines[lines.size() - 2], farewell);
    EXPECT_EQ(s->paneFormat("#{alternate_on}"), "0");
    expectModesKept(scratch);
}

INSTANTIATE_TEST_SUITE_P(Both, EndToEndDeliverables, testing::Values(HUEDEMO_PATH, HUEDEMOX_PATH),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return fs::path(info.param).filename().string();
                         });

TEST(EndToEndStartup, AStrayParameterGetsAnErrorBoxBeforeTheAboutBox) {
    Scratch scratch(HUEDEMO_PATH);
    ProgramSession s(scratch, "foo /MB");
    ASSERT_TRUE(s->waitForText("Invalid command line parameter: foo")) << s->capture().dump();
    EXPECT_FALSE(s->capture().contains(aboutTitle));
    s->sendKeys({"Enter"});
    ASSERT_TRUE(s.closeAboutBox()) << s->capture().dump();
    s->sendKeys({"M-x"});
    EXPECT_TRUE(s.waitForExitCode(0));
}

TEST(EndToEndStartup, TheRscFileBesideAProgramWithoutResourcesServes) {
    Scratch scratch(HUEDEMO_PATH);
    // The copy cut back to its executable image: its size less the appended resource file.
    auto rscSize = fs::file_size(scratch.folder / "huedemo.RSC");
    fs::resize_file(scratch.program(), fs::file_size(scratch.program()) - rscSize);
    ProgramSession s(scratch, "");
    ASSERT_TRUE(s.closeAboutBox()) << s->capture().dump();
    s->sendKeys({"M-x"});
    EXPECT_TRUE(s.waitForExitCode(0));
}

TEST(EndToEndMenus, HotKeysAndMenusWorkWhileTheMenuBarIsActive) {
    Scratch scratch(HUEDEMO_PATH);
    ProgramSession s(scratch, "");
    ASSERT_TRUE(s.closeAboutBox());
    // Alt+Space opens the first menu.
    s->sendKeys({"M-Space"});
    ASSERT_TRUE(s->waitForText("Repaint desktop")) << s->capture().dump();
    s->sendKeys({"Escape", "Escape"});
    ASSERT_TRUE(s->waitFor([](const TmuxScreen& t) { return !t.contains("Repaint desktop"); }));
    // F2 inserts a blue window although the menu bar is active.
    s->sendKeys({"F2"});
    ASSERT_TRUE(s->waitForText("Blue Window")) << s->capture().dump();
    // With a window, the Windows menu offers Tile; Alt+F3 closes the window.
    s->sendKeys({"M-w"});
    ASSERT_TRUE(s->waitForText("Toggle Screen Size")) << s->capture().dump();
    // A key sent before the program has taken the Esc alone would make it Alt+key.
    s->sendKeys({"Escape"});
    ASSERT_TRUE(s->waitFor([](const TmuxScreen& t) { return !t.contains("Toggle Screen Size"); }));
    s->sendKeys({"M-F3"});
    ASSERT_TRUE(s->waitFor([](const TmuxScreen& t) { return !t.contains("Blue Window"); }))
        << s->capture().dump();
    // Alt+D opens the Demo menu; F9 works from inside it: the menu closes, the window opens.
    s->sendKeys({"M-d"});
    ASSERT_TRUE(s->waitForText("Insert Help Window"));
    s->sendKeys({"F9"});
    ASSERT_TRUE(s->waitFor([](const TmuxScreen& t) {
        return t.contains("Help Window") && !t.contains("Insert Help Window");
    })) << s->capture().dump();
    s->sendKeys({"M-x"});
    EXPECT_TRUE(s.waitForExitCode(0));
}

TEST(EndToEndMenus, StartedOnATallScreenTheStatusLineSitsOnTheLastRowAndFollowsTheToggle) {
    Scratch scratch(HUEDEMO_PATH);
    ProgramSession s(scratch, "", TmuxOptions().size(80, 50));
    ASSERT_TRUE(s.closeAboutBox());
    const std::string status = "F1 Help  Alt+X Exit";
    auto statusOnRow = [&](int row) {
        return s->waitFor(
            [&](const TmuxScreen& t) { return t.row(row).find(status) != std::string::npos; });
    };
    ASSERT_TRUE(statusOnRow(49)) << s->capture().dump();
    for (int row : {24, 49}) {
        s->sendKeys({"M-w"});
        ASSERT_TRUE(s->waitForText("Toggle Screen Size"));
        s->sendKeys({"g"});
        ASSERT_TRUE(statusOnRow(row)) << s->capture().dump();
    }
    s->sendKeys({"M-x"});
    EXPECT_TRUE(s.waitForExitCode(0));
}

// Ticks used in a measuring window in which the program is given nothing to do.
long idleTicks(int pid) {
    long before = processCpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    return processCpuTicks(pid) - before;
}

// The idle step puts cmMenu while no window is open: neither the active menu bar nor an error
// box, which discards those events, may turn that into a busy loop.
TEST(EndToEndIdle, NoCpuIsUsedUnderAnErrorBoxNorWithTheMenuBarActive) {
    Scratch scratch(HUEDEMO_PATH);
    TmuxOptions options;
    options.workingDirectory(scratch.folder.string());
    TmuxSession s("exec ./huedemo foo", options);
    ASSERT_TRUE(s.waitForText("Invalid command line parameter: foo")) << s.capture().dump();
    const int pid = s.panePid();
    EXPECT_LE(idleTicks(pid), 1) << "under the error box";
    s.sendKeys({"Enter"});
    ASSERT_TRUE(s.waitForText(aboutTitle));
    s.sendKeys({"Enter"});
    // The menu bar's selection (AllColor "Selection bar", blue) on its first item.
    ASSERT_TRUE(s.waitFor([](const TmuxScreen& t) {
        return !t.contains(aboutTitle) && t.cell(1, 0).bg == TmuxColor::indexed(4);
    })) << s.capture().dump();
    EXPECT_LE(idleTicks(pid), 1) << "with the menu bar active";
}

// Opens Demo, DOS shell (reached with the arrow keys: its letter D belongs to the dialog item).
void chooseDosShell(ProgramSession& s) {
    s->sendKeys({"M-d"});
    ASSERT_TRUE(s->waitForText("DOS shell"));
    s->sendKeys({"Up", "Up", "Enter"});
}

TEST(EndToEndDosShell, RunsTheShellOnTheClearedConsoleAndComesBackAndTheUserScreenShowsIt) {
    Scratch scratch(HUEDEMO_PATH);
    std::string shell = scratch.script(
        "shell.sh", "echo \"shell here, $# arguments\"\nread line\necho \"got $line\"\n");
    ProgramSession s(scratch, "", TmuxOptions().env("SHELL", shell));
    ASSERT_TRUE(s.closeAboutBox());
    chooseDosShell(s);
    ASSERT_TRUE(s->waitForText("shell here, 0 arguments")) << s->capture().dump();
    std::vector<std::string> lines = consoleLines(s->capture());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Type exit to return...");
    EXPECT_EQ(s->paneFormat("#{alternate_on}"), "0");
    s->sendLiteral("exit");
    s->sendKeys({"Enter"});
    ASSERT_TRUE(s->waitForText("Demo  Windows  Options")) << s->capture().dump();

    // Alt+F5: the console as the shell left it, until one key (an escape sequence: one key).
    s->sendKeys({"M-F5"});
    ASSERT_TRUE(s->waitForText("got exit")) << s->capture().dump();
    EXPECT_FALSE(s->capture().contains("Demo  Windows  Options"));
    s->sendKeys({"F3"});
    ASSERT_TRUE(s->waitForText("Demo  Windows  Options")) << s->capture().dump();
    // Nothing of the key reached the program: F2 still inserts a window as the next key.
    s->sendKeys({"F2"});
    ASSERT_TRUE(s->waitForText("Blue Window"));
    s->sendKeys({"M-x"});
    EXPECT_TRUE(s.waitForExitCode(0));
    expectModesKept(scratch);
}

TEST(EndToEndDosShell, WithoutShellNothingStartsAndTheProgramGoesOn) {
    Scratch scratch(HUEDEMO_PATH);
    ProgramSession s(scratch, "", TmuxOptions().env("SHELL", ""));
    ASSERT_TRUE(s.closeAboutBox());
    chooseDosShell(s);
    ASSERT_TRUE(s->waitFor([](const TmuxScreen& t) { return !t.contains("DOS shell"); }))
        << "the menu closed\n"
        << s->capture().dump();
    s->sendKeys({"M-F5"});
    ASSERT_TRUE(s->waitForText("Type exit to return...")) << s->capture().dump();
    s->sendKeys({"a"});
    ASSERT_TRUE(s->waitForText("Demo  Windows  Options"));
    s->sendKeys({"M-x"});
    EXPECT_TRUE(s.waitForExitCode(0));
}

TEST(EndToEndUserScreen, BeforeAnyDosShellItIsBlankAndTheConsoleUnderneathIsKept) {
    Scratch scratch(HUEDEMO_PATH);
    // The line before the program stays on the console (the program runs on the alternate
    // screen), and the normal end leaves it there with the farewell below it.
    TmuxOptions options;
    options.workingDirectory(scratch.folder.string());
    TmuxSession s("echo console-line; ./huedemo; read wait", options);
    ASSERT_TRUE(s.waitForText(aboutTitle));
    s.sendKeys({"Enter"});
    s.sendKeys({"M-F5"});
    ASSERT_TRUE(s.waitFor([](const TmuxScreen& t) { return consoleLines(t).empty(); }))
        << s.capture().dump();
    s.sendKeys({"Escape"});
    ASSERT_TRUE(s.waitForText("Demo  Windows  Options"));
    EXPECT_EQ(s.paneFormat("#{alternate_on}"), "1");
    s.sendKeys({"M-x"});
    ASSERT_TRUE(s.waitForText(farewell));
    std::vector<std::string> lines = consoleLines(s.capture());
    ASSERT_GE(lines.size(), 3u) << s.capture().dump();
    EXPECT_EQ(lines[lines.size() - 3], "console-line");
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines[lines.size() - 1], farewell);
}

// Under a locale that is not UTF-8 the program sends ASCII only: frames in the terminal's
// line-drawing set (tmux shows them as box characters), every other glyph a stand-in.
TEST(EndToEndLocale, UnderLangCFramesAreLineDrawingAndEveryByteIsAscii) {
    Scratch scratch(HUEDEMO_PATH);
    fs::path log = scratch.folder / "output";
    TmuxOptions options = TmuxOptions().env("LANG", "C");
    options.workingDirectory(scratch.folder.string());
    TmuxSession s("read go; ./huedemo; echo \"exit code $?\"; read wait", options);
    s.recordOutput(log.string());
    s.sendKeys({"Enter"});
    ASSERT_TRUE(s.waitForText(aboutTitle)) << s.capture().dump();
    TmuxScreen about = s.capture();
    auto drawn = [&](int x, int y, const char* line) {
        return about.cell(x, y).lineDrawing && about.cell(x, y).text == line;
    };
    auto title = about.find(" About ");
    ASSERT_TRUE(title) << about.dump();
    // The title sits in the frame's top line; the corners end it.
    auto [titleX, titleY] = *title;
    EXPECT_TRUE(drawn(titleX - 1, titleY, "q")) << about.dump();
    int left = titleX, right = titleX;
    while (left > 0 && !drawn(left, titleY, "l"))
        --left;
    while (right < about.width() && !drawn(right, titleY, "k"))
        ++right;
    EXPECT_TRUE(drawn(left, titleY, "l") && drawn(right, titleY, "k")) << about.dump();
    EXPECT_TRUE(drawn(left, titleY + 1, "x")) << about.dump();
    s.sendKeys({"Enter"});
    ASSERT_TRUE(s.waitFor([](const TmuxScreen& t) { return !t.contains(aboutTitle); }));
    s.sendKeys({"M-x"});
    ASSERT_TRUE(s.waitForText("exit code 0")) << s.capture().dump();
    // The recording lags the screen a little: wait for the shell's line to reach it as well.
    std::string out;
    auto deadline = TmuxSession::Clock::now() + TmuxSession::defaultTimeout;
    while ((out = readFile(log)).find("exit code 0") == std::string::npos &&
           TmuxSession::Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(out.find("exit code 0"), std::string::npos);
    EXPECT_NE(out.find("\x1b(0"), std::string::npos);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_LT((unsigned char)out[i], 0x80)
            << "byte " << int((unsigned char)out[i]) << " at " << i;
}

// A locale the system lacks is taken for what its name says: the terminal was set up for it.
TEST(EndToEndLocale, AUtf8LocaleTheSystemLacksStillGetsUtf8) {
    Scratch scratch(HUEDEMO_PATH);
    TmuxOptions options = TmuxOptions().env("LANG", "xx_XX.UTF-8");
    options.workingDirectory(scratch.folder.string());
    TmuxSession s("./huedemo", options);
    ASSERT_TRUE(s.waitForText(aboutTitle)) << s.capture().dump();
    TmuxScreen about = s.capture();
    auto title = about.find(" About ");
    ASSERT_TRUE(title) << about.dump();
    EXPECT_EQ(about.cell(title->first - 1, title->second).text, "═") << about.dump();
    EXPECT_FALSE(about.cell(title->first - 1, title->second).lineDrawing);
}

struct EarlyEnd {
    const char* name;
    const char* arguments;
    int exitCode;
    std::vector<std::string> message; // with PROGRAM for the program's path
};

void PrintTo(const EarlyEnd& e, std::ostream* os) {
    *os << e.arguments;
}

class EndToEndEarlyEnds : public testing::TestWithParam<EarlyEnd> {};

TEST_P(EndToEndEarlyEnds, WriteTheirMessageOnACleanConsoleWithoutTouchingTheTerminal) {
    Scratch scratch(HUEDEMO_PATH);
    // Wide enough for the syntax line with the scratch folder's path.
    ProgramSession s(scratch, GetParam().arguments, TmuxOptions().size(160, 25));
    ASSERT_TRUE(s.waitForExitCode(GetParam().exitCode)) << s->capture().dump();
    std::vector<std::string> expected;
    for (std::string line : GetParam().message) {
        if (auto at = line.find("PROGRAM"); at != std::string::npos)
            line.replace(at, 7, scratch.program());
        expected.push_back(line);
    }
    expected.push_back("exit code " + std::to_string(GetParam().exitCode));
    EXPECT_EQ(consoleLines(s->capture()), expected);
    expectModesKept(scratch);
}

INSTANTIATE_TEST_SUITE_P(
    States, EndToEndEarlyEnds,
    testing::Values(EarlyEnd{"MissingResourceFile",
                             "/Rmy.rsc",
                             1,
                             {"Could not locate or open resource file: my.rsc"}},
                    EarlyEnd{"SyntaxRequest", "-?", 2, {"Command line syntax:", "PROGRAM" + usage}},
                    EarlyEnd{"UnknownSwitchBeforeTheSyntaxRequest",
                             "/Q /?",
                             3,
                             {"Bad parameter: /Q", "", "Command line syntax:", "PROGRAM" + usage}}),
    namedByCase);

} // namespace
