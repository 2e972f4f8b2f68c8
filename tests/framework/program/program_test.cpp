/*
 * Tests the application as a whole: screen modes and palettes, the building of its standard views,
 * event routing, window validation, idle work, suspend, resume and resizing. Many tests queue
 * keys, clicks or commands on a memory terminal, let the application or a dialog consume them,
 * then read back cells, bounds or counters. Much of the state is static, in TProgram, TScreen and
 * TView, so tests that put a TApplication subclass in place of the fixture's application reset
 * that one first. The last test swaps in its own event source to watch how the event loop waits.
 */
#include "framework/dialogs/dialog.h"
#include "framework/menus/menubar.h"
#include "framework/menus/statusline.h"
#include "framework/program/application.h"
#include "framework/program/desktop.h"
#include "framework/views/window.h"
#include "tests/support/memory_terminal.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
class Program : public ::testing::Test {
protected:
    MemoryTerminal term{80, 25};
    std::unique_ptr<TApplication> app = std::make_unique<TApplication>();
};

TEST(ProgramModes, ScreenInitialisationFollowsTheMode) {
    struct Case {
        ushort mode;
        TPoint shadow;
        bool markers;
        short palette;
        int rows;
    };
    // The 8x8 font flag doubles the rows from 25 to 50 and narrows the shadow from two columns to
    // one; the monochrome mode has no shadow and shows markers instead.
    const Case cases[] = {
        {smCO80, {2, 1}, false, apColor, 25},
        {smCO80 | smFont8x8, {1, 1}, false, apColor, 50},
        {smBW80, {2, 1}, false, apBlackWhite, 25},
        {smBW80 | smFont8x8, {1, 1}, false, apBlackWhite, 50},
        {smMono, {0, 0}, true, apMonochrome, 25},
    };
    // With 60 rows the display is taller than the largest mode tested, which has 50.
    MemoryTerminal term{80, 60};
    auto app = std::make_unique<TApplication>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        app->setScreenMode(c.mode);
        EXPECT_EQ(TScreen::shadowSize, c.shadow);
        EXPECT_EQ(bool(TScreen::showMarkers), c.markers);
        EXPECT_EQ(TProgram::appPalette, c.palette);
        EXPECT_EQ(app->size, (TPoint{80, c.rows}));
        // The desktop and the status line follow their grow modes.
        EXPECT_EQ(app->deskTop->getBounds(), TRect(0, 1, 80, c.rows - 1));
        EXPECT_EQ(static_cast<TView*>(app->statusLine)->origin.y, c.rows - 1);
        // Cell (0, 1) is the desktop's top-left corner, just under the menu bar; 0xB0 is the light
        // shade of its background pattern.
        EXPECT_EQ(term.charAt(0, 1), 0xB0);
    }
}

TEST_F(Program, ApplicationPalettesAreTheFrameworksOwn) {
    struct Case {
        ushort mode;
        uchar entry1, entry9, entry135;
    };
    for (Case c : {Case{smCO80, 0x71, 0x1F, 0x1E}, Case{smBW80, 0x70, 0x0F, 0x70},
                   Case{smMono, 0x70, 0x0F, 0x70}}) {
        app->setScreenMode(c.mode);
        const TPalette& p = app->getPalette();
        // Entries are numbered from 1, so 135 is the last one. A fatal check, because the reads
        // below would otherwise go past a shorter palette.
        ASSERT_EQ(p.length(), 135);
        EXPECT_EQ(p[1], c.entry1);
        EXPECT_EQ(p[9], c.entry9);
        EXPECT_EQ(p[135], c.entry135);
    }
    // getPalette follows the current mode, and the loop ended in monochrome.
    app->setScreenMode(smCO80);
    EXPECT_EQ(app->getPalette()[63], 0x00); // entries may be 0
}

TEST_F(Program, WindowPalettesMapIntoTheirGroupOfTheApplicationPalette) {
    struct Probe : TView {
        using TView::TView;
    };
    for (short palette : {wpBlueWindow, wpCyanWindow, wpGrayWindow}) {
        auto* w = new TWindow(TRect(0, 0, 20, 6), "W", wnNoNumber);
        w->palette = palette;
        auto* probe = new Probe(TRect(1, 1, 2, 2));
        w->insert(probe);
        app->insertWindow(w);
        // The window's eight entries lie in a row in the application palette: a palette value of 1
        // and k = 1 to 8 give entries 16 to 23.
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(probe->getColor(ushort(k)), app->getPalette()[7 + 8 * palette + k])
                << "palette " << palette << " colour " << k;
        // A pair maps both halves; a zero high byte stays zero.
        ushort pair = probe->getColor(0x0306);
        // For a palette value of 1 the high byte 3 reads entry 7 + 8 + 3 = 18.
        EXPECT_EQ(pair >> 8, app->getPalette()[7 + 8 * palette + 3]);
        EXPECT_EQ(probe->getColor(0x0006) >> 8, 0);
        // Beyond the window's 8 entries: the error attribute.
        EXPECT_EQ(probe->getColor(9), 0xCF);
        w->close();
    }
}

TEST_F(Program, ConstructionTakesTheScreenAndCreatesDeskTopStatusLineMenuBarInOrder) {
    // The fixture's application has to let go of the screen before another one takes it; the check
    // for a suspended screen below relies on this.
    app.reset();
    // Static, so that the lambdas can reach it without a capture. It outlives the test body, hence
    // the clear before use.
    static std::vector<std::string> order;
    order.clear();
    struct Ordered : TApplication {
        // TProgInit is a virtual base, so the most derived class initialises it, and these three
        // functions are used in place of any that TApplication names.
        Ordered()
            : TProgInit(
                  [](TRect r) {
                      order.push_back("status");
                      return TProgram::initStatusLine(r);
                  },
                  [](TRect r) {
                      order.push_back("menu");
                      return TProgram::initMenuBar(r);
                  },
                  [](TRect r) {
                      order.push_back("desk");
                      EXPECT_FALSE(TScreen::suspended());
                      // The function is handed the whole screen, not the area between the menu bar
                      // and the status line; leaving those rows free is its own task.
                      EXPECT_EQ(r, TRect(0, 0, 80, 25));
                      return TProgram::initDeskTop(r);
                  }) {}
    };
    EXPECT_TRUE(TScreen::suspended());
    Ordered program;
    // The creation order differs from the order of the constructor's arguments, which is status
    // line, menu bar, desktop.
    EXPECT_EQ(order, (std::vector<std::string>{"desk", "status", "menu"}));
    EXPECT_EQ(TProgram::application, &program);
    // Each view is inserted in front of the earlier ones, so the menu bar, made last, is first,
    // and the desktop, made first, is at the back.
    EXPECT_EQ(program.first(), static_cast<TView*>(TProgram::menuBar));
    EXPECT_EQ(program.last, static_cast<TView*>(TProgram::deskTop));
    // Called by hand so that the static pointers can be checked while the program object still
    // exists.
    program.shutDown();
    EXPECT_TRUE(TScreen::suspended());
    EXPECT_EQ(TProgram::deskTop, nullptr);
    EXPECT_EQ(TProgram::statusLine, nullptr);
    EXPECT_EQ(TProgram::menuBar, nullptr);
}

TEST_F(Program, StatusLineSeesKeysAndClicksFirst) {
    // The default status line: "~Alt-X~ Exit" quits, by key and by click, also under a dialog.
    term.key(kbAltX);
    app->run();
    // Row 24 is the status line of a 25-row screen, and column 3 lies within its first item.
    term.click(3, 24);
    app->run();
    // Under a modal dialog the key still becomes the status line's command first.
    struct Recording : TDialog {
        using TDialog::TDialog;
        void handleEvent(TEvent& e) override {
            if (e.what == evCommand && e.message.command == cmQuit) ++quits;
            TDialog::handleEvent(e);
        }
        int quits = 0;
    };
    Recording d(TRect(10, 5, 40, 15), "D");
    term.key(kbAltX);
    // The quit command does not close the dialog by itself; this Esc does, hence cmCancel as the
    // result.
    term.key(kbEsc);
    EXPECT_EQ(app->deskTop->execView(&d), cmCancel);
    EXPECT_EQ(d.quits, 1);
    d.shutDown();
}

TEST_F(Program, ValidViewRefusesInvalidViewsAndLowMemory) {
    struct Tracked : TWindow {
        Tracked(bool ok, bool* gone)
            : TWindow(TRect(0, 0, 20, 6), "T", wnNoNumber), ok(ok), gone(gone) {}
        ~Tracked() override { *gone = true; }
        // Only the cmValid question can fail. Other commands get True, so a window that was
        // accepted can still be closed.
        Boolean valid(ushort command) override { return command == cmValid ? ok : True; }
        bool ok;
        bool* gone;
    };
    struct Counting : TApplication {
        void outOfMemory() override { ++calls; }
        int calls = 0;
    };
    app.reset();
    bool gone = false; // outlives the program, whose windows set it when they go
    Counting program;
    EXPECT_EQ(program.validView(nullptr), nullptr);
    EXPECT_EQ(program.insertWindow(new Tracked(false, &gone)), nullptr);
    // A refused view is destroyed by the call, so the caller must not use or delete it after a
    // null result.
    EXPECT_TRUE(gone);
    // Neither a null view nor an invalid one is reported as a lack of memory.
    EXPECT_EQ(program.calls, 0);

    gone = false;
    TProgram::memoryReserveExhausted = True;
    EXPECT_EQ(program.insertWindow(new Tracked(true, &gone)), nullptr);
    EXPECT_TRUE(gone);
    EXPECT_EQ(program.calls, 1);
    // The flag is static and stays set until cleared; the valid window below would be refused too.
    TProgram::memoryReserveExhausted = False;

    gone = false;
    auto* w = new Tracked(true, &gone);
    EXPECT_EQ(program.insertWindow(w), w);
    EXPECT_EQ(TProgram::deskTop->current, w);
}

TEST_F(Program, IdleBroadcastsCommandSetChangesOnce) {
    struct Listener : TView {
        // Adds broadcasts to the events the view accepts; without this bit the group would not
        // pass them on and heard would stay 0.
        Listener() : TView(TRect(0, 0, 1, 1)) { eventMask |= evBroadcast; }
        void handleEvent(TEvent& e) override {
            if (e.what == evBroadcast && e.message.command == cmCommandSetChanged) ++heard;
        }
        int heard = 0;
    };
    auto* listener = new Listener;
    app->insert(listener);
    app->idle();
    EXPECT_EQ(listener->heard, 0);
    TView::disableCommand(cmQuit);
    TView::disableCommand(cmQuit);
    // The first call sends one broadcast for both disables, the second finds nothing new, so the
    // count stops at 1.
    app->idle();
    app->idle();
    EXPECT_EQ(listener->heard, 1);
    TView::enableCommand(cmQuit);
    app->idle();
    EXPECT_EQ(listener->heard, 2);
}

// The end restores the console's own screen as it was found: the user's earlier output stays.
TEST_F(Program, ShutDownGivesTheDisplayBackUnclearedWhateverClearOnSuspendSays) {
    term.run(*app);
    // The setting under which suspend clears the display; shutting down must ignore it.
    TScreen::clearOnSuspend = True;
    app->shutDown();
    EXPECT_FALSE(term.output().acquired);
    EXPECT_FALSE(term.output().clearedOnRelease);
}

TEST_F(Program, SuspendGivesTheDisplayBackAndResumeRedrawsWhole) {
    term.run(*app);
    app->suspend();
    EXPECT_FALSE(term.output().acquired);
    EXPECT_EQ(term.output().clearedOnRelease, bool(TScreen::clearOnSuspend));
    // Wipes the screen while the display is given away, so the pattern found after resume can only
    // come from a redraw.
    TScreen::clearScreen();
    app->resume();
    EXPECT_TRUE(term.output().acquired);
    EXPECT_EQ(term.charAt(0, 1), 0xB0);
    // Taken after resume, because the whole repaint is due at the next flush and must happen just
    // once there.
    int whole = term.output().wholeRenders;
    TScreen::flush();
    EXPECT_EQ(term.output().wholeRenders, whole + 1);
}

TEST_F(Program, ScreenResizedRefitsToTheDisplay) {
    term.output().displaySize = {60, 20};
    term.command(cmScreenResized);
    term.run(*app);
    EXPECT_EQ(app->size, (TPoint{60, 20}));
    // Of the 20 rows the menu bar and the status line take one each, which leaves 18.
    EXPECT_EQ(app->deskTop->size, (TPoint{60, 18}));
    EXPECT_EQ(TScreen::screenMode, smCO80);
}

// An event source that counts waits, checks the screen was flushed before each, and gives
// Esc at the third.
class CountingSource : public TMemoryEventSource {
public:
    void wait(int) override {
        ++waits;
        // Once false it stays false: a single wait with no render since the one before fails the
        // test. Starting from -1, even a count of 0 renders passes as newer at the first wait.
        flushedBeforeWait = flushedBeforeWait && display && display->renders > rendersAtLastWait;
        if (display) rendersAtLastWait = display->renders;
        if (waits == 3) pushKey(kbEsc);
        // Turns a loop that would never end into a failure.
        if (waits > 10) throw std::runtime_error("still waiting");
    }
    int waits = 0;
    bool flushedBeforeWait = true;
    int rendersAtLastWait = -1;
    TMemoryDisplay* display = nullptr;
};

TEST(IdleTrap, AnEventPutByIdleAndDiscardedByAModalViewDoesNotSpinTheLoop) {
    auto owned = std::make_unique<CountingSource>();
    // Kept before the move, since the terminal takes over ownership of the source. The display
    // pointer is filled in afterwards, when the terminal exists.
    CountingSource* source = owned.get();
    MemoryTerminal term{80, 25, smCO80, std::move(owned)};
    source->display = &term.output();
    struct MenuPutter : TApplication {
        void idle() override {
            TApplication::idle();
            ++idles;
            // Every idle call leaves a new event behind. A loop that took the discarded event for
            // input and called idle again would never get to wait.
            TEvent e = commandEvent(cmMenu); // a dialog in front discards it
            putEvent(e);
        }
        int idles = 0;
    } app;
    ushort result = app.executeDialog(new TDialog(TRect(10, 5, 40, 15), "D"), nullptr);
    EXPECT_EQ(result, cmCancel);
    EXPECT_EQ(source->waits, 3);
    EXPECT_EQ(app.idles, 1); // once before the first wait; no input came until the Esc
    EXPECT_TRUE(source->flushedBeforeWait);
}
} // namespace
