// The palette export and the configuration file as the user meets them: a copy of each
// deliverable with its RSC file in a scratch folder, run in tmux from that folder.
#include "tests/e2e/tmux_session.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Deliverable {
    const char* name;
    const char* path;
};
const Deliverable huedemo{"huedemo", HUEDEMO_PATH};
const Deliverable huedemox{"huedemox", HUEDEMOX_PATH};

const std::string aboutTitle = "HUEKIT/TINTREV Changes Demo";
const std::string menuCorner = "\xe2\x94\x8c";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A scratch folder holding a copy of the deliverable; the program runs with it as its current
// directory, so its configuration file and PALETTE.DEF land there.
class ProgramFolder {
public:
    explicit ProgramFolder(const Deliverable& d) : deliverable(d) {
        char pattern[] = "/tmp/huedemo-persist-e2e-XXXXXX";
        folder = mkdtemp(pattern);
        const fs::path program(d.path);
        fs::copy_file(program, folder / program.filename());
        fs::copy_file(program.parent_path() / (std::string(d.name) + ".RSC"),
                      folder / (std::string(d.name) + ".RSC"));
    }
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
    bool closeAbout() {
        if (!session->waitForText(aboutTitle)) return false;
        session->sendKeys({"Enter"});
        return session->waitFor([](const TmuxScreen& s) { return !s.contains(aboutTitle); });
    }
    void optionsMenu(const char* itemKey) {
        session->sendKeys({"M-o"});
        session->waitForText(menuCorner);
        session->sendKeys({itemKey});
    }
    // Waits until the file exists with the given size.
    bool waitForFile(const fs::path& path, std::uintmax_t size) {
        return session->waitFor([&](const TmuxScreen&) {
            std::error_code error;
            return fs::file_size(path, error) == size && !error;
        });
    }
    fs::path config() const { return folder / (std::string(deliverable.name) + ".CFG"); }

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
    EXPECT_EQ(text.substr(0, 21), "// For each palette:\r");
    EXPECT_NE(text.find("\r\n#define AllOther_3\\\r\n"), std::string::npos);
    // The program runs on with nothing shown.
    EXPECT_FALSE(run.session->capture().contains(menuCorner));
    EXPECT_TRUE(run.session->capture().contains("Alt+X"));
}

INSTANTIATE_TEST_SUITE_P(Deliverables, EachDeliverable, ::testing::Values(huedemo, huedemox),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
