// The colour dialog's readout as the user meets it: Options, Colors in a copy of each
// deliverable run in tmux; the status line's row names the entry being edited, its colours,
// byte and contrast, and follows the group list and the colour selectors.
#include "colour/contrast.h"
#include "tests/e2e/program_steps.h"
#include "tests/e2e/tmux_session.h"
#include "tests/e2e_inspector/deliverable_run.h"
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

// Waits until the last row begins with words.
bool readsOut(TmuxSession& session, const std::string& words) {
    return session.waitFor([&](const TmuxScreen& s) { return s.row(24).find(words) == 1; });
}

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

class Readout : public testing::TestWithParam<TDeliverableCase> {};

TEST_P(Readout, NamesTheEditedEntryAndFollowsTheSelectors) {
    const TDeliverableCase& c = GetParam();
    const bool mono = std::string(c.adapter) == "mono";
    TDeliverableRun run(c);
    ASSERT_TRUE(closeAboutBox(*run)) << run->capture().dump();
    chooseOptionsItem(*run, "c");
    if (!mono) {
        EXPECT_TRUE(
            readsOut(*run, "1 Desktop / Background: LightGray on Black (07)" + contrastWords(0x07)))
            << run->capture().dump();
        run->sendKeys({"Down"});
        EXPECT_TRUE(
            readsOut(*run, "2 Menus / Normal text: Black on LightGray (70)" + contrastWords(0x70)))
            << run->capture().dump();
        // The foreground selector: one colour on, blue.
        run->sendKeys({"Tab", "Tab", "Right"});
        EXPECT_TRUE(
            readsOut(*run, "2 Menus / Normal text: Blue on LightGray (71)" + contrastWords(0x71)))
            << run->capture().dump();
    } else {
        EXPECT_TRUE(readsOut(*run, "AllMonochrome 1 Desktop / Background: reverse (70), 9.04:1"))
            << run->capture().dump();
        run->sendKeys({"Down", "Down"});
        EXPECT_TRUE(
            readsOut(*run, "AllMonochrome 8 Blue Window / Frame inactive: normal (07), 9.04:1"))
            << run->capture().dump();
        // The monochrome choices: from Normal down to Highlight.
        run->sendKeys({"Tab", "Tab", "Down"});
        EXPECT_TRUE(
            readsOut(*run, "AllMonochrome 8 Blue Window / Frame inactive: bold (0F), 21.00:1"))
            << run->capture().dump();
    }
    // Leaving the dialog gives the status line back.
    run->sendKeys({"Escape"});
    EXPECT_TRUE(run->waitFor([](const TmuxScreen& s) {
        return s.row(24).find("F1 Help") != std::string::npos;
    })) << run->capture().dump();
}

INSTANTIATE_TEST_SUITE_P(Deliverables, Readout, testing::ValuesIn(deliverableCases),
                         deliverableCaseName);

} // namespace
