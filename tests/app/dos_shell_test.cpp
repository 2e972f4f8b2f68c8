/*
 * Sends the shell and user-screen commands straight to the application's handleEvent and checks in
 * which order the terminal is released and taken back. The recording display supplies that order
 * as a list of words. Each test clears the list after start, so that the comparison covers the
 * command's own steps and not those of the start-up.
 */
#include "framework/screen/screen.h"
#include "resources/commands.h"
#include "tests/app/app_fixture.h"
#include "tests/app/scratch.h"
#include <filesystem>

namespace {

class DosShell : public AppTest {
protected:
    // A stand-in interpreter that leaves a mark when it runs.
    void useShell() {
        setenv("SHELL",
               folder.script("shell.sh", "echo ran > " + (folder / "ran").string() + "\n").c_str(),
               1);
    }

    void runDosShellCommand() {
        TEvent event = commandEvent(cmDosShell);
        // The message goes to standard output, not to the memory display, so it has to be captured
        // around the call.
        testing::internal::CaptureStdout();
        app->handleEvent(event);
        output = testing::internal::GetCapturedStdout();
    }

    TSavedShell savedShell;
    TScratchFolder folder{"huedemo-dos"};
    std::string output;
};

TEST_F(DosShell, GivesTheTerminalBackClearedRunsTheShellAndTakesItAgain) {
    useShell();
    start();
    display->handOvers.clear();
    runDosShellCommand();
    EXPECT_TRUE(std::filesystem::exists(folder / "ran"));
    EXPECT_EQ(output, "\nType exit to return...\n");
    EXPECT_EQ(display->handOvers, (std::vector<std::string>{"release cleared", "acquire"}));
    EXPECT_TRUE(TPaletteDemoApp::keepsUserScreen());
    EXPECT_TRUE(screenShows("Demo")) << "redrawn";
}

TEST_F(DosShell, WithoutShellNothingStartsButTheScreenIsHandedOverAllTheSame) {
    setenv("SHELL", "", 1);
    start();
    // Start-up may have recorded an acquire of its own, which would spoil the exact comparison
    // below.
    display->handOvers.clear();
    runDosShellCommand();
    EXPECT_EQ(output, "\nType exit to return...\n");
    EXPECT_EQ(display->handOvers, (std::vector<std::string>{"release cleared", "acquire"}));
    EXPECT_TRUE(TPaletteDemoApp::keepsUserScreen());
}

} // namespace

namespace {

class UserScreen : public AppTest {
protected:
    void showIt() {
        display->handOvers.clear();
        TEvent event = commandEvent(cmUserScreen);
        app->handleEvent(event);
        // A handled command is cleared, so no other view acts on it.
        EXPECT_EQ(event.what, evNothing);
    }

    TSavedShell savedShell;
};

TEST_F(UserScreen, BeforeAnyDosShellAClearedScreenWaitsForAKeyOverTheUntouchedConsole) {
    start();
    showIt();
    EXPECT_EQ(display->handOvers, (std::vector<std::string>{"release", "blank", "key", "acquire"}));
    // The release above did not clear the console, yet the setting must read true afterwards.
    EXPECT_TRUE(TScreen::clearOnSuspend);
    EXPECT_TRUE(screenShows("Demo")) << "redrawn";
}

TEST_F(UserScreen, AfterADosShellTheConsoleShowsWhatTheShellLeft) {
    // An empty SHELL starts no program, but the command still hands the console over, and that is
    // enough to make the "blank" step disappear below.
    setenv("SHELL", "", 1);
    start();
    testing::internal::CaptureStdout();
    TEvent shell = commandEvent(cmDosShell);
    app->handleEvent(shell);
    // Ends the capture and drops the text, which another test checks.
    testing::internal::GetCapturedStdout();
    showIt();
    EXPECT_EQ(display->handOvers, (std::vector<std::string>{"release", "key", "acquire"}));
}

} // namespace
