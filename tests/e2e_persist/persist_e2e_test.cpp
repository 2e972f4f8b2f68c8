// The palette export and the configuration file as the user meets them: a copy of each
// deliverable with its RSC file in a scratch folder, run in tmux from that folder.
#include "tests/e2e/program_steps.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/file_bytes.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs each deliverable in its own scratch folder and checks the files it writes and reads there.
// ProgramFolder copies the program, starts it in tmux and offers the steps the tests share:
// closing the About box, choosing an item of the options menu and waiting for a file of a given
// size. Since the folder outlives a single run, a test can start the program again and see what
// the earlier run stored.
struct Deliverable {
    const char* name;
    const char* path;
};
void PrintTo(const Deliverable& d, std::ostream* os) {
    *os << d.name;
}
const Deliverable huedemo{"huedemo", HUEDEMO_PATH};
const Deliverable huedemox{"huedemox", HUEDEMOX_PATH};

const std::string aboutTitle = "HUEKIT/TINTREV Changes Demo";
const std::string menuCorner = "\xe2\x94\x8c";

// A scratch folder holding a copy of the deliverable; the program runs with it as its current
// directory, so its configuration file and PALETTE.DEF land there.
class ProgramFolder {
public:
    // mkdtemp writes the folder's name over the X characters, so the pattern is a writable array.
    // The copy keeps the file name from d.path while start() runs d.name, so the two must agree.
    explicit ProgramFolder(const Deliverable& d) : deliverable(d) {
        char pattern[] = "/tmp/huedemo-persist-e2e-XXXXXX";
        folder = mkdtemp(pattern);
        const fs::path program(d.path);
        fs::copy_file(program, folder / program.filename());
        fs::copy_file(program.parent_path() / (std::string(d.name) + ".RSC"),
                      folder / (std::string(d.name) + ".RSC"));
    }
    // The session goes first, so that the folder is not removed under a program still running in
    // it.
    ~ProgramFolder() {
        session.reset();
        fs::remove_all(folder);
    }

    // Starts the program (ending a previous run) and closes the About box.
    bool start(const std::string& arguments = "") {
        session.reset();
        session =
            std::make_unique<TmuxSession>("./" + std::string(deliverable.name) + " " + arguments,
                                          TmuxOptions().workingDirectory(folder.string()));
        return closeAbout();
    }
    bool closeAbout() { return closeAboutBox(*session); }
    void optionsMenu(const char* itemKey) { chooseOptionsItem(*session, itemKey); }
    // Waits until the file exists with the given size.
    bool waitForFile(const fs::path& path, std::uintmax_t size) {
        return session->waitFor([&](const TmuxScreen&) {
            std::error_code error;
            return fs::file_size(path, error) == size && !error;
        });
    }
    fs::path config() const { return folder / (std::string(deliverable.name) + ".CFG"); }

    // Only a reference is kept, so the Deliverable must outlive this object; the tests pass
    // GetParam(), which lasts for the whole test.
    const Deliverable& deliverable;
    fs::path folder;
    std::unique_ptr<TmuxSession> session;
};

class EachDeliverable : public testing::TestWithParam<Deliverable> {};

TEST_P(EachDeliverable, MakePaletteStringsWritesPaletteDefInTheCurrentFolder) {
    ProgramFolder run(GetParam());
    ASSERT_TRUE(run.start());
    const fs::path def = run.folder / "PALETTE.DEF";
    EXPECT_FALSE(fs::exists(def));
    run.optionsMenu("m");
    ASSERT_TRUE(run.waitForFile(def, 3198)) << run.session->capture().dump();
    const std::string text = readFile(def);
    // The text before the carriage return has 20 characters, so 21 take in the first byte of the
    // line end as well.
    EXPECT_EQ(text.substr(0, 21), "// For each palette:\r");
    EXPECT_NE(text.find("\r\n#define AllOther_3\\\r\n"), std::string::npos);
    // The program runs on with nothing shown.
    EXPECT_TRUE(run.session->waitFor([](const TmuxScreen& s) {
        return !s.contains(menuCorner) && s.contains("Alt+X");
    })) << "the menu closes and no box opens";
}

// The desktop's background colour: AllColor has light grey on black there, AllBlackWhite
// black on light grey.
TmuxColor desktopBackground(TmuxSession& session) {
    // Column 1, row 2, counted from 0: the answer holds only while no menu or box covers that
    // cell.
    return session.capture().cell(1, 2).bg;
}

TEST_P(EachDeliverable, SavedConfigurationIsPickedUpAtTheNextStart) {
    ProgramFolder run(GetParam());
    ASSERT_TRUE(run.start());
    EXPECT_EQ(desktopBackground(*run.session), TmuxColor::indexed(0));
    run.optionsMenu("h"); // Change palettes: AllBlackWhite
    ASSERT_TRUE(run.session->waitFor(
        [](const TmuxScreen& s) { return s.cell(1, 2).bg == TmuxColor::indexed(7); }));
    run.optionsMenu("s");
    ASSERT_TRUE(run.session->waitForText(" Save Configuration "));
    EXPECT_TRUE(run.session->capture().contains(run.config().string()))
        << "the dialog lists the configuration itself in its folder";
    run.session->sendKeys({"Enter"});
    ASSERT_TRUE(run.waitForFile(run.config(), 640)) << run.session->capture().dump();
    ASSERT_TRUE(run.session->waitFor(
        [](const TmuxScreen& s) { return !s.contains(" Save Configuration "); }));

    ASSERT_TRUE(run.start());
    EXPECT_EQ(desktopBackground(*run.session), TmuxColor::indexed(7))
        << "the stored palette is in effect";
}

TEST_P(EachDeliverable, LoadingAMissingNameShowsTheErrorBox) {
    ProgramFolder run(GetParam());
    ASSERT_TRUE(run.start());
    run.optionsMenu("l");
    ASSERT_TRUE(run.session->waitForText(" Load Configuration "));
    run.session->sendKeys({"C-y"});
    // The name is typed without an extension; the check at the end looks for missing.CFG.
    run.session->sendLiteral("missing");
    run.session->sendKeys({"Enter"});
    ASSERT_TRUE(run.session->waitForText("Could not open configuration file:"))
        << run.session->capture().dump();
    // This one Enter has to take away both the error box and the dialog beneath it.
    run.session->sendKeys({"Enter"});
    EXPECT_TRUE(run.session->waitFor([](const TmuxScreen& s) {
        return !s.contains("Could not open configuration file:") &&
               !s.contains(" Load Configuration ");
    })) << "the error box and the dialog closed\n"
        << run.session->capture().dump();
    EXPECT_FALSE(fs::exists(run.folder / "missing.CFG")) << "loading never creates a file";
    EXPECT_FALSE(fs::exists(run.config()));
}

INSTANTIATE_TEST_SUITE_P(Deliverables, EachDeliverable, ::testing::Values(huedemo, huedemox),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
