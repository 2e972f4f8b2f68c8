// Terminal resizes lose nothing: after any sequence of sizes that ends at the first one the
// screen is the one before, cell for cell; while the screen is small, windows and dialogs keep
// the size their user chose, and the ones that would be wholly outside show their title bar.
#include "app/commands.h"
#include "framework/events/scripted_event_source.h"
#include "framework/program/desktop.h"
#include "framework/views/window.h"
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
                start = TScreen::buffer.cells();
                startCursor = TScreen::cursor;
            };
            bool compared = false;
            auto compare = [&] {
                EXPECT_EQ(TScreen::buffer.cells(), start)
                    << differences(start, TScreen::buffer.cells(), TScreen::buffer.width());
                EXPECT_EQ(TScreen::cursor.visible, startCursor.visible);
                if (startCursor.visible) {
                    EXPECT_EQ(TScreen::cursor.pos, startCursor.pos);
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

TEST_F(ScreenResize, WhileSmallWindowsKeepTheirSizeAndTheOnesOutsideShowTheirTitleBar) {
    openSamples();
    std::map<TView*, TRect> chosen;
    for (TView* v : subviews(desk()))
        if (auto* g = dynamic_cast<TGroup*>(v))
            for (TView* inner : subviews(g))
                chosen[inner] = inner->getBounds();
    struct Place {
        TWindow* window;
        TPoint atOwnPlace, at40x12;
    };
    // A 40x12 screen leaves a desktop of 40x10: the cyan and help windows move left until
    // their 34-column title bar fits, the gray and help windows up to its last row.
    const Place places[] = {{blue, {0, 0}, {0, 0}},
                            {cyan, {44, 2}, {6, 2}},
                            {gray, {4, 14}, {4, 9}},
                            {help, {46, 15}, {6, 9}}};
    resizeAndRun({40, 12});
    for (const Place& p : places) {
        SCOPED_TRACE(p.window->title);
        EXPECT_EQ(p.window->origin, p.at40x12);
        EXPECT_EQ(p.window->size.x, 34);
        TPoint title = p.window->makeGlobal({0, 0});
        const uchar line = term.charAt(title.x + 1, title.y);
        EXPECT_TRUE(line == 0xCD || line == 0xC4) << "the title bar is in sight: " << int(line);
    }
    for (auto [view, bounds] : chosen)
        EXPECT_EQ(view->getBounds(), bounds) << "no inner layout changes";
    for (TView* v : subviews(desk()))
        if (auto* w = dynamic_cast<TWindow*>(v)) {
            EXPECT_GE(w->size.x, 34) << w->title << ": nothing is made smaller";
        }
    resizeAndRun({80, 25});
    for (const Place& p : places)
        EXPECT_EQ(p.window->origin, p.atOwnPlace) << p.window->title;
}

TEST_F(ScreenResize, AWindowTheUserMovesOrResizesWhileSmallKeepsItsNewBounds) {
    openSamples();
    resizeAndRun({40, 12});
    cyan->select(); // shown at (6, 2)
    term.key(kbCtrlF5);
    term.key(kbLeft);
    term.key(kbDown);
    term.key(kbEnter);
    run();
    ASSERT_EQ(cyan->getBounds(), TRect(5, 3, 39, 9));
    blue->select();
    term.key(kbCtrlF5);
    term.key(kbLeft, kbLeftShift);
    term.key(kbEnter);
    run();
    ASSERT_EQ(blue->getBounds(), TRect(0, 0, 33, 6));
    resizeAndRun({80, 25});
    EXPECT_EQ(cyan->getBounds(), TRect(5, 3, 39, 9));
    EXPECT_EQ(blue->getBounds(), TRect(0, 0, 33, 6));
    EXPECT_EQ(help->origin, (TPoint{46, 15})) << "an untouched window goes back";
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

TEST_F(ScreenResize, TileAndCascadeWhileSmallArrangeWithinTheSmallDesktop) {
    openSamples();
    for (ushort arrange : {cmTile, cmCascade}) {
        SCOPED_TRACE(arrange == cmTile ? "Tile" : "Cascade");
        resizeAndRun({40, 12});
        term.command(arrange);
        run();
        std::map<TWindow*, TRect> arranged;
        for (TWindow* w : {blue, cyan, gray}) {
            arranged[w] = w->getBounds();
            EXPECT_TRUE(desk()->getExtent().contains(w->origin)) << w->title;
        }
        resizeAndRun({80, 25});
        for (auto [w, bounds] : arranged)
            EXPECT_EQ(w->getBounds(), bounds) << w->title << ": as the user asked";
    }
}

} // namespace
