/*
 * Runs the demo application under a scripted event source and reads the results from the captured
 * frames, the screen buffer and the framework's static state. Commands go straight into
 * handleEvent through sends, or arrive as events while a loop runs. Steps queued with then run
 * when a loop asks for input, so a step that must answer a modal box is queued before the call
 * that opens the box. After start, a request for the About box is waiting in TProgram::pending,
 * and tests that look at pending clear it first.
 */
#include "framework/dialogs/dialog.h"
#include "framework/menus/menubar.h"
#include "framework/menus/statusline.h"
#include "framework/program/desktop.h"
#include "framework/screen/renderer.h"
#include "framework/screen/screen.h"
#include "framework/views/window.h"
#include "resources/commands.h"
#include "tests/app/app_fixture.h"
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// AllColor and AllBlackWhite colour the desktop's background (entry 1) differently.
constexpr uchar colorDesktop = 0x07;
// The high digit is the background and the low one the text colour, so the two values are each
// other's reverse and one blank cell tells which palette drew it.
constexpr uchar blackWhiteDesktop = 0x70;

// Tells whether the application took the command: a handler clears an event it has dealt with,
// which sets what to evNothing. The event passes no queue, and if the command opens a modal box,
// the call returns only after the box has closed.
bool sends(TPaletteDemoApp& app, ushort command) {
    TEvent event = commandEvent(command);
    app.handleEvent(event);
    return event.what == evNothing;
}

// Null when the desktop has no current view or that view is no window. The object-colours dialog
// counts as a window here.
TWindow* frontWindow() {
    return dynamic_cast<TWindow*>(TProgram::deskTop->current);
}

class PaletteDemoApp : public AppTest {
protected:
    // The About box, when the resource file has one, runs on the desktop: Esc closes it.
    void closeAboutBoxIfShown() {
        // The check for a dialog is made when the step runs, not when it is queued. Without an
        // About box the step is used up and sends no key.
        then([this] {
            if (dynamic_cast<TDialog*>(TProgram::deskTop->current)) events->key(kbEsc);
        });
    }
    void clearPending() { TProgram::pending->what = evNothing; }
};

TEST_F(PaletteDemoApp, TheFirstFrameIsAlreadyInTheRequestedPalette) {
    TPaletteDemoApp::requestPalette(1);
    start();
    closeAboutBoxIfShown();
    runToEnd();
    ASSERT_FALSE(display->frames.empty());
    const auto& first = display->frames.front();
    // Cell 80 is the first of row 1, just under the menu bar, and cell 80 * 23 + 79 = 1919 is the
    // last of row 23, just above the status line: two opposite corners of the desktop.
    EXPECT_EQ(cellAttr(first[80 * 1]), blackWhiteDesktop);
    EXPECT_EQ(cellAttr(first[80 * 23 + 79]), blackWhiteDesktop);
    EXPECT_EQ(TProgram::appPalette, 1);
}

TEST_F(PaletteDemoApp, StrayParametersGetErrorBoxesOnTheDrawnScreenThenTheAboutBoxComes) {
    TPaletteDemoApp::requestPalette(1);
    then([this] {
        // The box runs while the application is still being constructed, so the menu bar, desktop
        // and status line checked below must already be drawn by then.
        EXPECT_FALSE(constructed);
        EXPECT_TRUE(screenShows("Invalid command line parameter: foo"));
        EXPECT_TRUE(screenShows("O"));
        EXPECT_EQ(attrAt(0, 1), blackWhiteDesktop);
        EXPECT_NE(row(0).find("Demo"), std::string::npos);
        EXPECT_NE(row(24).find("Alt+X"), std::string::npos);
        events->key(kbEnter);
    });
    then([this] {
        EXPECT_TRUE(screenShows("Invalid command line parameter: bar"));
        EXPECT_FALSE(screenShows("parameter: foo"));
        events->key(kbEnter);
    });
    // The box after foo's names bar, so the two switches between them raise none. An empty step
    // list afterwards shows that both boxes came.
    start({"foo", "/MB", "-Cx.cfg", "bar"});
    EXPECT_TRUE(events->steps.empty());
    EXPECT_EQ(TProgram::pending->what, evCommand);
    EXPECT_EQ(TProgram::pending->message.command, cmAbout);
}

TEST_F(PaletteDemoApp, WithoutParametersTheAboutRequestIsTheFirstEvent) {
    start();
    EXPECT_EQ(display->frames.size(), 0u) << "nothing is shown before the event loop";
    EXPECT_EQ(TProgram::pending->what, evCommand);
    EXPECT_EQ(TProgram::pending->message.command, cmAbout);
}

TEST_F(PaletteDemoApp, EachAboutBoxIsAFreshCopyOfTheResource) {
    // The 46 x 11 box centred on the 80 x 23 desktop.
    const TRect centred(17, 6, 63, 17);
    // Looked up anew in each step, because the box opened by the second request is another object
    // than the first.
    auto shownAbout = [] { return dynamic_cast<TDialog*>(TProgram::deskTop->current); };
    start();
    then([&] {
        ASSERT_NE(shownAbout(), nullptr);
        // The corner is (80 - 46) / 2 = 17 and (23 - 11) / 2 = 6; adding the box's size gives 63
        // and 17.
        EXPECT_EQ(shownAbout()->getBounds(), centred);
        shownAbout()->moveTo(0, 0);
        events->key(kbEsc);
    });
    then([&] {
        EXPECT_EQ(shownAbout(), nullptr) << "closed and gone";
        events->command(cmAbout);
    });
    then([&] {
        ASSERT_NE(shownAbout(), nullptr);
        EXPECT_EQ(shownAbout()->getBounds(), centred) << "the moved box is not shown again";
        events->key(kbEsc);
    });
    runToEnd();
    EXPECT_TRUE(events->steps.empty());
}

TEST_F(PaletteDemoApp, TheDispatchHandlesItsCommandsAndLeavesTheOthers) {
    // Keeps cmDosShell below from picking up the shell of whoever runs the tests.
    unsetenv("SHELL");
    start();
    clearPending();
    testing::internal::CaptureStdout(); // the DOS shell's line
    // No window is open when cmTile, cmCascade and the later cmCloseAll arrive: they are taken
    // even with nothing to arrange or close.
    for (ushort command : std::initializer_list<ushort>{
             cmTile, cmCascade, cmDosShell, cmRepaint, cmChangePalette, cmCloseAll, cmToggleScreen,
             cmBlueWindow, cmGrayWindow, cmCyanWindow, cmHelpWindow})
        EXPECT_TRUE(sends(*app, command)) << "command " << command;
    testing::internal::GetCapturedStdout();
    // The About box runs modally inside the next sends, so the step that closes it has to be
    // queued first.
    closeAboutBoxIfShown();
    EXPECT_TRUE(sends(*app, cmAbout));
    // Commands that no one handles pass untouched: F1 and the object-colours dialog's buttons.
    for (ushort command :
         std::initializer_list<ushort>{cmHelp, cmDefaultButton, cmEnabledButton, cmDisabledButton})
        EXPECT_FALSE(sends(*app, command)) << "command " << command;
}

TEST_F(PaletteDemoApp, SampleCommandsInsertTheirWindows) {
    start();
    struct {
        ushort command;
        const char* title;
    } cases[] = {{cmBlueWindow, "Blue Window"},
                 {cmGrayWindow, "Gray Window"},
                 {cmCyanWindow, "Cyan Window"},
                 {cmHelpWindow, "Help Window"}};
    for (auto& c : cases) {
        sends(*app, c.command);
        ASSERT_NE(frontWindow(), nullptr);
        EXPECT_STREQ(frontWindow()->title, c.title);
    }
    EXPECT_EQ(windowCount(), 4);
}

TEST_F(PaletteDemoApp, IdleEnablesTheWindowCommandsOnlyWhileAWindowIsSelected) {
    start();
    clearPending();
    app->idle();
    for (ushort command : std::initializer_list<ushort>{cmTile, cmCascade, cmCloseAll})
        EXPECT_FALSE(TView::commandEnabled(command)) << command;
    // Visible only because pending was emptied before idle ran.
    EXPECT_EQ(TProgram::pending->message.command, cmMenu) << "the menu bar is activated";

    // Without this the cmMenu request would still be there and the evNothing check below would
    // fail.
    clearPending();
    sends(*app, cmBlueWindow);
    app->idle();
    for (ushort command : std::initializer_list<ushort>{cmTile, cmCascade, cmCloseAll})
        EXPECT_TRUE(TView::commandEnabled(command)) << command;
    EXPECT_EQ(TProgram::pending->what, evNothing);

    sends(*app, cmCloseAll);
    app->idle();
    EXPECT_FALSE(TView::commandEnabled(cmTile));
}

TEST_F(PaletteDemoApp, TheMenuBarIsActiveWhileNoWindowIsOpenAndHotKeysStillWork) {
    start();
    closeAboutBoxIfShown();
    then([this] {
        EXPECT_TRUE(TProgram::menuBar->getState(sfSelected));
        events->key(kbEsc);
    });
    then([this] {
        EXPECT_TRUE(TProgram::menuBar->getState(sfSelected)) << "active again at once";
        events->key(kbF2);
    });
    then([this] {
        EXPECT_FALSE(TProgram::menuBar->getState(sfSelected));
        EXPECT_TRUE(screenShows("Blue Window"));
        events->key(kbAltX);
    });
    // Returns once the Alt+X step has ended the event loop; the empty list then shows that no step
    // was left out.
    app->run();
    EXPECT_TRUE(events->steps.empty());
}

TEST_F(PaletteDemoApp, CloseAllClosesTheVisibleTileableWindowsOnly) {
    start();
    sends(*app, cmHelpWindow);
    TWindow* help = frontWindow();
    sends(*app, cmGrayDialog);
    TWindow* objectColours = frontWindow();
    sends(*app, cmBlueWindow);
    // Taken before hide, as a hidden window need not stay the desktop's current view.
    TWindow* hidden = frontWindow();
    hidden->hide();
    sends(*app, cmGrayWindow);
    sends(*app, cmCyanWindow);
    ASSERT_EQ(windowCount(), 5);
    sends(*app, cmCloseAll);
    // Of the five only the gray and cyan sample windows go: 5 - 2 = 3. The blue one would have
    // gone too, had it not been hidden.
    EXPECT_EQ(windowCount(), 3);
    std::vector<TView*> left;
    for (TView* v = TProgram::deskTop->first(); v; v = v->nextView())
        if (dynamic_cast<TWindow*>(v)) left.push_back(v);
    EXPECT_NE(std::find(left.begin(), left.end(), help), left.end()) << "the help window";
    EXPECT_NE(std::find(left.begin(), left.end(), objectColours), left.end())
        << "the object-colours dialog";
    EXPECT_NE(std::find(left.begin(), left.end(), hidden), left.end()) << "the hidden window";
}

TEST_F(PaletteDemoApp, TileAndCascadeArrangeTheSampleWindowsOnly) {
    start();
    sends(*app, cmHelpWindow);
    TWindow* help = frontWindow();
    const TRect helpBounds = help->getBounds();
    sends(*app, cmBlueDialog);
    TWindow* objectColours = frontWindow();
    const TRect dialogBounds = objectColours->getBounds();
    sends(*app, cmBlueWindow);
    TWindow* blue = frontWindow();
    sends(*app, cmGrayWindow);
    TWindow* gray = frontWindow();

    sends(*app, cmTile);
    // The two sample windows together must fill the desktop exactly. If the help window or the
    // dialog were given a tile, a gap would be left in this union.
    TRect covered = blue->getBounds();
    covered.Union(gray->getBounds());
    EXPECT_EQ(covered, TProgram::deskTop->getExtent());
    EXPECT_EQ(help->getBounds(), helpBounds);
    EXPECT_EQ(objectColours->getBounds(), dialogBounds);

    sends(*app, cmCascade);
    EXPECT_EQ(help->getBounds(), helpBounds);
    EXPECT_EQ(objectColours->getBounds(), dialogBounds);
    EXPECT_NE(blue->getBounds().a, gray->getBounds().a);
}

TEST_F(PaletteDemoApp, ChangePalettesCyclesFromThePaletteInEffectAndRepaintKeepsIt) {
    start();
    sends(*app, cmRepaint);
    EXPECT_EQ(attrAt(0, 1), colorDesktop);
    sends(*app, cmChangePalette);
    EXPECT_EQ(attrAt(0, 1), blackWhiteDesktop) << "redrawn in the next palette";
    // The palettes are numbered 0 to 3. The change above went from 0 to 1, so these four go to 2
    // and 3, wrap to 0 and end at 1.
    for (short expected : {2, 3, 0, 1}) {
        sends(*app, cmChangePalette);
        EXPECT_EQ(TProgram::appPalette, expected);
    }
    // A request made while the program runs is in effect after the next repaint, and the screen
    // mode stays as it was.
    TPaletteDemoApp::requestPalette(3);
    sends(*app, cmRepaint);
    EXPECT_EQ(TProgram::appPalette, 3);
    EXPECT_EQ(TScreen::screenMode, smCO80);
}

TEST_F(PaletteDemoApp, LowMemoryShowsTheOutOfMemoryBoxAndInsertsNothing) {
    start();
    // Set only after start, so that the application itself is built normally and just the new
    // window is refused.
    TProgram::memoryReserveExhausted = True;
    then([this] {
        // The box breaks the text at its width.
        EXPECT_TRUE(screenShows("Not enough memory for this"));
        EXPECT_TRUE(screenShows("operation."));
        EXPECT_TRUE(screenShows("Cancel"));
        events->key(kbEsc);
    });
    sends(*app, cmBlueWindow);
    EXPECT_TRUE(events->steps.empty());
    EXPECT_EQ(windowCount(), 0);
}

// The terminal has 50 rows but the program starts in the 25-line mode, which leaves room to toggle
// to 50 lines and back.
class TallScreen : public PaletteDemoApp {
protected:
    void SetUp() override { setUpTerminal(80, 50, smCO80); }
};

TEST_F(TallScreen, ToggleScreenSizeTwiceReturnsToTheStartingModeWithThePaletteKept) {
    TPaletteDemoApp::requestPalette(3);
    start();
    EXPECT_EQ(TProgram::statusLine->origin.y, 24);
    sends(*app, cmToggleScreen);
    EXPECT_EQ(TScreen::screenMode, smCO80 | smFont8x8);
    EXPECT_EQ(TScreen::buffer->height(), 50);
    // Rows count from 0, so the status line moves to row 49, and the desktop gets the 48 rows
    // between it and the menu bar in row 0.
    EXPECT_EQ(TProgram::statusLine->origin.y, 49);
    EXPECT_EQ(TProgram::deskTop->size.y, 48);
    EXPECT_EQ(TProgram::appPalette, 3);
    sends(*app, cmToggleScreen);
    EXPECT_EQ(TScreen::screenMode, smCO80);
    EXPECT_EQ(TScreen::buffer->height(), 25);
    EXPECT_EQ(TProgram::statusLine->origin.y, 24);
    EXPECT_EQ(TProgram::appPalette, 3);
}

// What reaches the terminal: a palette change at the same size sends only the cells that
// differ from what the terminal shows, as a diff of the two frames would (never a cleared
// screen); Repaint, which repairs a terminal written on from outside, and a new size send the
// whole frame.
TEST_F(TallScreen, APaletteChangeSendsTheCellsThatDifferRepaintAndANewSizeTheWholeFrame) {
    std::string bytes;
    display->bytes = &bytes;
    start();
    // Returns what a single flush sends: the bytes collected before it are dropped first.
    auto frame = [&] {
        bytes.clear();
        TScreen::flush();
        return bytes;
    };
    std::string first = frame();
    EXPECT_NE(first.find("\x1b[2J"), std::string::npos);
    sends(*app, cmRepaint);
    const std::string repainted = frame();
    EXPECT_NE(repainted.find("\x1b[2J"), std::string::npos) << "the whole frame again";
    // A repaint may be at most 16 bytes shorter than the first frame.
    EXPECT_GE(repainted.size() + 16, first.size());
    // Four changes lead through all the palettes and back to the starting one, so the wrap from
    // the last to the first is covered too.
    for (ushort command : {cmChangePalette, cmChangePalette, cmChangePalette, cmChangePalette}) {
        SCOPED_TRACE(TProgram::appPalette);
        // A copy, since the command redraws into the same buffer and the old cells are needed for
        // the reference diff.
        std::vector<ushort> before = TScreen::buffer->cells();
        sends(*app, command);
        std::string sent = frame();
        // The same change as a diff from a renderer that shows the frame before.
        TRenderer reference;
        reference.setTerminalSize(80, 50);
        std::string whole, diff;
        // The first render sends everything and leaves the reference renderer showing the old
        // cells; the second, with false, then yields only what changed.
        reference.render(before.data(), 80, 25, TCursor{}, true, nullptr, whole);
        reference.render(TScreen::buffer->cells().data(), 80, 25, TCursor{}, false, nullptr, diff);
        EXPECT_EQ(sent.find("\x1b[2J"), std::string::npos);
        EXPECT_FALSE(sent.empty());
        EXPECT_LE(sent.size(), diff.size() + 16) << "about the bytes of the diff";
        EXPECT_LT(sent.size(), whole.size());
    }
    sends(*app, cmToggleScreen);
    EXPECT_NE(frame().find("\x1b[2J"), std::string::npos) << "to 50 lines";
    sends(*app, cmToggleScreen);
    EXPECT_NE(frame().find("\x1b[2J"), std::string::npos) << "back to 25";
}

// Here the 50-line mode is already set when the program starts, so the layout must follow the
// screen as found and not assume 25 rows.
class StartedOnTallScreen : public PaletteDemoApp {
protected:
    void SetUp() override { setUpTerminal(80, 50, smCO80 | smFont8x8); }
};

TEST_F(StartedOnTallScreen, TheStatusLineSitsOnTheLastRow) {
    start();
    EXPECT_EQ(TScreen::buffer->height(), 50);
    EXPECT_EQ(TProgram::statusLine->origin.y, 49);
    EXPECT_EQ(TProgram::menuBar->size.x, 80);
    // The lower right corner lies just outside the rectangle, so the desktop covers rows 1 to 48.
    EXPECT_EQ(TProgram::deskTop->getBounds(), TRect(0, 1, 80, 49));
}

} // namespace
