/*
 * Checks how the status line draws its items and turns keys and clicks into commands. Input is
 * queued on term, steps given to thenAtIdle look at the screen between events, and run() plays
 * both before app.commands is compared. Tests that change the command set or the focused view call
 * app.idle() before reading the line, so that it is drawn anew.
 */
#include "framework/views/window.h"
#include "tests/framework/controls/scripted_app.h"

namespace {
// Status line colours through the identity application palette.
constexpr uchar appNormal = 2, appDisabled = 3, appShortcut = 4, appSelected = 5;
constexpr int lastRow = 24;

class StatusLineTest : public ScriptedAppTest {
protected:
    StatusLineTest() : ScriptedAppTest(true) {}
    static std::string line() { return MemoryTerminal::row(lastRow); }
};

TEST_F(StatusLineTest, ShowsTheItemsWithTextAndHighlightsTheirKeys) {
    // Each item has one space on either side, so Exit fills columns 0-11 and Help 12-20; the
    // columns used by the tests below follow from this.
    EXPECT_EQ(line().substr(0, 22), " Alt+X Exit  F1 Help  ") << "the F10 item takes no room";
    EXPECT_EQ(MemoryTerminal::attrAt(1, lastRow), appShortcut);
    EXPECT_EQ(MemoryTerminal::attrAt(7, lastRow), appNormal);
    EXPECT_EQ(MemoryTerminal::attrAt(13, lastRow), appShortcut);
    EXPECT_EQ(MemoryTerminal::attrAt(40, lastRow), appNormal);
}

TEST_F(StatusLineTest, KeysOfItemsBecomeTheirCommandsAlsoWithoutText) {
    term.key(kbF1);
    term.key(kbF10); // the invisible item: cmMenu, which the menu bar takes
    thenAtIdle([&] {
        EXPECT_TRUE(TProgram::menuBar->getState(sfSelected));
        term.key(kbEsc);
    });
    run();
    EXPECT_EQ(app.commands, std::vector<ushort>{cmHelp});
}

TEST_F(StatusLineTest, AClickSendsTheCommandOfTheItemReleasedOn) {
    term.mouseDown(14, lastRow);
    thenAtIdle([&] {
        EXPECT_EQ(MemoryTerminal::attrAt(16, lastRow), appSelected) << "pressed item shown";
        EXPECT_EQ(MemoryTerminal::attrAt(13, lastRow), 7);
        // Press at 14 and release at 15 differ in column but both lie in Help, so its command is
        // sent once.
        term.mouseUp(15, lastRow);
        term.mouseDown(14, lastRow); // released beside every item: nothing
        term.mouseMove(30, lastRow);
        term.mouseUp(30, lastRow);
    });
    run();
    EXPECT_EQ(app.commands, std::vector<ushort>{cmHelp});
    EXPECT_EQ(MemoryTerminal::attrAt(16, lastRow), appNormal);
}

TEST_F(StatusLineTest, DisabledCommandsShowDisabledAndAreNotSent) {
    TView::disableCommand(cmHelp);
    app.idle(); // the command set changed: the line redraws
    EXPECT_EQ(MemoryTerminal::attrAt(13, lastRow), appDisabled);
    EXPECT_EQ(MemoryTerminal::attrAt(16, lastRow), appDisabled);
    term.click(14, lastRow);
    term.key(kbF1);
    run();
    EXPECT_TRUE(app.commands.empty());
}

TEST_F(StatusLineTest, TheDefinitionFollowsTheHelpContextOfTheFocusedView) {
    auto* window = new TWindow(TRect(5, 3, 40, 15), "Help", wnNoNumber);
    window->helpCtx = 10;
    app.insertWindow(window);
    app.idle();
    EXPECT_EQ(line().substr(0, 12), " F9 Other   ");
    term.key(kbF9);
    term.key(kbF1); // belongs to the other definition now
    run();
    EXPECT_EQ(app.commands, std::vector<ushort>{cmTestOther});

    // With the window gone its help context no longer applies, and idle() must bring the first
    // definition back.
    TObject::destroy(window);
    app.idle();
    EXPECT_EQ(line().substr(0, 12), " Alt+X Exit ");
}
} // namespace
