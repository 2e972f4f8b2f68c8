// Every way of changing the desktop's current window leaves one window drawn active: the one
// that has the focus.
#include "framework/program/desktop.h"
#include "framework/views/background.h"
#include "framework/views/window.h"
#include "resources/commands.h"
#include "tests/samples/sample_fixture.h"
#include "tests/support/active_frames.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Drives the sample program through a MemoryTerminal: the helpers queue input for the terminal,
// run it to the end, and leave the desktop ready for the checks that follow.
class WindowSelection : public SampleViewTest {
protected:
    MemoryTerminal& term = demo.term;
    TDeskTop* desk() { return TProgram::deskTop; }

    // Opens the window of command at (x, y): the top rows of windows opened one below the
    // other stay in sight.
    void open(ushort command, int x, int y) {
        // The command is only queued here. run delivers it, so that current is the newly opened
        // window by the time moveTo is called on it.
        term.command(command);
        term.run(*demo.app);
        desk()->current->moveTo(x, y);
    }
    // A click on the title row of the backmost window.
    void clickBackWindow() {
        // The background lies behind the windows, so the view just in front of it is the backmost
        // window.
        TView* back = desk()->background->prevView();
        // origin is in the desktop's coordinates while click takes screen coordinates, hence the
        // conversion.
        TPoint p = desk()->makeGlobal(back->origin);
        term.click(p.x + 1, p.y);
    }
};

struct Step {
    std::string name;
    std::function<void(MemoryTerminal&)> input;
};

TEST_F(WindowSelection, EveryPathLeavesExactlyTheFocusedWindowDrawnActive) {
    open(cmBlueWindow, 0, 0);
    open(cmCyanWindow, 4, 3);
    open(cmHelpWindow, 8, 6);
    open(cmGrayWindow, 12, 9);
    open(cmGrayDialog, 16, 12);
    // The steps share one desktop and run in this order, each starting from what the one before
    // left, so moving or removing a step changes what the later ones test.
    const std::vector<Step> steps = {
        {"F6", [](MemoryTerminal& t) { t.key(kbF6); }},
        {"Shift+F6", [](MemoryTerminal& t) { t.key(kbShiftF6); }},
        {"Shift+F6 again", [](MemoryTerminal& t) { t.key(kbShiftF6); }},
        {"a click on the back window", [this](MemoryTerminal&) { clickBackWindow(); }},
        {"Alt+F3 on the front window", [](MemoryTerminal& t) { t.key(kbAltF3); }},
        {"insert", [](MemoryTerminal& t) { t.command(cmBlueWindow); }},
        {"Tile", [](MemoryTerminal& t) { t.command(cmTile); }},
        {"Cascade", [](MemoryTerminal& t) { t.command(cmCascade); }},
        {"the About box closed with Esc",
         [](MemoryTerminal& t) {
             // Both events are queued before run starts, so the Esc is already waiting when the
             // box opens.
             t.command(cmAbout);
             t.key(kbEsc);
         }},
        {"Shift+F6 after the dialog", [](MemoryTerminal& t) { t.key(kbShiftF6); }},
        {"Close all", [](MemoryTerminal& t) { t.command(cmCloseAll); }},
        {"F6 after Close all", [](MemoryTerminal& t) { t.key(kbF6); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.input(term);
        term.run(*demo.app);
        // An ASSERT, since the lines below dereference current. It applies after Close all too.
        ASSERT_NE(desk()->current, nullptr);
        EXPECT_TRUE(desk()->current->getState(sfFocused));
        // Comparing whole lists fails both when a second window is drawn active and when none is.
        EXPECT_EQ(windowsDrawnActive(desk()),
                  std::vector<TWindow*>{static_cast<TWindow*>(desk()->current)});
        int selected = 0;
        for (TView* v = desk()->first(); v; v = v->nextView())
            selected += v->getState(sfSelected);
        EXPECT_EQ(selected, 1);
    }
}

} // namespace
