/*
 * Drives framework windows through an in-memory terminal and checks what they draw, where they end
 * up and which one is current. A typical test opens windows in desktop coordinates, sends mouse,
 * key or command events in screen coordinates, lets the application handle them with run, then
 * reads bounds, characters or attributes. The desktop begins on screen row 1, so a window's row y
 * shows on screen row y + 1. Several events may be sent before one run, the later ones aimed at
 * where the earlier ones leave the window. The tests of owner size changes skip events and resize
 * a bare group directly.
 */
#include "framework/program/application.h"
#include "framework/program/desktop.h"
#include "framework/views/frame.h"
#include "framework/views/window.h"
#include "tests/support/memory_terminal.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
// 40x14 screen: the desktop is (0, 1)-(40, 13) on screen, 40x12.
class Windows : public ::testing::Test {
protected:
    // Declared before the application, so the terminal exists when the application is built and is
    // destroyed after it.
    MemoryTerminal term{40, 14};
    std::unique_ptr<TApplication> app = std::make_unique<TApplication>();

    TWindow* open(const TRect& r, const char* title = "Win", short number = wnNoNumber) {
        return static_cast<TWindow*>(app->insertWindow(new TWindow(r, title, number)));
    }
    static TRect rect(int ax, int ay, int bx, int by) { return TRect(ax, ay, bx, by); }
};

// The expected title row is split before the 3 because a hex escape swallows every hex digit after
// it: \xCD3 would be read as one character.
TEST_F(Windows, FrameShowsTitleIconsAndNumberWhenActive) {
    open(rect(0, 0, 20, 6), "Ab", 3);
    // Screen row 1 is the window's top row.
    EXPECT_EQ(term.text(0, 1, 20), "\xC9\xCD[\xFE]\xCD\xCD\xCD Ab \xCD"
                                   "3\xCD[\x18]\xCD\xBB");
    // The last two cells break the double line: they form the corner a mouse drag resizes by,
    // drawn in the icon colour, as the check at column 19 shows.
    EXPECT_EQ(term.text(0, 6, 20), "\xC8" + std::string(17, '\xCD') + "\xC4\xD9");
    // Blue window: frame entry 2 -> application 9, icons entry 3 -> 10.
    EXPECT_EQ(term.attrAt(0, 1), 0x1F);
    EXPECT_EQ(term.attrAt(3, 1), 0x1A);
    EXPECT_EQ(term.attrAt(2, 1), 0x1F);
    EXPECT_EQ(term.attrAt(19, 6), 0x1A);
}

TEST_F(Windows, PassiveFrameIsSingleWithoutIcons) {
    open(rect(0, 0, 20, 6), "Ab");
    // Selecting the second window turns the first passive. The two touch but do not overlap, so
    // the first one's rows can be read whole.
    open(rect(20, 0, 40, 6), "Cd");
    EXPECT_EQ(term.text(0, 1, 20),
              "\xDA" + std::string(7, '\xC4') + " Ab " + std::string(7, '\xC4') + "\xBF");
    EXPECT_EQ(term.text(0, 6, 20), "\xC0" + std::string(18, '\xC4') + "\xD9");
    EXPECT_EQ(term.attrAt(0, 1), 0x17); // entry 1 -> application 8
}

TEST_F(Windows, DraggingTheTitleMovesTheWindowWithinTheDesktop) {
    TWindow* w = open(rect(2, 2, 22, 8));
    // The title is on screen row 3. The drag goes 5 right and 2 down, so (2, 2) becomes (7, 4) and
    // the size stays 20x6.
    term.drag({10, 3}, {15, 5});
    term.run(*app);
    EXPECT_EQ(w->getBounds(), rect(7, 4, 27, 10));
    // The top edge cannot leave the desktop (dmLimitLoY); the rest may, but one cell stays in.
    term.drag({15, 5}, {15, 0});
    // Starts on row 1, where the title lies once the previous drag has been stopped at the top.
    // Moving 45 to the right would put the left edge at 52; it stops at 39, the last column.
    term.drag({15, 1}, {60, 1});
    term.run(*app);
    EXPECT_EQ(w->origin.y, 0);
    EXPECT_EQ(w->origin.x, 39);
}

TEST_F(Windows, DraggingTheCornerResizesWithinSizeLimits) {
    TWindow* w = open(rect(2, 2, 22, 8));
    term.drag({21, 8}, {25, 10}); // lower-right corner of the window on screen
    term.run(*app);
    EXPECT_EQ(w->getBounds(), rect(2, 2, 26, 10));
    // The corner is now at (25, 10). Following the mouse all the way would leave a window of 2x1,
    // so the minimum of 16x6 takes over.
    term.drag({25, 10}, {3, 3});
    term.run(*app);
    EXPECT_EQ(w->size, (TPoint{16, 6}));
}

TEST_F(Windows, KeyboardResizeMovesWithArrowsGrowsWithShiftAndRestoresOnEsc) {
    struct Case {
        const char* name;
        // Key code and shift state, in the order pressed. Each list ends with Enter or Esc, which
        // ends the resize; without it the window would still be dragging.
        std::vector<std::pair<ushort, ushort>> keys;
        TRect expected;
    };
    const std::vector<Case> cases = {
        {"arrows move", {{kbRight, 0}, {kbRight, 0}, {kbDown, 0}, {kbEnter, 0}}, rect(4, 3, 24, 9)},
        {"shift grows",
         {{kbRight, kbShift}, {kbDown, kbLeftShift}, {kbEnter, 0}},
         rect(2, 2, 23, 9)},
        {"shift shrinks to the minimum",
         {{kbLeft, kbShift},
          {kbLeft, kbShift},
          {kbLeft, kbShift},
          {kbLeft, kbShift},
          {kbLeft, kbShift},
          {kbEnter, 0}},
         rect(2, 2, 18, 8)},
        {"esc restores", {{kbRight, 0}, {kbDown, kbShift}, {kbEsc, 0}}, rect(2, 2, 22, 8)},
        {"up stops at the desktop top",
         {{kbUp, 0}, {kbUp, 0}, {kbUp, 0}, {kbEnter, 0}},
         rect(2, 0, 22, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh window at the same bounds and closes it at the end, so that
        // cmResize acts on this one. Shrinking 20 columns by five steps would give 15, but the
        // minimum stops it at 16, hence the right edge at 18.
        TWindow* w = open(rect(2, 2, 22, 8));
        term.command(cmResize);
        for (auto [code, shift] : c.keys)
            term.key(code, shift);
        term.run(*app);
        EXPECT_EQ(w->getBounds(), c.expected);
        EXPECT_FALSE(w->getState(sfDragging));
        w->close();
    }
}

TEST_F(Windows, ZoomTogglesBetweenTheDesktopAndTheSavedBounds) {
    TWindow* w = open(rect(2, 2, 22, 8));
    term.command(cmZoom);
    term.run(*app);
    EXPECT_EQ(w->getBounds(), rect(0, 0, 40, 12));
    // Columns 35 to 39 are the end of the top row. The click below lands on the opening bracket,
    // which counts as part of the icon.
    EXPECT_EQ(term.text(35, 1, 5), "[\x12]\xCD\xBB"); // the unzoom icon
    term.click(35, 1);                                // zoom icon
    term.run(*app);
    EXPECT_EQ(w->getBounds(), rect(2, 2, 22, 8));
    term.click(10, 3, true); // double click on the title
    term.run(*app);
    EXPECT_EQ(w->getBounds(), rect(0, 0, 40, 12));
}

// Unzoomed after its owner changed size, a window takes the bounds it had before the zoom as
// it would have followed the owner unzoomed: never left off the smaller owner, and back at
// the first size exactly where it was.
TEST_F(Windows, UnzoomedAfterTheOwnerChangedSizeTheBoundsFollowTheOwner) {
    struct Case {
        TPoint from, to;
        TRect chosen, unzoomed;
    };
    // Edges scale with the owner and are rounded: from 48 rows to 23, 30 becomes 14.4, so 14, and
    // 46 becomes 22. In the last case scaling alone gives (25, 8)-(40, 11), which is then widened
    // to the minimum of 16x6.
    const Case cases[] = {
        {{80, 48}, {80, 23}, rect(10, 30, 40, 46), rect(10, 14, 40, 22)},
        {{80, 23}, {80, 48}, rect(10, 10, 40, 20), rect(10, 21, 40, 42)},
        {{80, 48}, {40, 12}, rect(50, 30, 80, 44), rect(25, 8, 41, 14)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.x << "x" << c.from.y << " to " << c.to.x << "x" << c.to.y);
        TGroup owner(rect(0, 0, c.from.x, c.from.y));
        auto* w = new TWindow(c.chosen, "Win", wnNoNumber);
        owner.insert(w);
        w->zoom();
        ASSERT_EQ(w->getBounds(), owner.getExtent());
        owner.changeBounds(rect(0, 0, c.to.x, c.to.y));
        EXPECT_EQ(w->getBounds(), owner.getExtent()) << "zoomed, it fills the owner";
        w->zoom();
        EXPECT_EQ(w->getBounds(), c.unzoomed);
        // Scaling the present bounds back would not do: in the last case the right edge 41 would
        // become 82, not 80. The check therefore fails if rounding or the minimum size leaks into
        // the remembered bounds.
        owner.changeBounds(rect(0, 0, c.from.x, c.from.y));
        EXPECT_EQ(w->getBounds(), c.chosen) << "back at the first size";
        owner.shutDown();
    }
}

TEST_F(Windows, CloseIconAndCmCloseDestroyTheWindow) {
    open(rect(2, 2, 22, 8));
    term.click(5, 3); // "[■]" at x 4-6
    term.run(*app);
    EXPECT_EQ(app->deskTop->current, nullptr);
    // The cell that held the icon shows the desktop's background again.
    EXPECT_EQ(term.charAt(5, 3), 0xB0);

    TWindow* other = open(rect(2, 2, 22, 8));
    TWindow* w = open(rect(4, 4, 24, 10));
    term.command(cmClose, other); // addressed to another window: w stays
    term.run(*app);
    EXPECT_EQ(app->deskTop->current, w);
    // Without an addressee the command closes the current window. That other then becomes current
    // also shows that the earlier command left it open.
    term.command(cmClose);
    term.run(*app);
    EXPECT_EQ(app->deskTop->current, other);
}

TEST_F(Windows, WindowCommandsAreEnabledOnlyWhileAWindowIsSelected) {
    const ushort windowCommands[] = {cmZoom, cmClose, cmResize, cmNext, cmPrev};
    for (ushort cmd : windowCommands)
        EXPECT_FALSE(TView::commandEnabled(cmd)) << cmd;
    TWindow* w = open(rect(2, 2, 22, 8));
    for (ushort cmd : windowCommands)
        EXPECT_TRUE(TView::commandEnabled(cmd)) << cmd;
    // Closed by a direct call with no run after it, so the commands must be disabled by the time
    // close returns.
    w->close();
    for (ushort cmd : windowCommands)
        EXPECT_FALSE(TView::commandEnabled(cmd)) << cmd;
}

TEST_F(Windows, NextPrevAndAltNumberSelectWindows) {
    TWindow* a = open(rect(0, 0, 20, 6), "A", 1);
    TWindow* b = open(rect(2, 2, 22, 8), "B", 2);
    TWindow* c = open(rect(4, 4, 24, 10), "C", 3);
    // Front to back the windows are c, b, a. Alt-1 makes that a, c, b; cmPrev c, b, a; cmNext a,
    // c, b; and Alt-2 brings b to the front.
    term.key(kbAlt1);
    term.run(*app);
    EXPECT_EQ(app->deskTop->current, a);
    EXPECT_EQ(app->deskTop->first(), a);
    term.command(cmPrev); // a goes to the back: c comes next
    term.run(*app);
    EXPECT_EQ(app->deskTop->current, c);
    term.command(cmNext); // the backmost window comes to the front
    term.run(*app);
    EXPECT_EQ(app->deskTop->current, a);
    term.key(kbAlt2);
    term.run(*app);
    EXPECT_EQ(app->deskTop->current, b);
    EXPECT_TRUE(b->getState(sfActive));
    EXPECT_FALSE(a->getState(sfActive));
}

// Without gfGrowRel, a flagged edge shifts by the owner's growth: gfGrowAll takes (10, 2) to (30,
// 8). With it, edges scale by new size over old, here 1.5, so 10 becomes 15 and 6 becomes 9.
TEST_F(Windows, GrowModesFollowTheOwner) {
    struct Case {
        uchar growMode;
        TRect expected;
    };
    // A 40x12 owner grows by 20x6 to 60x18; the child starts at (10, 2)-(20, 6).
    const Case cases[] = {
        {0, rect(10, 2, 20, 6)},
        {gfGrowHiX | gfGrowHiY, rect(10, 2, 40, 12)},
        {gfGrowAll, rect(30, 8, 40, 12)},
        {gfGrowLoX | gfGrowHiX, rect(30, 2, 40, 6)},
        {gfGrowAll | gfGrowRel, rect(15, 3, 30, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.growMode));
        TGroup owner(rect(0, 0, 40, 12));
        auto* v = new TView(rect(10, 2, 20, 6));
        v->growMode = c.growMode;
        owner.insert(v);
        owner.changeBounds(rect(0, 0, 60, 18));
        EXPECT_EQ(v->getBounds(), c.expected);
        owner.shutDown();
    }
}

TEST_F(Windows, ScrollBarOnTheFrameEdgeDrawsInWindowColours) {
    TWindow* w = open(rect(0, 0, 20, 6));
    // The bar runs from row 2 to row 5 between the frame's corners. Its range is never set, and
    // the cells between its arrows show 0xB2.
    w->standardScrollBar(sbVertical);
    EXPECT_EQ(term.charAt(19, 2), 0x1E);
    EXPECT_EQ(term.charAt(19, 3), 0xB2);
    EXPECT_EQ(term.charAt(19, 5), 0x1F);
    EXPECT_EQ(term.attrAt(19, 2), 0x31); // window entry 5 -> application 12
    EXPECT_EQ(term.attrAt(19, 3), 0x31); // window entry 4 -> application 11
}
} // namespace
