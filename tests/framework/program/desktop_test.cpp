/*
 * Checks how a desktop lays out its windows: tiling into a grid, cascading with a step per window,
 * which windows take part, and what counts as too little room. The fixture puts an application on
 * an in-memory terminal and opens overlapping windows through it; a test then calls tile or
 * cascade and compares bounds. The last test drives a desktop of its own, to count its error
 * calls.
 */
#include "framework/program/application.h"
#include "framework/program/desktop.h"
#include "framework/views/window.h"
#include "tests/support/memory_terminal.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
// 80x25 screen: the desktop is 80x23.
class Arranging : public ::testing::Test {
protected:
    // Declared before app, so the terminal is there when the application is built and is destroyed
    // after it.
    MemoryTerminal term{80, 25};
    std::unique_ptr<TApplication> app = std::make_unique<TApplication>();

    // Opens n tileable windows; the result is in insertion order (the last is in front).
    std::vector<TWindow*> openTileable(int n) {
        std::vector<TWindow*> windows;
        for (int i = 0; i < n; ++i) {
            auto* w = new TWindow(TRect(i, i, i + 20, i + 8), "W", wnNoNumber);
            w->options |= ofTileable;
            windows.push_back(app->insertWindow(w));
        }
        return windows;
    }
};

struct TileCase {
    int count;
    std::vector<TRect> expected; // in insertion order: the backmost window first
};

TEST_F(Arranging, TileFillsTheRectangleWithANearSquareGrid) {
    // Bounds come from integer division of the 23 rows: two rows cut at 11, giving heights 11 and
    // 12; three cut at 23 / 3 = 7 and 46 / 3 = 15, giving 7, 8 and 8.
    const std::vector<TileCase> cases = {
        {1, {TRect(0, 0, 80, 23)}},
        {2, {TRect(0, 0, 80, 11), TRect(0, 11, 80, 23)}},
        {3, {TRect(0, 0, 80, 7), TRect(0, 7, 80, 15), TRect(0, 15, 80, 23)}},
        {4,
         {TRect(0, 0, 40, 11), TRect(0, 11, 40, 23), TRect(40, 0, 80, 11), TRect(40, 11, 80, 23)}},
        // Five: two columns, the last one with a third row.
        {5,
         {TRect(0, 0, 40, 11), TRect(0, 11, 40, 23), TRect(40, 0, 80, 7), TRect(40, 7, 80, 15),
          TRect(40, 15, 80, 23)}},
        // Six: two columns of three.
        {6,
         {TRect(0, 0, 40, 7), TRect(0, 7, 40, 15), TRect(0, 15, 40, 23), TRect(40, 0, 80, 7),
          TRect(40, 7, 80, 15), TRect(40, 15, 80, 23)}},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<TWindow*> windows = openTileable(c.count);
        app->deskTop->tile(app->deskTop->getExtent());
        for (size_t i = 0; i < windows.size(); ++i)
            EXPECT_EQ(windows[i]->getBounds(), c.expected[i]) << "window " << i;
        // The next case counts on an empty desktop: windows left open would be tiled along with
        // its own.
        for (TWindow* w : windows)
            w->close();
    }
}

TEST_F(Arranging, CascadeStepsEachWindowDownAndRightOfTheOneBehind) {
    std::vector<TWindow*> windows = openTileable(3);
    app->deskTop->cascade(app->deskTop->getExtent());
    EXPECT_EQ(windows[0]->getBounds(), TRect(0, 0, 80, 23));
    EXPECT_EQ(windows[1]->getBounds(), TRect(1, 1, 80, 23));
    EXPECT_EQ(windows[2]->getBounds(), TRect(2, 2, 80, 23));
}

TEST_F(Arranging, OnlyVisibleTileableWindowsTakePart) {
    std::vector<TWindow*> windows = openTileable(2);
    auto* fixed = app->insertWindow(new TWindow(TRect(5, 5, 25, 12), "F", wnNoNumber));
    auto* hidden = app->insertWindow(new TWindow(TRect(6, 6, 26, 13), "H", wnNoNumber));
    // This window has the flag but is hidden, while the other is visible but lacks the flag, so
    // each is left out for one reason alone.
    hidden->options |= ofTileable;
    hidden->hide();
    app->deskTop->tile(app->deskTop->getExtent());
    EXPECT_EQ(windows[0]->getBounds(), TRect(0, 0, 80, 11));
    EXPECT_EQ(windows[1]->getBounds(), TRect(0, 11, 80, 23));
    EXPECT_EQ(fixed->getBounds(), TRect(5, 5, 25, 12));
    EXPECT_EQ(hidden->getBounds(), TRect(6, 6, 26, 13));
}

TEST_F(Arranging, TooSmallARectangleIsATileError) {
    struct CountingDesk : TDeskTop {
        using TDeskTop::TDeskTop;
        void tileError() override { ++errors; }
        int errors = 0;
    };
    CountingDesk desk(TRect(0, 0, 80, 23));
    for (int i = 0; i < 4; ++i) {
        auto* w = new TWindow(TRect(0, 0, 20, 8), "W", wnNoNumber);
        w->options |= ofTileable;
        desk.insert(w);
    }
    desk.tile(TRect(0, 0, 1, 1));
    // The fourth window would start three cells in, which leaves 18 - 3 = 15 columns and 8 - 3 = 5
    // rows.
    desk.cascade(TRect(0, 0, 18, 8)); // 16x6 minimum does not fit three steps in
    EXPECT_EQ(desk.errors, 2);
    desk.shutDown();
}
} // namespace
