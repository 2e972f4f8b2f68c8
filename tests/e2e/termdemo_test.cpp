// The terminal platform end to end: a small framework program in tmux, in colour, truecolor
// and monochrome terminals; keys, mouse, resize; the terminal as it was after every way out.
#include "tests/e2e/tmux_session.h"
#include "tests/support/file_bytes.h"
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// This path goes unquoted into shell command lines, so it must hold no blanks or characters
// special to the shell.
const std::string demo = TERMDEMO_PATH;
const std::string ready = "termdemo pid=";
const std::string lastRow = "q quits"; // the demo's last row: the screen is written top down

// The whole of the demo's screen is there, not only its first rows.
bool demoDrawn(const TmuxScreen& s) {
    return s.contains(ready) && s.contains(lastRow);
}

// Turns the low three bits of a PC colour into an ANSI index. The PC has blue in bit 0 and red in
// bit 2, ANSI the other way round, so the table swaps those two bits: PC 1 (blue) gives 4, PC 3
// (cyan) gives 6.
constexpr int ansiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
// Indexed by the PC colour number, not the ANSI one, each value as 0xRRGGBB.
constexpr int vga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                         0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                         0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Bit 3, the brightness, keeps its place: PC 14 gives ansiOfPc[6] = 3, plus 8, so index 11.
int ansiIndex(int pc) {
    return ansiOfPc[pc & 7] + (pc & 8 ? 8 : 0);
}

// The pid the demo shows in its first row.
int demoPid(const TmuxScreen& s) {
    // Eight cells after the label are enough to read the number, as atoi stops at the blank before
    // "mode=": "4242 mod" gives 4242. A screen without the label gives -1, which callers must
    // refuse before they use it with kill.
    auto at = s.find(ready);
    return at ? std::atoi(s.text(at->first + int(ready.size()), at->second, 8).c_str()) : -1;
}

// A scratch directory for one test, removed afterwards.
struct ScratchDir {
    fs::path path;
    ScratchDir() {
        // A writable array, since mkdtemp replaces the X's in place.
        char tmpl[] = "/tmp/huedemo-e2e-XXXXXX";
        path = mkdtemp(tmpl);
    }
    // Tests declare the directory before their session, so that the session is destroyed first and
    // its shell can no longer write here.
    ~ScratchDir() { fs::remove_all(path); }
    std::string file(const char* name) const { return (path / name).string(); }
};

// A test's tmux server lives in the run's own folder, never in the machine's tmux folder under
// /tmp, and its socket goes with it.
TEST(TmuxServers, LiveInAFolderOfTheRunAndLeaveNothing) {
    // Kept outside the block, so that the path can still be checked after the session's destructor
    // has run.
    fs::path socket;
    {
        TmuxSession session("echo ready; read x");
        ASSERT_TRUE(session.waitForText("ready"));
        socket = session.socketPath();
        EXPECT_TRUE(fs::exists(socket)) << socket;
        // The session code sets this variable when the process makes its first session, so it can
        // be read only after one exists.
        const char* folder = std::getenv("TMUX_TMPDIR");
        ASSERT_NE(folder, nullptr);
        // rfind with position 0 matches at the start only: a test for a prefix.
        EXPECT_EQ(socket.string().rfind(folder, 0), 0u) << socket;
        if (const char* build = std::getenv("HUEDEMO_BUILD_DIR")) {
            EXPECT_EQ(socket.string().rfind(build, 0), 0u) << "in the build folder of the run";
        }
        session.paste("x\n");
    }
    EXPECT_FALSE(fs::exists(socket)) << "the socket is gone with its server";
    EXPECT_TRUE(fs::is_empty(socket.parent_path())) << "nor a pasted file left";
}

// The demo run by a shell that records the terminal modes before and after it.
std::string recordedRun(const ScratchDir& dir) {
    // The first echo must land on row 0, where expectTerminalAsFound looks for it. The status is
    // echoed directly after the demo, before another command replaces $?, and the last read keeps
    // the shell alive while the test looks at the pane.
    return "echo output-before-the-demo; stty -g > " + dir.file("before") + "; " + demo +
           "; echo status=$?; stty -g > " + dir.file("after") + "; echo done; read x";
}

// "done" is printed after the second stty, so both files are complete once it shows. A failed
// ASSERT leaves only this helper; the calling test goes on.
void expectTerminalAsFound(TmuxSession& s, const ScratchDir& dir) {
    ASSERT_TRUE(s.waitForText("done")) << s.capture().dump();
    EXPECT_EQ(readFile(dir.file("before")), readFile(dir.file("after")));
    // Two empty records would compare equal, so the check above proves nothing without this one.
    EXPECT_FALSE(readFile(dir.file("before")).empty());
    // The alternate screen is left, the cursor shows again, and mouse reporting is off.
    EXPECT_EQ(s.paneFormat("#{alternate_on}"), "0");
    EXPECT_EQ(s.paneFormat("#{cursor_flag}"), "1");
    EXPECT_EQ(s.paneFormat("#{mouse_any_flag}"), "0");
    EXPECT_EQ(s.paneFormat("#{mouse_sgr_flag}"), "0");
    // The normal screen is as the demo found it: nothing of it cleared.
    EXPECT_EQ(s.capture().row(0).rfind("output-before-the-demo", 0), 0u) << s.capture().dump();
}

TEST(TermDemo, SixteenColourTerminalShowsPcColoursInAnsiOrder) {
    TmuxSession s(demo);
    ASSERT_TRUE(s.waitFor(demoDrawn));
    TmuxScreen screen = s.capture();
    for (int i = 0; i < 16; ++i) {
        // The demo puts bit 3 of i into the attribute's top bit, which must come out as a bright
        // background and not as blinking. For i = 9 the attribute is 0x9F and the expected index
        // 12.
        EXPECT_EQ(screen.cell(i, 1).bg, TmuxColor::indexed(ansiIndex(i))) << "background " << i;
        EXPECT_EQ(screen.cell(i, 2).fg, TmuxColor::indexed(ansiIndex(i))) << "foreground " << i;
        EXPECT_FALSE(screen.cell(i, 1).blink || screen.cell(i, 2).bold) << i;
    }
    // The count is in cells, not bytes: twenty cells give twenty glyphs, though each takes several
    // bytes in UTF-8.
    EXPECT_EQ(screen.text(0, 3, 20), "☺☻♥►◄↑↓→←▲▼⌂░▒▓╔═╗≡■");
    EXPECT_EQ(screen.cell(0, 3).bg, TmuxColor::indexed(4)); // 0x1E: yellow on blue
    EXPECT_EQ(screen.cell(0, 3).fg, TmuxColor::indexed(11));
    EXPECT_NE(screen.row(0).find("mode=0003 size=80x25"), std::string::npos) << screen.dump();
}

TEST(TermDemo, TruecolorTerminalGetsTheVgaRgbValues) {
    TmuxSession s(demo, TmuxOptions().env("COLORTERM", "truecolor"));
    ASSERT_TRUE(s.waitFor(demoDrawn));
    TmuxScreen screen = s.capture();
    for (int i = 0; i < 16; ++i) {
        // No ansiIndex here: an RGB value names the colour itself, so the table is read in PC
        // order.
        EXPECT_EQ(screen.cell(i, 1).bg, TmuxColor::fromRgb(vga[i]))
            << toString(screen.cell(i, 1).bg);
        EXPECT_EQ(screen.cell(i, 2).fg, TmuxColor::fromRgb(vga[i])) << i;
    }
}

TEST(TermDemo, MonochromeTerminalsGetNoColourOnlyEffects) {
    struct Case {
        const char* what;
        TmuxOptions options;
    };
    // Three independent ways to a monochrome screen, which must all give the same result.
    const Case cases[] = {
        {"TERM without colours", TmuxOptions().term("vt100")},
        {"NO_COLOR", TmuxOptions().env("NO_COLOR", "1")},
        {"adapter forced", TmuxOptions().env("HUEDEMO_ADAPTER", "mono")},
    };
    for (const Case& c : cases) {
        TmuxSession s(demo, c.options);
        ASSERT_TRUE(s.waitFor(demoDrawn)) << c.what;
        TmuxScreen screen = s.capture();
        // These rows take in the demo's colour rows, its glyphs and the monochrome samples. ASSERT
        // stops at the first coloured cell, where EXPECT could report hundreds.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 30; ++x) {
                ASSERT_EQ(screen.cell(x, y).fg, TmuxColor::defaultColor())
                    << c.what << x << "," << y;
                ASSERT_EQ(screen.cell(x, y).bg, TmuxColor::defaultColor())
                    << c.what << x << "," << y;
            }
        EXPECT_NE(screen.row(0).find("mode=0007"), std::string::npos) << c.what;
        // The columns are those where draw() puts its samples: 0x07 at 0 is plain, 0x0F at 5 bold,
        // 0x01 at 10 underlined, 0x70 at 15 reversed.
        EXPECT_FALSE(screen.cell(0, 4).bold || screen.cell(0, 4).underline) << c.what;
        EXPECT_TRUE(screen.cell(5, 4).bold) << c.what;
        EXPECT_TRUE(screen.cell(10, 4).underline) << c.what;
        EXPECT_TRUE(screen.cell(15, 4).reverse) << c.what;
        EXPECT_EQ(screen.text(19, 4, 2), "  ") << c.what; // 0x00 is invisible
        EXPECT_EQ(screen.text(0, 3, 3), "☺☻♥") << c.what;
    }
}

TEST(TermDemo, BlackAndWhiteAdapterShowsGreys) {
    TmuxSession s(demo, TmuxOptions().env("HUEDEMO_ADAPTER", "bw"));
    ASSERT_TRUE(s.waitFor(demoDrawn));
    TmuxScreen screen = s.capture();
    EXPECT_NE(screen.row(0).find("mode=0002"), std::string::npos);
    for (int i = 0; i < 16; ++i) {
        // Any of the four greys will do: the test checks that no hue is left, not which grey
        // stands for which colour.
        TmuxColor bg = screen.cell(i, 1).bg;
        EXPECT_TRUE(bg == TmuxColor::indexed(0) || bg == TmuxColor::indexed(7) ||
                    bg == TmuxColor::indexed(8) || bg == TmuxColor::indexed(15))
            << i << ": " << toString(bg);
    }
}

TEST(TermDemo, TallTerminalStartsWithTheEightByEightFont) {
    TmuxSession s(demo, TmuxOptions().size(100, 50));
    // The terminal is 100 columns wide, but the buffer stays at 80; only the number of rows grows.
    ASSERT_TRUE(s.waitForText("mode=0103 size=80x50")) << s.capture().dump();
}

TEST(TermDemo, KeysArriveWithThePcCodes) {
    // A case gives either tmux key names in keys or, for a character typed as it is, literal;
    // shows is the text expected on the demo's row for the last event.
    struct Case {
        std::vector<std::string> keys;
        const char* literal;
        const char* shows;
    };
    // Ctrl-C must arrive as a key and not end the demo by a signal, and é must arrive as its code
    // page 437 byte, 0x82.
    const Case cases[] = {
        {{"F2"}, nullptr, "key 3C00 shift 0000"},      {{"M-x"}, nullptr, "key 2D00 shift 0008"},
        {{"C-F5"}, nullptr, "key 6200 shift 0004"},    {{"S-F6"}, nullptr, "key 5900 shift 0003"},
        {{"M-F2"}, nullptr, "key 6900 shift 0008"},    {{"BTab"}, nullptr, "key 0F00 shift 0003"},
        {{"M-Space"}, nullptr, "key 0200 shift 0008"}, {{"C-c"}, nullptr, "key 0003 shift 0004"},
        {{"Escape"}, nullptr, "key 011B shift 0000"},  {{"Enter"}, nullptr, "key 1C0D shift 0000"},
        {{"Up"}, nullptr, "key 4800 shift 0000"},      {{}, "é", "key 0082 shift 0000"},
    };
    TmuxSession s(demo);
    ASSERT_TRUE(s.waitFor(demoDrawn));
    for (const Case& c : cases) {
        if (c.literal)
            s.sendLiteral(c.literal);
        else
            s.sendKeys(c.keys);
        EXPECT_TRUE(s.waitForText(c.shows)) << c.shows << "\n" << s.capture().dump();
        s.sendLiteral("z"); // a different key between, so that each case shows anew
        // The row has to show z before the next case starts, or a wait could match the text of an
        // earlier event.
        ASSERT_TRUE(s.waitForText("key 007A"));
    }
}

TEST(TermDemo, MouseClicksAndDoubleClicksArrive) {
    TmuxSession s(demo);
    ASSERT_TRUE(s.waitFor(demoDrawn));
    // click takes 0-based cells, the same numbers that the demo prints.
    s.click(10, 3);
    // The release on the row of the last event, the press below it on the row of the last
    // press: both rows of one frame.
    EXPECT_TRUE(s.waitFor([](const TmuxScreen& sc) {
        return sc.contains("mouse 0002 at 10,3 buttons 0") &&
               sc.contains("mouse 0001 at 10,3 buttons 1 flags 0");
    })) << s.capture().dump();
    // Only the second press carries flags 2, and it stays on the row of the last press after its
    // release has arrived.
    s.doubleClick(20, 8);
    EXPECT_TRUE(s.waitForText("mouse 0001 at 20,8 buttons 1 flags 2")) << s.capture().dump();
    // A wheel report written by hand: button 65 is the wheel turned down, and the protocol counts
    // cells from 1, so 5;5 arrives as 4,4.
    s.sendBytes("\x1b[<65;5;5M");
    EXPECT_TRUE(s.waitForText("mouse 0020 at 4,4 buttons 0 flags 0 wheel 2"));
}

TEST(TermDemo, FollowsAResize) {
    TmuxSession s(demo);
    ASSERT_TRUE(s.waitForText("size=80x25"));
    s.resize(60, 20);
    EXPECT_TRUE(s.waitForText("size=60x20")) << s.capture().dump();
    // Row 19 is the last of 20, so the bottom line has moved up with the new height.
    EXPECT_TRUE(
        s.waitFor([](const TmuxScreen& screen) { return screen.row(19).find("q quits") == 0; }));
    // A terminal larger than 80x25 does not enlarge the buffer beyond that size.
    s.resize(90, 30);
    EXPECT_TRUE(s.waitForText("size=80x25"));
}

TEST(TermDemo, TerminalAsFoundAfterANormalEnd) {
    ScratchDir dir;
    TmuxSession s(recordedRun(dir));
    ASSERT_TRUE(s.waitFor(demoDrawn));
    // Shows that the demo did switch these modes on, so that the zeros found after its end mean
    // restored and not merely never set.
    EXPECT_EQ(s.paneFormat("#{alternate_on}"), "1");
    EXPECT_EQ(s.paneFormat("#{mouse_sgr_flag}"), "1");
    s.sendLiteral("q");
    expectTerminalAsFound(s, dir);
    EXPECT_TRUE(s.capture().contains("status=0"));
}

TEST(TermDemo, TerminalAsFoundAfterATerminatingSignalWhichThenEndsIt) {
    // A fresh directory and session for each signal, since the demo ends every time.
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        ScratchDir dir;
        TmuxSession s(recordedRun(dir));
        ASSERT_TRUE(s.waitFor(demoDrawn));
        // The signal must hit the demo alone. The pane's own process is the shell, which has to
        // live on to record the modes and the status.
        int pid = demoPid(s.capture());
        ASSERT_GT(pid, 0);
        kill(pid, sig);
        expectTerminalAsFound(s, dir);
        // The shell reports death by a signal as 128 plus its number, 143 for SIGTERM. An ordinary
        // exit after the cleanup would show another status, so this proves that the signal itself
        // ended the demo.
        std::string status = "status=" + std::to_string(128 + sig);
        EXPECT_TRUE(s.capture().contains(status)) << status << "\n" << s.capture().dump();
    }
}

TEST(TermDemo, TerminalAsFoundAfterACrash) {
    ScratchDir dir;
    TmuxSession s(recordedRun(dir));
    ASSERT_TRUE(s.waitFor(demoDrawn));
    s.sendLiteral("x"); // abort()
    expectTerminalAsFound(s, dir);
    // 128 plus 6, the number of SIGABRT.
    EXPECT_TRUE(s.capture().contains("status=134")) << s.capture().dump();
}

TEST(TermDemo, CtrlZGivesTheTerminalBackAndFgRedrawsAtTheNewSize) {
    ScratchDir dir;
    // Stopping and fg need job control, which an interactive shell has. Without start-up files and
    // with a fixed prompt it behaves alike on every machine.
    TmuxSession s("PS1='$ ' exec bash --norc --noprofile -i");
    ASSERT_TRUE(s.waitForText("$"));
    // stty runs as part of a command line here and in the two later records, so all three see the
    // modes the shell gives to commands, not those of its line editor.
    s.sendLiteral("stty -g > " + dir.file("before") + "; " + demo);
    s.sendKeys({"Enter"});
    ASSERT_TRUE(s.waitFor(demoDrawn));
    s.sendKeys({"C-z"});
    ASSERT_TRUE(s.waitForText("Stopped")) << s.capture().dump();
    EXPECT_EQ(s.paneFormat("#{alternate_on}"), "0");
    EXPECT_EQ(s.paneFormat("#{mouse_any_flag}"), "0");
    ASSERT_TRUE(s.runShellLine("stty -g > " + dir.file("during"))) << s.capture().dump();
    // Resized while the demo is stopped, so it has to find the new size when it continues.
    s.resize(70, 22);
    s.sendLiteral("fg");
    s.sendKeys({"Enter"});
    ASSERT_TRUE(s.waitForText("size=70x22")) << s.capture().dump();
    EXPECT_TRUE(s.waitForText("☺☻♥")) << s.capture().dump();
    EXPECT_EQ(s.paneFormat("#{alternate_on}"), "1");
    s.sendLiteral("k");
    EXPECT_TRUE(s.waitForText("key 006B")) << "input works again after fg";
    // Once more without a resize: the alternate screen comes back empty, so only a whole
    // repaint shows the glyphs again.
    s.sendKeys({"C-z"});
    // Without this wait, the check for the glyphs after fg could match the frame from before the
    // stop.
    ASSERT_TRUE(s.waitFor([](const TmuxScreen& sc) { return !sc.contains("☺☻♥"); }));
    s.sendLiteral("fg");
    s.sendKeys({"Enter"});
    EXPECT_TRUE(s.waitForText("☺☻♥")) << s.capture().dump();
    s.sendLiteral("q");
    ASSERT_TRUE(s.waitFor([](const TmuxScreen& sc) { return !sc.contains(ready); }));
    // The shell reads the line once the demo has ended.
    ASSERT_TRUE(s.runShellLine("stty -g > " + dir.file("after"))) << s.capture().dump();
    EXPECT_EQ(readFile(dir.file("before")), readFile(dir.file("during")));
    EXPECT_EQ(readFile(dir.file("before")), readFile(dir.file("after")));
}

TEST(TermDemo, BlankUserScreenThenOneKeyAndBack) {
    TmuxSession s(demo);
    ASSERT_TRUE(s.waitFor(demoDrawn));
    s.sendLiteral("u");
    // The demo's first row has to go first, or the later wait for the demo could succeed on the
    // old frame.
    ASSERT_TRUE(s.waitFor([](const TmuxScreen& sc) { return !sc.contains(ready); }));
    EXPECT_EQ(s.paneFormat("#{alternate_on}"), "1"); // the normal screen stays untouched
    s.sendKeys({"F3"});                              // an escape sequence is one key
    ASSERT_TRUE(s.waitFor(demoDrawn));
    s.sendLiteral("w");
    EXPECT_TRUE(s.waitForText("key 0077")) << "no leftover of the key read raw";
}

TEST(TermDemo, AnIdleProgramUsesNoCpu) {
    TmuxSession s(demo);
    ASSERT_TRUE(s.waitFor(demoDrawn));
    int pid = demoPid(s.capture());
    ASSERT_GT(pid, 0);
    // The demo blocks in its wait for events between two keys; a loop that polled instead would
    // show up in this count.
    long before = processCpuTicks(pid);
    // A measuring window, not a wait for the program: it does nothing throughout.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    long after = processCpuTicks(pid);
    // The counter moves in whole ticks, so one tick of slack is left for a fraction already used
    // before the window.
    EXPECT_LE(after - before, 1) << "clock ticks used while idle";
}
} // namespace

namespace {
TEST(TermDemo, CursorIsHiddenUntilShownAtItsPlace) {
    TmuxSession s(demo);
    ASSERT_TRUE(s.waitFor(demoDrawn));
    EXPECT_EQ(s.paneFormat("#{cursor_flag}"), "0");
    s.sendLiteral("c");
    // The cursor is not part of the captured text, so the predicate ignores the screen and asks
    // tmux on each round.
    ASSERT_TRUE(
        s.waitFor([&](const TmuxScreen&) { return s.paneFormat("#{cursor_flag}") == "1"; }));
    // The place that the demo sets on 'c': column 2, row 7, both counted from 0.
    EXPECT_EQ(s.paneFormat("#{cursor_x},#{cursor_y}"), "2,7");
    s.sendLiteral("c");
    EXPECT_TRUE(
        s.waitFor([&](const TmuxScreen&) { return s.paneFormat("#{cursor_flag}") == "0"; }));
}
} // namespace

namespace {
TEST(TermDemo, ExitStatusOfTheProgramItself) {
    struct Case {
        const char* key;
        int status;
    };
    // The second status is what a shell reports for a process ended by abort: 128 + 6 = 134.
    for (const Case& c : {Case{"q", 0}, Case{"x", 128 + SIGABRT}}) {
        // The shell reports the status: tmux, loaded, may leave the pane's process unreaped.
        TmuxSession s(demo + "; echo status=$?; read x");
        ASSERT_TRUE(s.waitFor(demoDrawn));
        s.sendLiteral(c.key);
        std::string status = "status=" + std::to_string(c.status);
        EXPECT_TRUE(s.waitForText(status)) << status << "\n" << s.capture().dump();
    }
}
} // namespace
