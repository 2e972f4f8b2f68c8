#include "framework/program/application.h"
#include "framework/program/desktop.h"
#include "framework/views/window.h"
#include "tests/support/filler.h"
#include "tests/support/memory_terminal.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
class Drawing : public ::testing::Test {
protected:
    MemoryTerminal term{30, 10};
    std::unique_ptr<TApplication> app = std::make_unique<TApplication>();

    TWindow* window(const TRect& r, const char* title) {
        auto* w = new TWindow(r, title, wnNoNumber);
        w->flags = 0;
        TRect inner = w->getExtent();
        inner.grow(-1, -1);
        w->insert(new Filler(inner, title[0]));
        app->insertWindow(w);
        return w;
    }
};

TEST_F(Drawing, DesktopShowsThePatternBetweenMenuBarAndStatusLine) {
    app->redraw();
    EXPECT_EQ(term.row(1), std::string(30, '\xB0'));
    EXPECT_EQ(term.row(8), std::string(30, '\xB0'));
    EXPECT_EQ(term.attrAt(0, 1), 0x71); // colour palette entry 1
}

TEST_F(Drawing, AZeroPaletteEntryDrawsBlackOnBlack) {
    auto* black = new Filler(TRect(0, 0, 3, 1), 'x');
    black->options |= ofSelectable;
    app->deskTop->insert(black);
    TPalette& pal = app->getPalette();
    const uchar saved = pal[1];
    pal[1] = 0x00; // desktop background and, through the desktop's palette, the filler
    app->redraw();
    pal[1] = saved;
    EXPECT_EQ(term.text(0, 1, 4), "xxx\xB0");
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(term.attrAt(x, 1), 0x00) << x;
}

TEST_F(Drawing, WindowBehindIsClippedByTheOneInFrontAndItsShadow) {
    TScreen::shadowSize = {2, 1};
    window(TRect(0, 0, 16, 6), "A"); // screen rows 1-6
    window(TRect(4, 2, 20, 7), "B"); // screen rows 3-7, in front and active
    const std::string pattern = "\xB0\xB0\xB0\xB0";
    EXPECT_EQ(term.text(0, 3, 24), "\xB3"
                                   "AAA\xC9\xCD\xCD\xCD\xCD\xCD B \xCD\xCD\xCD\xCD\xCD\xCD\xBB" +
                                       pattern);
    EXPECT_EQ(term.text(0, 4, 24), "\xB3"
                                   "AAA\xBA" +
                                       std::string(14, 'B') + "\xBA" + pattern);
    EXPECT_EQ(term.text(0, 7, 24),
              std::string(4, '\xB0') + "\xC8" + std::string(14, '\xCD') + "\xBC" + pattern);

    // The shadow keeps the characters under it: two columns to the right from B's second row,
    // one row below from two columns in.
    struct Cell {
        int x, y;
        bool shaded;
    };
    for (Cell c : {Cell{20, 3, false}, Cell{20, 4, true}, Cell{21, 7, true}, Cell{22, 4, false},
                   Cell{5, 8, false}, Cell{6, 8, true}, Cell{21, 8, true}, Cell{22, 8, false}}) {
        SCOPED_TRACE(testing::Message() << "cell " << c.x << "," << c.y);
        EXPECT_EQ(term.attrAt(c.x, c.y) == 0x08, c.shaded);
        EXPECT_EQ(term.charAt(c.x, c.y), 0xB0);
    }
}

TEST_F(Drawing, ShadowOfTheFrontWindowDarkensTheWindowBehind) {
    TScreen::shadowSize = {2, 1};
    window(TRect(0, 0, 16, 6), "A"); // screen rows 1-6
    window(TRect(2, 1, 12, 4), "B"); // screen rows 2-4
    EXPECT_EQ(term.charAt(12, 3), 'A');
    EXPECT_EQ(term.attrAt(12, 3), 0x08);
    EXPECT_EQ(term.text(4, 5, 10), std::string(10, 'A'));
    EXPECT_EQ(term.attrAt(4, 5), 0x08);
    EXPECT_EQ(term.attrAt(13, 5), 0x08);
    EXPECT_NE(term.attrAt(3, 5), 0x08);
    EXPECT_NE(term.attrAt(12, 2), 0x08);
    // The shadow of the window behind lies on the background only.
    EXPECT_EQ(term.attrAt(16, 3), 0x08);
    EXPECT_EQ(term.charAt(16, 3), 0xB0);
}

TEST_F(Drawing, NothingIsDrawnWhileTheApplicationIsNotExposed) {
    TScreen::clearScreen();
    app->setState(sfExposed, False);
    window(TRect(0, 0, 16, 6), "A");
    app->redraw();
    EXPECT_EQ(term.row(2), std::string(30, ' '));
    app->setScreenMode(TScreen::screenMode);
    EXPECT_EQ(term.text(1, 2, 3), "AAA");
}

TEST_F(Drawing, WritesAreClippedByEveryOwner) {
    TWindow* w = window(TRect(0, 0, 16, 6), "A");
    auto* inner = static_cast<TView*>(w->first());
    inner->writeStr(10, 0, "0123456789", 1); // runs past the filler and the window
    EXPECT_EQ(term.text(11, 2, 6), "0123\xBA\xB0");
    inner->writeStr(-2, 1, "xyz", 1);
    EXPECT_EQ(term.text(0, 3, 3), "\xBAzA");
}
} // namespace

namespace {
// A window moved by one cell: the views under it write again only what it uncovered and
// where its shadow now falls, not the whole desktop.
TEST_F(Drawing, AMovedWindowRedrawsOnlyTheRegionItLeftAndItsShadow) {
    TScreen::shadowSize = {2, 1};
    TWindow* w = window(TRect(3, 0, 19, 6), "A"); // the smallest window, screen rows 1-6
    app->redraw();
    TScreen::buffer->damage().clear();
    w->moveTo(4, 1);
    int written = 0;
    for (int y = 0; y < TScreen::buffer->damage().rows(); ++y) {
        const TDamage::Span& s = TScreen::buffer->damage().row(y);
        written += std::max(s.end - s.begin, 0);
    }
    // The old and the new place with the shadow: 19 x 8 cells; the desktop has 30 x 8.
    EXPECT_LE(written, 19 * 8);
    EXPECT_EQ(term.text(3, 1, 1), "\xB0") << "the uncovered corner shows the desktop again";
    EXPECT_EQ(term.attrAt(6, 8), TView::shadowAttr) << "the new shadow";
}
} // namespace
