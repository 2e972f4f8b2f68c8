// The colour dialog's readout as the user meets it: Options, Colors in a copy of each
// deliverable run in tmux; the status line's row names the entry being edited, its colours,
// byte and contrast, and follows the group list and the colour selectors.
#include "colour/contrast.h"
#include "tests/e2e/program_steps.h"
#include "tests/e2e/tmux_session.h"
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct TReadoutCase {
    const char* program;
    const char* path;
    const char* adapter;
};
void PrintTo(const TReadoutCase& c, std::ostream* os) {
    *os << c.program << " on " << c.adapter;
}

class ReadoutRun {
public:
    explicit ReadoutRun(const TReadoutCase& c) {
        char pattern[] = "/tmp/huedemo-readout-XXXXXX";
        folder = mkdtemp(pattern);
        const fs::path program(c.path);
        fs::copy_file(program, folder / c.program);
        fs::copy_file(program.parent_path() / (std::string(c.program) + ".RSC"),
                      folder / (std::string(c.program) + ".RSC"));
        session = std::make_unique<TmuxSession>(std::string("./") + c.program,
                                                TmuxOptions()
                                                    .size(80, 25)
                                                    .env("HUEDEMO_ADAPTER", c.adapter)
                                                    .workingDirectory(folder.string()));
    }
    ~ReadoutRun() {
        session.reset();
        fs::remove_all(folder);
    }
    // Waits until the last row begins with words.
    bool readsOut(const std::string& words) {
        return session->waitFor([&](const TmuxScreen& s) { return s.row(24).find(words) == 1; });
    }

    fs::path folder;
    std::unique_ptr<TmuxSession> session;
};

std::string ratio(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// ", 5.72:1, worst 4.15 protanopia" as huepal check's maths gives it for attr.
std::string contrastWords(uchar attr) {
    double lowest = 99;
    Vision worst = Vision::normal;
    for (Vision v :
         {Vision::protanopia, Vision::deuteranopia, Vision::tritanopia, Vision::achromatopsia}) {
        const double r = contrastOf(attr, TAdapter::color, v).ratio;
        if (r < lowest) {
            lowest = r;
            worst = v;
        }
    }
    return ", " + ratio(contrastOf(attr, TAdapter::color, Vision::normal).ratio) + ":1, worst " +
           ratio(lowest) + " " + std::string(visionName(worst));
}

class Readout : public testing::TestWithParam<TReadoutCase> {};

TEST_P(Readout, NamesTheEditedEntryAndFollowsTheSelectors) {
    const TReadoutCase& c = GetParam();
    const bool mono = std::string(c.adapter) == "mono";
    ReadoutRun run(c);
    ASSERT_TRUE(closeAboutBox(*run.session)) << run.session->capture().dump();
    chooseOptionsItem(*run.session, "c");
    if (!mono) {
        EXPECT_TRUE(
            run.readsOut("1 Desktop / Background: LightGray on Black (07)" + contrastWords(0x07)))
            << run.session->capture().dump();
        run.session->sendKeys({"Down"});
        EXPECT_TRUE(
            run.readsOut("2 Menus / Normal text: Black on LightGray (70)" + contrastWords(0x70)))
            << run.session->capture().dump();
        // The foreground selector: one colour on, blue.
        run.session->sendKeys({"Tab", "Tab", "Right"});
        EXPECT_TRUE(
            run.readsOut("2 Menus / Normal text: Blue on LightGray (71)" + contrastWords(0x71)))
            << run.session->capture().dump();
    } else {
        EXPECT_TRUE(run.readsOut("AllMonochrome 1 Desktop / Background: reverse (70), 9.04:1"))
            << run.session->capture().dump();
        run.session->sendKeys({"Down", "Down"});
        EXPECT_TRUE(
            run.readsOut("AllMonochrome 8 Blue Window / Frame inactive: normal (07), 9.04:1"))
            << run.session->capture().dump();
        // The monochrome choices: from Normal down to Highlight.
        run.session->sendKeys({"Tab", "Tab", "Down"});
        EXPECT_TRUE(
            run.readsOut("AllMonochrome 8 Blue Window / Frame inactive: bold (0F), 21.00:1"))
            << run.session->capture().dump();
    }
    // Leaving the dialog gives the status line back.
    run.session->sendKeys({"Escape"});
    EXPECT_TRUE(run.session->waitFor([](const TmuxScreen& s) {
        return s.row(24).find("F1 Help") != std::string::npos;
    })) << run.session->capture().dump();
}

INSTANTIATE_TEST_SUITE_P(Deliverables, Readout,
                         testing::Values(TReadoutCase{"huedemo", HUEDEMO_PATH, "color"},
                                         TReadoutCase{"huedemo", HUEDEMO_PATH, "mono"},
                                         TReadoutCase{"huedemox", HUEDEMOX_PATH, "color"},
                                         TReadoutCase{"huedemox", HUEDEMOX_PATH, "mono"}),
                         [](const auto& info) {
                             return std::string(info.param.program) + "On" + info.param.adapter;
                         });

} // namespace
