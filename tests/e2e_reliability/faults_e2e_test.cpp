// Saving under faults, end to end: a full file system, and a kill in the middle of a save.
// Neither loses the scheme saved before, and the program tells the user what failed.
#include "tests/e2e_reliability/shell_run.h"
#include "tests/support/small_file_system.h"
#include <csignal>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Saves under the name the dialog shows; true once the file has the size of a record.
bool saveConfiguration(ShellRun& run, const fs::path& file) {
    run.options("s");
    if (!run->waitForText(" Save Configuration ")) return false;
    run->sendKeys({"Enter"});
    return run->waitFor([&file](const TmuxScreen& s) {
        std::error_code error;
        return fs::file_size(file, error) == 640 && !s.contains(" Save Configuration ");
    });
}

// The text inside the framed box on the screen, its rows run together without blanks, so that
// a message reads the same however the box wraps it.
std::string boxTextWithoutBlanks(const TmuxScreen& s) {
    const std::string side = "\xe2\x95\x91"; // the double vertical line of a dialog's frame
    std::string text;
    for (int y = 0; y < s.height(); ++y) {
        const std::string row = s.row(y);
        const auto first = row.find(side), last = row.rfind(side);
        if (first == std::string::npos || first == last) continue;
        for (char c : row.substr(first + side.size(), last - first - side.size()))
            if (c != ' ') text += c;
    }
    return text;
}

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// Waits for the box that says message, and closes it.
bool closeBoxSaying(ShellRun& run, const std::string& message) {
    const std::string wanted = withoutBlanks(message);
    const auto shown = [&wanted](const TmuxScreen& s) {
        return boxTextWithoutBlanks(s).find(wanted) != std::string::npos;
    };
    if (!run->waitFor(shown)) return false;
    run->sendKeys({"Enter"});
    return run->waitFor([&shown](const TmuxScreen& s) { return !shown(s); });
}

TEST(Faults, OnAFullFileSystemSaveAndExportSayWhyAndTheOldFilesStay) {
    TSmallFileSystem small;
    if (!small.mounted()) GTEST_SKIP() << small.whyNotMounted();
    ProgramScratch scratch(HUEDEMO_PATH);
    ShellRun run(scratch, small.path().string()); // PALETTE.DEF goes to the current folder
    const fs::path config = small / "huedemo.CFG", def = small / "PALETTE.DEF";
    ASSERT_TRUE(run.start("/C" + config.string())) << run->capture().dump();
    ASSERT_TRUE(run.closeAboutBox());
    ASSERT_TRUE(saveConfiguration(run, config)) << run->capture().dump();
    run.options("m");
    ASSERT_TRUE(run->waitFor([&def](const TmuxScreen&) {
        std::error_code error;
        return fs::file_size(def, error) == 3198;
    }));
    const std::string savedConfig = readFile(config), savedDef = readFile(def);

    small.fill();
    run.options("h"); // another palette, so that the save would change the file
    ASSERT_TRUE(run->waitFor([](const TmuxScreen& s) { return !s.contains(menuCorner); }));
    run.options("s");
    ASSERT_TRUE(run->waitForText(" Save Configuration "));
    run->sendKeys({"Enter"});
    EXPECT_TRUE(closeBoxSaying(run, "Could not save configuration file: " + config.string() +
                                        " (No space left on device)"))
        << run->capture().dump();
    run.options("m");
    EXPECT_TRUE(
        closeBoxSaying(run, "Could not write palette file PALETTE.DEF (No space left on device)"))
        << run->capture().dump();
    EXPECT_EQ(readFile(config), savedConfig);
    EXPECT_EQ(readFile(def), savedDef);

    run->sendKeys({"M-x"});
    EXPECT_EQ(run.endStatus(), 0) << "the program went on";
    run.expectTerminalRestored();
}

// The temporary files of saves in folder (".huedemo-<pid>-<n>.tmp").
std::vector<std::string> temporaryFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".huedemo-") && name.ends_with(".tmp"))
            names.push_back(entry.path().string());
    }
    return names;
}

TEST(Faults, AKillInTheMiddleOfASaveLeavesTheOldFileWhole) {
    ProgramScratch scratch(HUEDEMO_PATH);
    const fs::path config = scratch.folder / "huedemo.CFG";
    std::string saved;
    {
        ShellRun first(scratch);
        ASSERT_TRUE(first.start()) << first->capture().dump();
        ASSERT_TRUE(first.closeAboutBox());
        ASSERT_TRUE(saveConfiguration(first, config)) << first->capture().dump();
        saved = readFile(config);
    }

    ShellRun run(scratch);
    // A sanitizer build would refuse a library loaded ahead of its runtime.
    ASSERT_TRUE(run.start("", std::string("LD_PRELOAD=") + STOP_BEFORE_RENAME +
                                  " ASAN_OPTIONS=verify_asan_link_order=0"))
        << run->capture().dump();
    ASSERT_TRUE(run.closeAboutBox());
    const int pid = run.programPid();
    run.options("h");
    ASSERT_TRUE(run->waitFor([](const TmuxScreen& s) { return !s.contains(menuCorner); }));
    run.options("s");
    ASSERT_TRUE(run->waitForText(" Save Configuration "));
    run->sendKeys({"Enter"});
    ASSERT_TRUE(run->waitFor([pid](const TmuxScreen&) { return processState(pid) == 'T'; }))
        << "the save never reached the replacement";
    const std::vector<std::string> temporary = temporaryFiles(scratch.folder);
    ASSERT_EQ(temporary.size(), 1u);
    EXPECT_EQ(fs::file_size(temporary[0]), 640u) << "the new record was written in full";
    EXPECT_NE(readFile(temporary[0]), saved);

    kill(pid, SIGKILL);
    EXPECT_EQ(run.endStatus(), 128 + SIGKILL);
    EXPECT_EQ(readFile(config), saved) << "the old file is whole";

    // The next save into the folder clears what the killed one left.
    ShellRun next(scratch);
    ASSERT_TRUE(next.start()) << next->capture().dump();
    ASSERT_TRUE(next.closeAboutBox());
    ASSERT_TRUE(saveConfiguration(next, config)) << next->capture().dump();
    EXPECT_TRUE(next->waitFor([&](const TmuxScreen&) {
        return temporaryFiles(scratch.folder).empty();
    })) << temporaryFiles(scratch.folder).front();
}

} // namespace
