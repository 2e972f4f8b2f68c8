/*
 * Checks the help sample window: where it is placed, how it is built, its colours on the screen,
 * and that it stays put when the other windows are arranged or closed. The placement tests work
 * out the position with the C library's rand() from the seed in force and compare it with the
 * window's bounds. The window seeds the generator anew once it is placed, so seeding and making
 * the window must keep their order.
 */
#include "framework/views/frame.h"
#include "framework/views/scrollbar.h"
#include "resources/commands.h"
#include "samples/help_sample_window.h"
#include "samples/sample_generator.h"
#include "tests/samples/sample_fixture.h"
#include "tests/support/printers.h"
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace {

using HelpSample = SampleViewTest;

// The application's generator draws as the C library's rand() would.
TEST_F(HelpSample, IsPlacedFromTheGeneratorAsItStandsAndSeedsItAfterwards) {
    for (unsigned seed : {1u, 4242u}) {
        std::srand(seed);
        // Row first, then column, as the window draws them; swapping these two lines would
        // exchange the numbers. The bounds of 34 by 7 end at column 63 and row 16 at the most.
        const int dy = std::rand() % 10;
        const int dx = std::rand() % 30;
        sampleGenerator().seed(seed);
        const std::time_t before = std::time(nullptr);
        TWindow* w = makeHelpSampleWindow();
        const int next = sampleGenerator().next();
        const bool sameSecond = std::time(nullptr) == before;
        EXPECT_EQ(w->getBounds(), TRect(dx, dy, dx + 34, dy + 7)) << seed;
        // When the second changed on the way, the seed may be a later time than before, so the
        // check is left out.
        if (sameSecond) {
            std::srand(unsigned(before));
            EXPECT_EQ(next, std::rand()) << "seeded with the time after placing";
        }
        TObject::destroy(w);
    }
}

TEST_F(HelpSample, EveryApplicationStartsWithTheGeneratorUnseeded) {
    sampleGenerator().seed(4242);
    sampleGenerator().next();
    // By the C standard a rand() that was never seeded draws as after srand(1), which an unseeded
    // generator has to match.
    std::srand(1);
    const int dy = std::rand() % 10;
    const int dx = std::rand() % 30;
    TRunContext another;
    // From here on the window must be placed by the generator of another, not by the fixture's,
    // which stands one draw after seed 4242.
    TInCharge inCharge(another);
    TWindow* w = makeHelpSampleWindow();
    EXPECT_EQ(w->getBounds(), TRect(dx, dy, dx + 34, dy + 7));
    TObject::destroy(w);
}

// A picture drawn twice must not differ by the second it was drawn in: with a standing clock
// the second help sample lands where the first one's seed puts it, in every run.
TEST_F(HelpSample, AStandingClockPlacesTheNextSampleTheSameEveryTime) {
    sampleGenerator().useFixedClock(7);
    // Made only for the seed 7 that it leaves behind; its own position is of no interest.
    TObject::destroy(makeHelpSampleWindow());
    std::srand(7);
    const int dy = std::rand() % 10;
    const int dx = std::rand() % 30;
    TWindow* w = makeHelpSampleWindow();
    EXPECT_EQ(w->getBounds(), TRect(dx, dy, dx + 34, dy + 7));
    TObject::destroy(w);
}

TEST_F(HelpSample, HasItsOwnPalettesAScrollBarAndTheInterior) {
    TWindow* w = makeHelpSampleWindow();
    ASSERT_NE(dynamic_cast<THelpSampleWindow*>(w), nullptr);
    EXPECT_STREQ(w->title, "Help Window");
    EXPECT_EQ(w->number, wnNoNumber);
    EXPECT_FALSE(w->options & ofTileable);
    const TPalette& own = w->getPalette();
    ASSERT_EQ(own.length(), 8);
    // Entries 1 to 8 lead to application entries 128 to 135. The interior's colour 1 goes through
    // entry 6 here, 0x7F + 6 = 133, which the drawing test expects for normal text.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(own[k], 0x7F + k);
    auto* interior = dynamic_cast<THelpSampleInterior*>(w->first());
    ASSERT_NE(interior, nullptr);
    EXPECT_EQ(interior->getBounds(), TRect(1, 1, 33, 6));
    EXPECT_EQ(interior->growMode, gfGrowHiX | gfGrowHiY);
    const TPalette& inner = interior->getPalette();
    ASSERT_EQ(inner.length(), 3);
    EXPECT_EQ(inner[1], 6);
    EXPECT_EQ(inner[2], 7);
    EXPECT_EQ(inner[3], 8);
    auto* bar = dynamic_cast<TScrollBar*>(interior->nextView());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getBounds(), TRect(33, 1, 34, 6));
    EXPECT_EQ(bar->nextView(), w->frame);
    TObject::destroy(w);
}

struct Cell {
    const char* element;
    int x, y;  // in the window
    int entry; // application palette entry
};

TEST_F(HelpSample, DrawsEveryElementInTheHelpColours) {
    const Cell active[] = {
        {"frame", 0, 0, 129},
        {"title", 12, 0, 129},
        {"close icon", 3, 0, 130},
        {"zoom icon", 30, 0, 130},
        {"left edge", 0, 4, 129},
        {"scroll bar arrow", 33, 1, 132},
        {"scroll bar page", 33, 3, 131},
        {"scroll bar arrow", 33, 5, 132},
        {"interior blank", 1, 1, 133},
        {"Normal Text", 3, 2, 133},
        {"blanks after it", 17, 2, 133},
        {"Keyword", 18, 2, 134},
        {"Keyword end", 24, 2, 134},
        {"after Keyword", 25, 2, 133},
        {"Selected keyword", 3, 4, 135},
        {"its end", 18, 4, 135},
        {"after it", 19, 4, 133},
        {"last row", 5, 5, 133},
    };
    // The desktop starts at screen row 1, so row y of the window is read at 1 + y.
    TWindow* w = show(makeHelpSampleWindow(), 0, 0);
    EXPECT_EQ(MemoryTerminal::text(3, 3, 22), "Normal Text    Keyword");
    EXPECT_EQ(MemoryTerminal::text(3, 5, 16), "Selected keyword");
    for (const Cell& c : active)
        EXPECT_EQ(MemoryTerminal::attrAt(c.x, 1 + c.y), DemoApp::expectedAttr(c.entry))
            << c.element << " at " << c.x << "," << c.y;
    // The second window becomes the active one, so the first one's frame falls back to entry 128.
    // At column 40 it leaves the first, 34 wide, uncovered.
    TWindow* other = show(makeHelpSampleWindow(), 40, 10);
    EXPECT_EQ(MemoryTerminal::attrAt(0, 1), DemoApp::expectedAttr(128)) << "inactive frame";
    EXPECT_EQ(MemoryTerminal::attrAt(12, 1), DemoApp::expectedAttr(128)) << "inactive title";
    TObject::destroy(other);
    TObject::destroy(w);
}

TEST_F(HelpSample, StaysWhereItIsThroughTileCascadeAndCloseAll) {
    demo.term.command(cmHelpWindow);
    demo.term.command(cmBlueWindow);
    demo.term.command(cmGrayWindow);
    demo.term.run(*demo.app);
    TView* help = nullptr;
    for (TView* v = TProgram::deskTop->first(); v; v = v->nextView())
        if (dynamic_cast<THelpSampleWindow*>(v)) help = v;
    ASSERT_NE(help, nullptr);
    const TRect place = help->getBounds();
    for (ushort command : {ushort(cmTile), ushort(cmCascade), ushort(cmCloseAll)}) {
        demo.term.command(command);
        demo.term.run(*demo.app);
        EXPECT_EQ(help->getBounds(), place) << command;
    }
    // The count shows that closing took place: the blue and gray windows are gone, so the help
    // window did not stay merely because nothing happened.
    int windows = 0;
    for (TView* v = TProgram::deskTop->first(); v; v = v->nextView())
        windows += dynamic_cast<TWindow*>(v) != nullptr;
    EXPECT_EQ(windows, 1) << "only the help window is left";
    EXPECT_EQ(TProgram::deskTop->first(), help);
}

} // namespace
