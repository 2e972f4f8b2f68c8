#include "framework/events/memory_event_source.h"
#include "framework/screen/memory_display.h"
#include "framework/screen/screen.h"
#include <gtest/gtest.h>

namespace {
// TScreen on a memory display of a given size.
class ScreenTest : public ::testing::Test {
protected:
    // The reference and the events pointer are taken before the unique_ptrs are moved away. Both
    // are borrowed: they are good only while TScreen keeps the objects.
    TMemoryDisplay& install(int width, int height, ushort mode = smCO80) {
        auto display = std::make_unique<TMemoryDisplay>(width, height, mode);
        TMemoryDisplay& d = *display;
        auto source = std::make_unique<TMemoryEventSource>();
        events = source.get();
        TScreen::install(std::move(display), std::move(source));
        TScreen::resume();
        return d;
    }
    ~ScreenTest() override {
        TScreen::suspend();
        TScreen::uninstall();
    }
    TMemoryEventSource* events = nullptr;
};

// An unsupported low byte becomes that of smCO80 and the high byte is kept: 0xFF55 gives 0xFF03.
// Mono is the exception, as it loses the 8x8 font bit.
TEST(ScreenMode, FixModeMapsAnyWordToASupportedMode) {
    struct Case {
        ushort in, out;
    };
    const Case cases[] = {
        {smCO80, smCO80},
        {smBW80, smBW80},
        {smMono, smMono},
        {smCO80 | smFont8x8, smCO80 | smFont8x8},
        {smBW80 | smFont8x8, smBW80 | smFont8x8},
        {smMono | smFont8x8, smMono},
        {0x0000, smCO80},
        {0x0001, smCO80},
        {0x00FF, smCO80},
        {0x0104, smCO80 | smFont8x8},
        {0xFF55, 0xFF03},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TScreen::fixMode(c.in), c.out) << std::hex << c.in;
}

TEST_F(ScreenTest, SizesFollowTheModeShrunkToTheDisplay) {
    struct Case {
        int displayW, displayH;
        ushort mode;
        int w, h;
    };
    const Case cases[] = {
        {80, 25, smCO80, 80, 25},
        {132, 60, smCO80, 80, 25},
        {132, 60, smCO80 | smFont8x8, 80, 50},
        {80, 43, smCO80 | smFont8x8, 80, 43},
        {80, 60, smMono | smFont8x8, 80, 25},
        {40, 10, smCO80, 40, 10},
        {1, 1, smCO80 | smFont8x8, 1, 1},
        {0, 0, smCO80, 1, 1},
    };
    for (const Case& c : cases) {
        TMemoryDisplay& d = install(c.displayW, c.displayH);
        TScreen::setVideoMode(c.mode);
        EXPECT_EQ(TScreen::buffer->width(), c.w) << c.displayW << "x" << c.displayH;
        EXPECT_EQ(TScreen::buffer->height(), c.h) << c.displayW << "x" << c.displayH;
        EXPECT_EQ(TScreen::buffer->cells().size(), size_t(c.w * c.h));
        EXPECT_EQ(d.modeSet, TScreen::fixMode(c.mode));
        TScreen::at(c.w - 1, c.h - 1) = makeCell('x', 0x1F);
        TScreen::flush();
    }
}

TEST_F(ScreenTest, StartupModeComesFromTheDisplayAndRepaintsFollowTheRules) {
    TMemoryDisplay& d = install(80, 50, smMono);
    EXPECT_EQ(TScreen::startupMode, smMono);
    TScreen::setVideoMode(TScreen::startupMode);
    TScreen::flush();
    TScreen::flush();
    EXPECT_EQ(d.renders, 2);
    EXPECT_EQ(d.wholeRenders, 1);               // a new mode repaints whole, then only diffs
    TScreen::setVideoMode(TScreen::screenMode); // the same size and kind: the cells that differ
    TScreen::flush();
    EXPECT_EQ(d.wholeRenders, 1);
    d.displaySize = {100, 40};
    TScreen::refit();
    TScreen::flush();
    EXPECT_EQ(d.wholeRenders, 2); // a resize, even where the screen keeps its size
    EXPECT_EQ(TScreen::buffer->height(), 25);
    TScreen::setVideoMode(smCO80); // another kind of mode
    TScreen::flush();
    EXPECT_EQ(d.wholeRenders, 3);
    d.displaySize = {80, 50};
    TScreen::setVideoMode(smCO80 | smFont8x8); // another size
    TScreen::flush();
    EXPECT_EQ(d.wholeRenders, 4);
}

TEST_F(ScreenTest, SuspendAndResumeGiveTheDisplayBackAndTakeItAgain) {
    TMemoryDisplay& d = install(80, 25);
    EXPECT_TRUE(d.acquired);
    TScreen::clearOnSuspend = False;
    TScreen::suspend();
    EXPECT_FALSE(d.acquired);
    EXPECT_FALSE(d.clearedOnRelease);
    TScreen::flush(); // nothing is drawn while suspended
    EXPECT_EQ(d.renders, 0);
    TScreen::clearOnSuspend = True;
    TScreen::resume();
    TScreen::suspend();
    EXPECT_TRUE(d.clearedOnRelease);
    TScreen::resume();
    TScreen::flush();
    // The first flush after resuming must be whole, as the display was given away in between.
    EXPECT_EQ(d.wholeRenders, 1);
}

TEST_F(ScreenTest, WaitForKeyTakesOneKeyAndSkipsOtherEvents) {
    install(80, 25);
    TEvent mouse;
    mouse.what = evMouseDown;
    events->push(mouse);
    events->pushKey('a');
    events->pushKey('b');
    // The mouse event is dropped and 'a' is taken, which leaves 'b' as the only entry.
    TScreen::waitForKey();
    ASSERT_EQ(events->queue.size(), 1u);
    EXPECT_EQ(events->queue.front().keyDown.keyCode, 'b');
}
} // namespace
