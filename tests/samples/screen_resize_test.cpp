// Terminal resizes lose nothing: after any sequence of sizes that ends at the first one the
// screen is the one before, cell for cell. Windows follow the desktop in proportion, from the
// bounds last chosen for them (no smaller than their least size); dialogs keep their size, and
// the ones that would be wholly outside show their title bar. A zoomed window fills the
// desktop at every size, tiled windows keep covering it; Toggle Screen Size does the same.
#include "framework/events/scripted_event_source.h"
#include "framework/program/desktop.h"
#include "framework/views/window.h"
#include "resources/commands.h"
#include "tests/colour/demo_app.h"
#include "tests/support/subviews.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using Cells = std::vector<ushort>;

// The rows where two screens of the given width differ, as text, for a failure message.
std::string differences(const Cells& before, const Cells& after, int width) {
    if (before.size() != after.size()) return "the screens differ in size";
    std::string text;
    for (size_t y = 0; y * size_t(width) < before.size(); ++y) {
        auto row = [&](const Cells& c) {
            std::string s;
            for (int x = 0; x < width; ++x)
                s += char(cellChar(c[y * size_t(width) + size_t(x)]));
            return s;
        };
        auto at = before.begin() + long(y) * width;
        if (!std::equal(at, at + width, after.begin() + long(y) * width)) {
            text += "row " + std::to_string(y) + "\n  was " + row(before) + "\n  now " +
                    row(after) + "\n  first cell that differs: ";
            int x = 0;
            while (before[y * size_t(width) + size_t(x)] == after[y * size_t(width) + size_t(x)])
                ++x;
            char cell[64];
            std::snprintf(cell, sizeof cell, "x %d was %04X now %04X\n", x,
                          before[y * size_t(width) + size_t(x)],
                          after[y * size_t(width) + size_t(x)]);
            text += cell;
        }
    }
    return text;
}

class ScreenResize : public ::testing::Test {
protected:
    ScreenResize() : demo(80, 25, smCO80, -1, std::unique_ptr<TMemoryEventSource>(events)) {}

    TDeskTop* desk() { return TProgram::deskTop; }
    // Hands the queued input to the program, then lets it idle as its event loop would (the
    // status line follows the commands enabled meanwhile).
    void run() {
        term.run(*demo.app);
        demo.app->idle();
        TScreen::flush();
    }

    // Opens the window of command with its top-left corner at (x, y) on the desktop.
    TWindow* open(ushort command, int x, int y) {
        term.command(command);
        run();
        auto* w = static_cast<TWindow*>(desk()->current);
        w->moveTo(x, y);
        return w;
    }
    // The sample dialogs at their own places, and in front of them windows placed so that a
    // 40x12 screen cuts some and leaves others wholly outside.
    void openSamples() {
        for (ushort dialog : {cmGrayDialog, cmBlueDialog, cmCyanDialog}) {
            term.command(dialog);
            run();
        }
        blue = open(cmBlueWindow, 0, 0);
        cyan = open(cmCyanWindow, 44, 2);  // right of a 40-column screen
        gray = open(cmGrayWindow, 4, 14);  // below a 12-row screen
        help = open(cmHelpWindow, 46, 15); // right of it and below it
    }
    void resizeTo(TPoint size) {
        term.output().displaySize = size;
        term.command(cmScreenResized);
    }
    void resizeAndRun(TPoint size) {
        resizeTo(size);
        run();
    }

    TScriptedEventSource* events = new TScriptedEventSource;
    DemoApp demo;
    MemoryTerminal& term = demo.term;
    TWindow *blue = nullptr, *cyan = nullptr, *gray = nullptr, *help = nullptr;
};

struct Sequence {
    const char* name;
    std::vector<TPoint> sizes; // the last one is the first size again
};
const std::vector<Sequence> sequences = {
    {"40x12 and back", {{40, 12}, {80, 25}}},
    {"1x1, 20x8, 200x60 and back", {{1, 1}, {20, 8}, {200, 60}, {80, 25}}},
    {"20x8, 1x1, 79x24, 40x12, 81x26 and back",
     {{20, 8}, {1, 1}, {79, 24}, {40, 12}, {81, 26}, {80, 25}}},
};

struct Modal {
    const char* name;
    ushort command; // 0: none
};
const Modal modals[] = {
    {"no modal dialog", 0}, {"the colour dialog", cmColors}, {"the file dialog", cmLoadConfig}};

TEST_F(ScreenResize, SizesThatEndAtTheFirstLeaveTheScreenAsItWas) {
    openSamples();
    for (const Modal& modal : modals)
        for (const Sequence& sequence : sequences) {
            SCOPED_TRACE(std::string(modal.name) + ", " + sequence.name);
            Cells start;
            TCursor startCursor;
            auto keepStart = [&] {
                start = TScreen::buffer->cells();
                startCursor = TScreen::cursor;
            };
            bool compared = false;
            auto compare = [&] {
                EXPECT_EQ(TScreen::buffer->cells(), start)
                    << differences(start, TScreen::buffer->cells(), TScreen::buffer->width());
                EXPECT_EQ(TScreen::cursor->visible, startCursor.visible);
                if (startCursor.visible) {
                    EXPECT_EQ(TScreen::cursor->pos, startCursor.pos);
                }
                compared = true;
            };
            if (modal.command == 0) {
                keepStart();
                for (TPoint size : sequence.sizes)
                    resizeAndRun(size);
                compare();
            } else {
                // The resizes arrive while the dialog runs modally.
                term.command(modal.command);
                events->steps.push_back([&] {
                    EXPECT_TRUE(desk()->current->getState(sfModal)) << "the dialog runs";
                    keepStart();
                    resizeTo(sequence.sizes[0]);
                });
                for (size_t i = 1; i < sequence.sizes.size(); ++i)
                    events->steps.push_back([&, i] { resizeTo(sequence.sizes[i]); });
                events->steps.push_back([&] {
                    compare();
                    term.key(kbEsc);
                });
                run();
                EXPECT_EQ(desk()->current, help) << "the dialog was closed";
            }
            EXPECT_TRUE(compared);
        }
}

TEST_F(ScreenResize, WhileSmallWindowsShrinkInProportionAndGrowBackToTheirOwnBounds) {
    openSamples();
    std::map<TView*, TRect> own;
    for (TView* v : subviews(desk()))
        if (auto* g = dynamic_cast<TGroup*>(v)) {
            own[g] = g->getBounds();
            for (TView* inner : subviews(g))
                own[inner] = inner->getBounds();
        }
    struct Place {
        TWindow* window;
        TRect at40x12;
    };
    // From a desktop of 80x23 to one of 40x10: half as wide, and as high as a window can be
    // made (6 rows); each title bar stays in sight.
    const Place places[] = {{blue, {0, 0, 17, 6}},
                            {cyan, {22, 1, 39, 7}},
                            {gray, {2, 6, 19, 12}},
                            {help, {23, 7, 40, 13}}};
    resizeAndRun({40, 12});
    for (const Place& p : places) {
        SCOPED_TRACE(p.window->title);
        EXPECT_EQ(p.window->getBounds(), p.at40x12);
        TPoint title = p.window->makeGlobal({0, 0});
        const uchar line = term.charAt(title.x + 1, title.y);
        EXPECT_TRUE(line == 0xCD || line == 0xC4) << "the title bar is in sight: " << int(line);
    }
    resizeAndRun({80, 25});
    for (auto [view, bounds] : own)
        EXPECT_EQ(view->getBounds(), bounds) << "every view back where it was";
}

TEST_F(ScreenResize, AWindowTheUserMovesOrResizesWhileSmallGrowsFromItsNewBounds) {
    openSamples();
    resizeAndRun({40, 12});
    cyan->select(); // shown at (22, 1, 39, 7)
    term.key(kbCtrlF5);
    term.key(kbLeft);
    term.key(kbDown);
    term.key(kbEnter);
    run();
    ASSERT_EQ(cyan->getBounds(), TRect(21, 2, 38, 8));
    blue->select(); // shown at (0, 0, 17, 6)
    term.key(kbCtrlF5);
    term.key(kbLeft, kbLeftShift);
    term.key(kbEnter);
    run();
    ASSERT_EQ(blue->getBounds(), TRect(0, 0, 16, 6));
    resizeAndRun({80, 25});
    EXPECT_EQ(cyan->getBounds(), TRect(42, 5, 76, 18));
    EXPECT_EQ(blue->getBounds(), TRect(0, 0, 32, 14));
    EXPECT_EQ(help->getBounds(), TRect(46, 15, 80, 22)) << "an untouched window goes back";
    resizeAndRun({40, 12});
    EXPECT_EQ(cyan->getBounds(), TRect(21, 2, 38, 8)) << "and small again, as it was moved";
}

TEST_F(ScreenResize, ADialogOpenedWhileSmallShowsItsTitleBarAndKeepsItsPlace) {
    resizeAndRun({20, 8});
    term.command(cmColors);
    TPoint opened;
    events->steps.push_back([&] {
        opened = desk()->current->origin;
        EXPECT_EQ(opened, (TPoint{0, 0})) << "larger than the desktop: at its corner";
        EXPECT_EQ(term.charAt(0, 1), 0xC9) << "the dialog's top-left corner";
        resizeTo({80, 25});
    });
    events->steps.push_back([&] {
        EXPECT_EQ(desk()->current->origin, opened);
        term.key(kbEsc);
    });
    run();
    EXPECT_TRUE(events->steps.empty());
}

// How many of the windows cover each cell of the desktop, row by row ('0'-'9').
std::vector<std::string> coverage(TDeskTop* desk, const std::vector<TWindow*>& windows) {
    std::vector<std::string> rows(size_t(desk->size.y), std::string(size_t(desk->size.x), '0'));
    for (TWindow* w : windows)
        for (int y = std::max(w->origin.y, 0); y < std::min(w->origin.y + w->size.y, desk->size.y);
             ++y)
            for (int x = std::max(w->origin.x, 0);
                 x < std::min(w->origin.x + w->size.x, desk->size.x); ++x)
                ++rows[size_t(y)][size_t(x)];
    return rows;
}

std::vector<std::string> coveredOnce(TPoint size) {
    return std::vector<std::string>(size_t(size.y), std::string(size_t(size.x), '1'));
}

// Tile and Cascade at one size, then smaller ones (a larger terminal keeps the screen at
// 80x25) and back: cascaded windows keep their order (rounding may put two on one row), and
// back at the first size each is as arranged. Covering is checked with Toggle Screen Size.
TEST_F(ScreenResize, ArrangedWindowsFollowTheDesktopAndComeBackAsArranged) {
    openSamples();
    const std::vector<TWindow*> windows = {blue, cyan, gray};
    const std::vector<TPoint> sizes = {{40, 12}, {20, 8}, {79, 24}, {1, 1}, {60, 20}};
    for (TPoint first : {TPoint{80, 25}, TPoint{40, 12}})
        for (ushort arrange : {cmTile, cmCascade}) {
            SCOPED_TRACE(std::string(arrange == cmTile ? "Tile" : "Cascade") + " at " +
                         std::to_string(first.x) + "x" + std::to_string(first.y));
            resizeAndRun(first);
            term.command(arrange);
            run();
            std::map<TWindow*, TRect> arranged;
            for (TWindow* w : windows)
                arranged[w] = w->getBounds();
            for (TPoint size : sizes) {
                SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
                resizeAndRun(size);
                if (arrange != cmCascade) continue;
                for (size_t i = 1; i < windows.size(); ++i) {
                    EXPECT_LE(windows[i - 1]->origin.x, windows[i]->origin.x);
                    EXPECT_LE(windows[i - 1]->origin.y, windows[i]->origin.y);
                }
            }
            resizeAndRun(first);
            for (auto [w, bounds] : arranged)
                EXPECT_EQ(w->getBounds(), bounds) << w->title << ": back as arranged";
        }
}

TEST_F(ScreenResize, AZoomedWindowFillsTheDesktopAtEverySize) {
    openSamples();
    help->select();
    term.key(kbF5);
    run();
    ASSERT_EQ(help->getBounds(), desk()->getExtent());
    for (TPoint size : {TPoint{40, 12}, TPoint{20, 8}, TPoint{79, 24}, TPoint{80, 25}}) {
        resizeAndRun(size);
        EXPECT_EQ(help->getBounds(), desk()->getExtent()) << size.x << "x" << size.y;
    }
    term.key(kbF5);
    run();
    EXPECT_EQ(help->getBounds(), TRect(46, 15, 80, 22)) << "unzoomed to its own bounds";
}

// Toggle Screen Size on a terminal of 50 rows, from either height and back.
class ToggleScreenSize : public ::testing::TestWithParam<ushort> {
protected:
    ToggleScreenSize()
        : demo(80, 50, GetParam(), -1, std::unique_ptr<TMemoryEventSource>(events)) {}

    TDeskTop* desk() { return TProgram::deskTop; }
    void run() {
        demo.term.run(*demo.app);
        demo.app->idle();
        TScreen::flush();
    }
    void command(ushort c) {
        demo.term.command(c);
        run();
    }
    std::vector<TWindow*> openWindows() {
        std::vector<TWindow*> windows;
        for (ushort c : {cmBlueWindow, cmGrayWindow, cmCyanWindow, cmBlueWindow}) {
            command(c);
            windows.push_back(static_cast<TWindow*>(desk()->current));
        }
        return windows;
    }

    TScriptedEventSource* events = new TScriptedEventSource;
    DemoApp demo;
};

TEST_P(ToggleScreenSize, AZoomedWindowFillsTheDesktopBothWays) {
    std::vector<TWindow*> windows = openWindows();
    demo.term.key(kbF5);
    run();
    const TRect first = desk()->getExtent();
    ASSERT_EQ(windows.back()->getBounds(), first);
    command(cmToggleScreen);
    ASSERT_NE(desk()->getExtent(), first) << "the screen changed height";
    EXPECT_EQ(windows.back()->getBounds(), desk()->getExtent());
    EXPECT_EQ(demo.term.charAt(0, desk()->size.y), 0xC8) << "its lower frame is shown";
    command(cmToggleScreen);
    EXPECT_EQ(windows.back()->getBounds(), first);
}

TEST_P(ToggleScreenSize, TiledWindowsKeepCoveringTheDesktopBothWays) {
    std::vector<TWindow*> windows = openWindows();
    command(cmTile);
    ASSERT_EQ(coverage(desk(), windows), coveredOnce(desk()->size));
    std::vector<TRect> tiled;
    for (TWindow* w : windows)
        tiled.push_back(w->getBounds());
    command(cmToggleScreen);
    EXPECT_EQ(coverage(desk(), windows), coveredOnce(desk()->size));
    command(cmToggleScreen);
    for (size_t i = 0; i < windows.size(); ++i)
        EXPECT_EQ(windows[i]->getBounds(), tiled[i]) << windows[i]->title;
}

INSTANTIATE_TEST_SUITE_P(FromEitherHeight, ToggleScreenSize,
                         ::testing::Values(ushort(smCO80), ushort(smCO80 | smFont8x8)),
                         [](const auto& info) {
                             return info.param & smFont8x8 ? std::string("From50Lines")
                                                           : std::string("From25Lines");
                         });

} // namespace
