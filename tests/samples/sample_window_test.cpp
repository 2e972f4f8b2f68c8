/*
 * Checks the sample windows in their three palettes: where they are placed, what they are built
 * from, how each element is coloured, how the interior follows a resize, and how commands open and
 * close them. Some tests inspect a window that was never inserted; others pass it to show(), which
 * puts it on the desktop at a fixed place so that screen cells can be read at known positions.
 * Each window a test makes directly is also destroyed by it, while those opened by command are
 * closed by command.
 */
#include "framework/views/frame.h"
#include "framework/views/scrollbar.h"
#include "framework/views/window.h"
#include "resources/commands.h"
#include "samples/sample_window.h"
#include "tests/samples/sample_fixture.h"
#include "tests/support/printers.h"
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace {

struct Variant {
    const char* title;
    short palette;
    int base; // window colour k is application entry base + k
};
// Each window palette has eight entries, so the bases lie eight apart: blue uses application
// entries 8 to 15, cyan 16 to 23, gray 24 to 31.
constexpr Variant variants[] = {
    {"Blue Window", 0, 7}, {"Cyan Window", 1, 15}, {"Gray Window", 2, 23}};

class SampleWindows : public SampleViewTest {
protected:
    TWindow* make(const Variant& v) { return makeSampleWindow(v.title, v.palette); }
};

TEST_F(SampleWindows, ArePlacedByTwoDrawsFromTheGeneratorSeededWithTheTime) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        TWindow* w = make(variants[0]);
        if (std::time(nullptr) != before) { // the clock ticked meanwhile: the seed is unknown
            TObject::destroy(w);
            continue;
        }
        // Seeding with the same second repeats the draws made for the window. The row must be
        // drawn before the column, or the values would be swapped: 3 and then 12 give the bounds
        // (12, 3, 46, 9).
        std::srand(unsigned(before));
        const int dy = std::rand() % 10;
        const int dx = std::rand() % 30;
        EXPECT_EQ(w->getBounds(), TRect(dx, dy, dx + 34, dy + 6));
        TWindow* again = make(variants[1]);
        EXPECT_EQ(again->getBounds(), w->getBounds()) << "the same second, the same spot";
        TObject::destroy(w);
        TObject::destroy(again);
        return;
    }
    FAIL() << "the clock ticked during every attempt";
}

TEST_F(SampleWindows, AreTileableWindowsWithAScrollBarAndTheInterior) {
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.title);
        TWindow* w = make(v);
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->title, v.title);
        EXPECT_EQ(w->number, wnNoNumber);
        EXPECT_EQ(w->palette, v.palette);
        EXPECT_TRUE(w->options & ofTileable);
        EXPECT_EQ(w->flags, wfMove | wfGrow | wfClose | wfZoom);
        EXPECT_TRUE(w->state & sfShadow);
        // Front to back: the interior, the scroll bar, the frame.
        auto* interior = dynamic_cast<TSampleInterior*>(w->first());
        ASSERT_NE(interior, nullptr);
        // In a window of 34 by 6 this leaves a border of one cell on each side. The scroll bar
        // stands in the right border, column 33, between the corners.
        EXPECT_EQ(interior->getBounds(), TRect(1, 1, 33, 5));
        EXPECT_EQ(interior->growMode, gfGrowHiX | gfGrowHiY);
        auto* bar = dynamic_cast<TScrollBar*>(interior->nextView());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getBounds(), TRect(33, 1, 34, 5));
        EXPECT_FALSE(bar->options & ofPostProcess) << "no keyboard handling";
        EXPECT_EQ(bar->nextView(), w->frame);
        TObject::destroy(w);
    }
}

// The cells of each element and the window palette entry (1-8) that colours it.
struct Cell {
    const char* element;
    int x, y; // in the window
    int entry;
};

TEST_F(SampleWindows, DrawEveryElementInItsGroupsColour) {
    // The text row holds two groups: "Normal Text" with its four blanks fills columns 3 to 17, and
    // "Selected Text" fills 18 to 30. The cells at 2 and 31 check that neither colour spills over.
    const Cell active[] = {
        {"frame corner", 0, 0, 2},
        {"frame line", 1, 0, 2},
        {"title", 12, 0, 2},
        {"close icon bracket", 2, 0, 2},
        {"close icon", 3, 0, 3},
        {"zoom icon", 30, 0, 3},
        {"left edge", 0, 3, 2},
        {"bottom edge", 10, 5, 2},
        {"scroll bar arrow", 33, 1, 5},
        {"scroll bar page", 33, 2, 4},
        {"scroll bar page", 33, 3, 4},
        {"scroll bar arrow", 33, 4, 5},
        {"interior blank", 1, 1, 1},
        {"interior blank", 32, 4, 1},
        {"before the text", 2, 2, 1},
        {"Normal Text", 3, 2, 6},
        {"blanks after it", 17, 2, 6},
        {"Selected Text", 18, 2, 7},
        {"Selected Text end", 30, 2, 7},
        {"after the text", 31, 2, 1},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.title);
        TWindow* w = show(make(v), 0, 0);
        EXPECT_EQ(MemoryTerminal::text(3, 3, 28), "Normal Text    Selected Text");
        for (const Cell& c : active)
            EXPECT_EQ(MemoryTerminal::attrAt(c.x, 1 + c.y), DemoApp::expectedAttr(v.base + c.entry))
                << c.element << " at " << c.x << "," << c.y;
        // Another window selected: the frame and title turn inactive.
        TWindow* other = show(make(v), 40, 10);
        for (const Cell& c : {Cell{"inactive frame", 0, 0, 1}, Cell{"inactive title", 12, 0, 1},
                              Cell{"no close icon", 3, 0, 1}, Cell{"interior", 1, 1, 1}})
            EXPECT_EQ(MemoryTerminal::attrAt(c.x, 1 + c.y), DemoApp::expectedAttr(v.base + c.entry))
                << c.element;
        TObject::destroy(other);
        TObject::destroy(w);
    }
}

TEST_F(SampleWindows, TheInteriorFollowsTheWindowAndClipsItsText) {
    TWindow* w = show(make(variants[0]), 0, 0);
    w->growTo(20, 6);
    TScreen::flush();
    // The window loses 14 of its 34 columns, and so does the interior, from 32 to 18; its height
    // stays 4. The last interior column is then 18, where the S of "Selected" is the final
    // character shown.
    EXPECT_EQ(w->first()->size, (TPoint{18, 4}));
    EXPECT_EQ(MemoryTerminal::text(3, 3, 16), "Normal Text    S");
    TObject::destroy(w);
}

TEST_F(SampleWindows, TheCommandsMakeThemAndCloseAllClosesThem) {
    // All three commands are queued and then handled in one run. The window made last is in front,
    // so walking back from the first view meets cyan and then gray.
    for (ushort command : {cmBlueWindow, cmGrayWindow, cmCyanWindow})
        demo.term.command(command);
    demo.term.run(*demo.app);
    auto* front = dynamic_cast<TWindow*>(TProgram::deskTop->first());
    ASSERT_NE(front, nullptr);
    EXPECT_STREQ(front->title, "Cyan Window");
    EXPECT_EQ(front->palette, wpCyanWindow);
    auto* gray = dynamic_cast<TWindow*>(front->nextView());
    ASSERT_NE(gray, nullptr);
    EXPECT_STREQ(gray->title, "Gray Window");
    EXPECT_EQ(gray->palette, wpGrayWindow);
    demo.term.command(cmCloseAll);
    demo.term.run(*demo.app);
    EXPECT_EQ(dynamic_cast<TWindow*>(TProgram::deskTop->first()), nullptr);
}

} // namespace
