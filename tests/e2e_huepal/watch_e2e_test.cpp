// huepal watch on a terminal: a saved change of the file shows on the screen, a damaged or
// half-written one leaves the last good drawing with the error on the status line, the keys
// switch what is shown, and every end gives the terminal back.
#include "colour/vision.h"
#include "persist/configuration_record.h"
#include "tests/app/scratch.h"
#include "tests/e2e/program_steps.h"
#include "tests/e2e/tmux_session.h"
#include "tests/huepal/huepal_run.h"
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The desktop's cell below the menu bar: its background shows palette entry 1.
constexpr int desktopX = 0, desktopY = 2;
constexpr int statusRow = 25; // below the 25 rows of the screen, in a pane of 26

class HuepalWatch : public testing::Test {
protected:
    void SetUp() override {
        TConfiguration start = builtInConfiguration();
        saveAsEditorsDo("s.CFG", configurationBytes(start));
    }

    // Written beside and renamed over, as most editors save.
    void saveAsEditorsDo(const std::string& name, const std::string& bytes) {
        writeFile(folder / (name + ".new"), bytes);
        fs::rename(folder / (name + ".new"), folder / name);
    }

    void start(const std::string& options = "", TmuxOptions terminal = TmuxOptions()) {
        session = std::make_unique<TmuxSession>(
            std::string(HUEPAL_PATH) + " watch s.CFG " + options + "; echo status=$?; read x",
            terminal.size(80, 26).workingDirectory(folder.path().string()));
        ASSERT_TRUE(session->waitForText(aboutBoxTitle)) << session->capture().dump();
    }

    bool waitForDesktop(TmuxColor background) {
        return session->waitFor(
            [&](const TmuxScreen& s) { return s.cell(desktopX, desktopY).bg == background; });
    }

    int watchPid() {
        const std::string children =
            readFile("/proc/" + std::to_string(session->panePid()) + "/task/" +
                     std::to_string(session->panePid()) + "/children");
        return std::atoi(children.c_str());
    }

    TScratchFolder folder{"huepal-watch"};
    std::unique_ptr<TmuxSession> session;
};

TEST_F(HuepalWatch, ASavedChangeShowsAndADamagedWriteKeepsTheLastGoodDrawing) {
    start();
    ASSERT_TRUE(waitForDesktop(TmuxColor::indexed(0))) << session->capture().dump();
    EXPECT_TRUE(session->capture().row(statusRow).find("F2 about") != std::string::npos)
        << session->capture().dump();

    TConfiguration edited = builtInConfiguration();
    edited.palettes[0][0] = 0x1E; // the desktop: yellow on blue
    saveAsEditorsDo("s.CFG", configurationBytes(edited));
    ASSERT_TRUE(waitForDesktop(TmuxColor::indexed(4))) << session->capture().dump();

    // Caught half-written, in place: the error shows and the drawing stays.
    const std::string whole = configurationBytes(builtInConfiguration());
    {
        const int fd = open((folder / "s.CFG").c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, whole.data(), 300), 300);
        close(fd);
        ASSERT_TRUE(session->waitForText("s.CFG: is no configuration file"))
            << session->capture().dump();
        EXPECT_EQ(session->capture().cell(desktopX, desktopY).bg, TmuxColor::indexed(4));
        EXPECT_TRUE(session->capture().contains(aboutBoxTitle));
    }
    // The rest of the write: drawn again, the error gone.
    saveAsEditorsDo("s.CFG", whole);
    ASSERT_TRUE(waitForDesktop(TmuxColor::indexed(0))) << session->capture().dump();
    EXPECT_FALSE(session->capture().contains("no configuration file"));
    session->sendKeys({"Escape"});
    EXPECT_TRUE(session->waitForText("status=0")) << session->capture().dump();
}

TEST_F(HuepalWatch, TheTextFormIsWatchedAsWell) {
    const THuepalRun dump = runHuepal({"dump", "s.CFG", "-o", "s.txt"}, folder.path());
    ASSERT_EQ(dump.status, 0) << dump.err;
    saveAsEditorsDo("s.CFG", readFile(folder / "s.txt"));
    start();
    ASSERT_TRUE(waitForDesktop(TmuxColor::indexed(0))) << session->capture().dump();
    std::string text = readFile(folder / "s.txt");
    const std::string line = "LightGray on Black           07";
    const size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, line.size(), "Yellow on Red                4E");
    saveAsEditorsDo("s.CFG", text);
    ASSERT_TRUE(waitForDesktop(TmuxColor::indexed(1))) << session->capture().dump();
    saveAsEditorsDo("s.CFG", text + "AllColor 999 nonsense\n");
    ASSERT_TRUE(session->waitFor([](const TmuxScreen& s) {
        return s.row(statusRow).find("s.CFG: line ") != std::string::npos;
    })) << session->capture().dump();
    EXPECT_EQ(session->capture().cell(desktopX, desktopY).bg, TmuxColor::indexed(1));
}

TEST_F(HuepalWatch, KeysSwitchScreenPaletteAdapterAndVision) {
    start();
    session->sendKeys({"F3"}); // AllBlackWhite: the desktop black on light grey
    ASSERT_TRUE(waitForDesktop(TmuxColor::indexed(7))) << session->capture().dump();
    session->sendKeys({"F2"});
    ASSERT_TRUE(session->waitForText("Help Window")) << session->capture().dump();
    EXPECT_TRUE(session->waitFor([](const TmuxScreen& s) {
        return s.row(statusRow).find("F2 windows") != std::string::npos;
    }));
    session->sendKeys({"F4", "F4"}); // mono: no colours at all
    // A monochrome adapter has 25 rows: the status line covers the screen's last.
    ASSERT_TRUE(session->waitFor([](const TmuxScreen& s) {
        return s.row(statusRow - 1).find("F4 mono") != std::string::npos;
    })) << session->capture().dump();
    const TmuxScreen mono = session->capture();
    for (int x = 0; x < 80; ++x)
        ASSERT_EQ(mono.cell(x, 3).fg, TmuxColor::defaultColor()) << x;
    session->sendKeys({"F4", "F3", "F3", "F3"}); // color, AllColor
    ASSERT_TRUE(session->waitFor([](const TmuxScreen& s) {
        return s.row(statusRow).find("F3 AllColor") != std::string::npos;
    })) << session->capture().dump();
    const TmuxScreen normal = session->capture();
    session->sendKeys({"F5", "F5"}); // deuteranopia: red and green come closer
    ASSERT_TRUE(session->waitFor([](const TmuxScreen& s) {
        return s.row(statusRow).find("F5 deuteranopia") != std::string::npos;
    })) << session->capture().dump();
    const TmuxScreen deuteranopia = session->capture();
    int changed = 0;
    for (int y = 0; y < statusRow; ++y)
        for (int x = 0; x < 80; ++x)
            changed += !(deuteranopia.cell(x, y).fg == normal.cell(x, y).fg &&
                         deuteranopia.cell(x, y).bg == normal.cell(x, y).bg);
    EXPECT_GT(changed, 0) << "some colour looks different";
    session->sendKeys({"q"});
    EXPECT_TRUE(session->waitForText("status=0")) << session->capture().dump();
}

// A terminal without colours starts on the mono adapter, and the status line says so; Ctrl+C
// typed as a key quits.
TEST_F(HuepalWatch, WithoutColoursTheAdapterIsMonoAndCtrlCQuits) {
    start("", TmuxOptions().env("NO_COLOR", "1"));
    ASSERT_TRUE(session->waitFor([](const TmuxScreen& s) {
        return s.row(statusRow - 1).find("F4 mono") != std::string::npos;
    })) << session->capture().dump();
    session->sendKeys({"C-c"});
    EXPECT_TRUE(session->waitForText("status=0")) << session->capture().dump();
}

TEST_F(HuepalWatch, OnA24BitTerminalAVisionIsSentInItsOwnColours) {
    start("", TmuxOptions().env("COLORTERM", "truecolor"));
    const TmuxScreen normal = session->capture();
    session->sendKeys({"F5", "F5"});
    ASSERT_TRUE(session->waitFor([](const TmuxScreen& s) {
        return s.row(statusRow).find("F5 deuteranopia") != std::string::npos;
    })) << session->capture().dump();
    const TmuxScreen seen = session->capture();
    auto seenColour = [](const TmuxColor& c) {
        return TmuxColor::fromRgb(int(seenAs(Vision::deuteranopia, unsigned(c.value))));
    };
    int compared = 0;
    for (int y = 0; y < statusRow; ++y)
        for (int x = 0; x < 80; ++x) {
            // tmux does not report the erased cells at a row's end.
            const TmuxCell& was = normal.cell(x, y);
            if (was.unreported || seen.cell(x, y).unreported) continue;
            ASSERT_EQ(was.bg.kind, TmuxColor::rgb) << x << "," << y;
            EXPECT_EQ(seen.cell(x, y).bg, seenColour(was.bg)) << x << "," << y;
            if (was.text != " ") {
                EXPECT_EQ(seen.cell(x, y).fg, seenColour(was.fg)) << x << "," << y;
            }
            ++compared;
        }
    EXPECT_GT(compared, 1000);
}

// --terminal-palette: a 24-bit terminal is sent the terminal palette's colours (xterm's gray90
// for the menu bar's LightGray), then the vision's of them.
TEST_F(HuepalWatch, ATerminalPaletteIsSentWhereColoursGoByRgb) {
    start("--terminal-palette xterm", TmuxOptions().env("COLORTERM", "truecolor"));
    auto menuBarIs = [&](unsigned rgb) {
        return session->waitFor(
            [&](const TmuxScreen& s) { return s.cell(0, 0).bg == TmuxColor::fromRgb(int(rgb)); });
    };
    EXPECT_TRUE(menuBarIs(0xE5E5E5)) << toString(session->capture().cell(0, 0).bg);
    session->sendKeys({"F5", "F5"});
    EXPECT_TRUE(menuBarIs(seenAs(Vision::deuteranopia, 0xE5E5E5)))
        << "the vision after the terminal palette: " << toString(session->capture().cell(0, 0).bg);
    session->sendKeys({"q"});
    EXPECT_TRUE(session->waitForText("status=0")) << session->capture().dump();
}

TEST_F(HuepalWatch, EveryEndGivesTheTerminalBack) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        start();
        ASSERT_EQ(session->paneFormat("#{alternate_on}"), "1");
        const int pid = watchPid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(kill(pid, signal), 0);
        ASSERT_TRUE(session->waitForText("status=" + std::to_string(128 + signal)))
            << session->capture().dump();
        EXPECT_EQ(session->paneFormat("#{alternate_on}"), "0");
        EXPECT_EQ(session->paneFormat("#{mouse_any_flag}"), "0");
    }
}

} // namespace
