// One short session through most of the program: windows and dialogs, a colour edited, the
// configuration saved and loaded, the palettes exported, a resize, the end. Run under a checker
// (HUEDEMO_E2E_CHECKER, e.g. valgrind with an error exit code), or in a sanitizer build, any
// error or leak shows in the exit status, which must be 0.
#include "tests/e2e_reliability/shell_run.h"
#include <cstdlib>

namespace {

namespace fs = std::filesystem;

TEST(Session, WindowsDialogsAColourSaveLoadExportResizeAndEnd) {
    const char* checker = std::getenv("HUEDEMO_E2E_CHECKER");
    ProgramScratch scratch(HUEDEMO_PATH);
    ShellRun run(scratch);
    run.patience = std::chrono::milliseconds(checker ? 60000 : 20000);
    const auto shows = [&run](const std::string& text) {
        return run->waitForText(text, run.patience);
    };
    const auto goes = [&run](const std::string& text) {
        return run->waitFor([&text](const TmuxScreen& s) { return !s.contains(text); },
                            run.patience);
    };
    ASSERT_TRUE(run.start("", checker ? checker : "")) << run->capture().dump();
    ASSERT_TRUE(run.closeAboutBox()) << run->capture().dump();

    run->sendKeys({"F2"});
    ASSERT_TRUE(shows("Blue Window"));
    run->sendKeys({"F4"});
    ASSERT_TRUE(shows("Show Object Colors"));
    run->sendKeys({"F9"});
    ASSERT_TRUE(shows("Help Window"));
    run->sendKeys({"M-w"});
    ASSERT_TRUE(shows("Toggle Screen Size"));
    run->sendKeys({"t"});
    ASSERT_TRUE(goes("Toggle Screen Size"));

    // Options, Colors: the first colour one step on, accepted.
    run.options("c");
    ASSERT_TRUE(shows("Notice Text")) << run->capture().dump();
    run->sendKeys({"Tab", "Tab", "Right", "Enter"});
    ASSERT_TRUE(goes("Notice Text")) << run->capture().dump();

    const fs::path config = scratch.folder / "huedemo.CFG";
    run.options("s");
    ASSERT_TRUE(shows(" Save Configuration "));
    run->sendKeys({"Enter"});
    ASSERT_TRUE(goes(" Save Configuration "));
    ASSERT_TRUE(
        run->waitFor([&config](const TmuxScreen&) { return fs::exists(config); }, run.patience));
    run.options("l");
    ASSERT_TRUE(shows(" Load Configuration "));
    run->sendKeys({"Enter"});
    ASSERT_TRUE(goes(" Load Configuration "));
    run.options("m");
    ASSERT_TRUE(run->waitFor(
        [&scratch](const TmuxScreen&) { return fs::exists(scratch.folder / "PALETTE.DEF"); },
        run.patience));

    // Smaller, then back: the status line follows the last row each time.
    const auto statusLineOnRow = [&run](int y) {
        return run->waitFor(
            [y](const TmuxScreen& s) { return s.row(y).find(statusLineText) != std::string::npos; },
            run.patience);
    };
    run->resize(60, 20);
    ASSERT_TRUE(statusLineOnRow(19)) << run->capture().dump();
    run->resize(80, 25);
    ASSERT_TRUE(statusLineOnRow(24)) << run->capture().dump();
    run->sendKeys({"M-x"});
    EXPECT_EQ(run.endStatus(), 0) << run->capture().dump();
    run.expectTerminalRestored();
}

} // namespace
