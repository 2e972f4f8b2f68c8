// View trees drawing into screens of their own: each root's views reach its screen through
// the owner chain, and nothing reaches the program's screen or the other tree's.
#include "framework/screen/screen.h"
#include "framework/views/group.h"
#include "tests/support/filler.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {
std::string row(const TScreenBuffer& screen, int y) {
    std::string s;
    for (int x = 0; x < screen.width(); ++x)
        s += char(cellChar(screen.at(x, y)));
    return s;
}

// A root group owning a screen of width x height, holding a two-cell filler at (1, 0) of the
// group.
struct Tree {
    Tree(int width, int height, TRect bounds, char c) : root(bounds) {
        root.setScreen(std::make_unique<TScreenBuffer>(width, height));
        root.state |= sfVisible | sfExposed;
        root.insert(new Filler(TRect(1, 0, 3, 1), c));
    }
    ~Tree() { root.shutDown(); }
    TGroup root;
};

TEST(OwnScreen, TwoTreesDrawIntoTheirOwnScreens) {
    std::vector<ushort> program = TScreen::buffer->cells();
    Tree a(6, 3, TRect(1, 1, 5, 3), 'a');
    Tree b(8, 2, TRect(0, 0, 8, 2), 'b');
    TScreenBuffer& left = a.root.screen();
    TScreenBuffer& right = b.root.first()->screen(); // reached through the owner
    left.damage().clear();
    right.damage().clear();

    a.root.drawView();
    b.root.drawView();

    EXPECT_EQ(row(left, 0), "      ");
    EXPECT_EQ(row(left, 1), "  aa  ");
    EXPECT_EQ(row(right, 0), " bb     ");
    EXPECT_EQ(cellAttr(left.at(2, 1)), a.root.first()->getColor(1));
    EXPECT_EQ(TScreen::buffer->cells(), program) << "the program's screen stays as it was";
    // Each screen's damage holds what was written there, and nothing else.
    EXPECT_GE(left.damage().row(0).begin, left.damage().row(0).end) << "row 0 is clean";
    EXPECT_EQ(left.damage().row(1).begin, 2);
    EXPECT_EQ(left.damage().row(1).end, 4);
    EXPECT_EQ(right.damage().row(0).begin, 1);
    EXPECT_EQ(right.damage().row(0).end, 3);
    EXPECT_GE(right.damage().row(1).begin, right.damage().row(1).end) << "row 1 is clean";
}

TEST(OwnScreen, TheCursorGoesToTheTreesScreen) {
    Tree t(6, 3, TRect(1, 1, 5, 3), 'c');
    TScreenBuffer& own = t.root.screen();
    TCursor program = TScreen::cursor;
    TView* filler = t.root.first();
    filler->options |= ofSelectable;
    filler->state |= sfFocused;
    t.root.state |= sfFocused;
    filler->setCursor(1, 0);
    filler->showCursor();
    EXPECT_TRUE(own.cursor.visible);
    EXPECT_EQ(own.cursor.pos, (TPoint{3, 1}));
    EXPECT_EQ(TScreen::cursor->visible, program.visible);
    EXPECT_EQ(TScreen::cursor->pos, program.pos);
}
} // namespace
