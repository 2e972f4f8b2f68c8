/*
 * Drives the application's menu bar with scripted keys and mouse actions, then checks screen cells
 * and the commands that reached the application. Input queued on term before run() is handled
 * first; the thenAtIdle steps follow in the order they were added, each looking at the screen and
 * queuing the input for the next. A check that depends on an open menu therefore belongs in a
 * step, while checks after run() see the state once the menu is left. Cells are read by fixed
 * column and row, so the tests depend on the layout and texts of the demo menus.
 */
#include "tests/framework/controls/scripted_app.h"
#include "tests/support/case_names.h"
#include <string>

namespace {
// Application entries of the menu palette: normal 2, shortcut 4, selection 5, selected
// disabled 6, selected shortcut 7; disabled 3.
constexpr uchar appNormal = 2, appDisabled = 3, appShortcut = 4, appSelected = 5;

class MenuBarTest : public ScriptedAppTest {
protected:
    MenuBarTest() : ScriptedAppTest(true) {}

    // The bar is active from the moment it is selected, which may be before a box is open, so this
    // and demoBoxOpen answer different questions.
    bool menuActive() { return TProgram::menuBar->getState(sfSelected); }
    static std::string row(int y) { return MemoryTerminal::row(y); }
    static bool contains(const std::string& s, const std::string& part) {
        return s.find(part) != std::string::npos;
    }
    // The Demo box spans columns 3-32 and rows 1-9.
    static bool demoBoxOpen() { return row(2).substr(3, 30) == blueItemRow; }
    // Two B3 border characters around 28 inner ones make the 30 cells that demoBoxOpen cuts out
    // from column 3. The text has to match the menu item exactly, spaces included.
    static inline const std::string blueItemRow = "\xB3 Insert Blue Window      F2 \xB3";
};

TEST_F(MenuBarTest, F10ThroughTheStatusLineActivatesTheBarWithoutOpeningAMenu) {
    term.key(kbF10);
    thenAtIdle([&] {
        EXPECT_TRUE(menuActive());
        EXPECT_EQ(MemoryTerminal::attrAt(1, 0), appSelected) << "the first title is highlighted";
        EXPECT_EQ(MemoryTerminal::attrAt(5, 0), appShortcut) << "the others are not";
        EXPECT_FALSE(demoBoxOpen());
        // The cell at (3, 1) is where the top left corner of the Demo box would be; B0 is the
        // shaded background character.
        EXPECT_EQ(MemoryTerminal::charAt(3, 1), 0xB0) << "no box below the bar";
        // Right moves the highlight from the first title to Demo, which is why the next step
        // expects the Demo box.
        term.key(kbRight);
        term.key(kbDown); // opens the menu now highlighted
    });
    thenAtIdle([&] {
        EXPECT_TRUE(demoBoxOpen());
        term.key(kbEsc); // closes the box and leaves the bar with it
    });
    run();
    EXPECT_FALSE(menuActive());
    EXPECT_FALSE(demoBoxOpen());
    EXPECT_EQ(MemoryTerminal::attrAt(5, 0), appShortcut) << "nothing highlighted once left";
    EXPECT_TRUE(app.commands.empty());
}

// Esc in a submenu of a box goes back one level, to the box; Esc there leaves the menu.
TEST_F(MenuBarTest, EscInASubmenuGoesBackToItsBoxAndInABoxLeavesTheMenu) {
    term.key(kbAltW);
    thenAtIdle([&] { term.key('a'); });
    thenAtIdle([&] {
        EXPECT_TRUE(contains(row(6), "Other")) << "the Arrange submenu is open";
        term.key(kbEsc);
    });
    thenAtIdle([&] {
        // Row 6 shows whether the submenu is open and row 2 whether its parent box is, so the
        // first Esc must clear the one and leave the other.
        EXPECT_FALSE(contains(row(6), "Other"));
        EXPECT_TRUE(contains(row(2), "Zoom")) << "the Windows box stays open";
        EXPECT_EQ(MemoryTerminal::attrAt(13, 4), appSelected) << "Arrange still current";
        EXPECT_TRUE(menuActive());
        term.key(kbEsc);
    });
    run();
    EXPECT_FALSE(menuActive());
    EXPECT_FALSE(contains(row(2), "Zoom"));
    EXPECT_EQ(MemoryTerminal::attrAt(12, 0), appNormal) << "the title no longer highlighted";
    EXPECT_TRUE(app.commands.empty());
}

TEST_F(MenuBarTest, BoxShowsItemsKeyTextsSeparatorsAndTheSelectionBar) {
    term.key(kbAltD);
    thenAtIdle([&] {
        // Code page 437 line characters: DA and BF are the upper corners, C0 and D9 the lower
        // ones, C3 and B4 the ends of a separator. With 28 C4 characters between them each line
        // fills the 30 columns of the box.
        EXPECT_EQ(row(1).substr(3, 30), "\xDA" + std::string(28, '\xC4') + "\xBF");
        EXPECT_EQ(row(2).substr(3, 30), blueItemRow);
        EXPECT_EQ(row(3).substr(3, 30), "\xB3 Insert Gray Window  Alt+F2 \xB3");
        EXPECT_EQ(row(4).substr(3, 30), "\xC3" + std::string(28, '\xC4') + "\xB4");
        EXPECT_EQ(row(9).substr(3, 30), "\xC0" + std::string(28, '\xC4') + "\xD9");
        EXPECT_EQ(MemoryTerminal::attrAt(4, 2), appSelected) << "the first item is current";
        // Item text starts at column 5 and "Insert " takes seven cells, so column 12 holds the
        // shortcut letter, B in this row and G in the next.
        EXPECT_EQ(MemoryTerminal::attrAt(12, 2), 7) << "its shortcut on the selection bar";
        EXPECT_EQ(MemoryTerminal::attrAt(12, 3), appShortcut);
        EXPECT_EQ(MemoryTerminal::attrAt(5, 3), appNormal);
        // Column 33 is the first one to the right of the box, which ends at 32.
        EXPECT_EQ(MemoryTerminal::attrAt(33, 2), 0x08) << "the box casts a shadow";
        term.key(kbDown);
    });
    thenAtIdle([&] {
        EXPECT_EQ(MemoryTerminal::attrAt(5, 3), appSelected) << "Down moves the bar";
        EXPECT_EQ(MemoryTerminal::attrAt(5, 2), appNormal);
        // The bar is on the second item here, so the first Up only returns to the top and the
        // second one wraps.
        term.key(kbUp);
        term.key(kbUp); // wraps past the top to Quit
        term.key(kbEnter);
    });
    run();
    EXPECT_EQ(app.commands, std::vector<ushort>{}) << "Quit ends the program, it is not seen";
    EXPECT_FALSE(demoBoxOpen());
}

// A letter in an open menu chooses the first item with that shortcut.
struct LetterCase {
    const char* name;
    ushort key;
    ushort expected;
};

// Joins the menu fixture with a parameter; gtest builds a new fixture for each letter, so no open
// menu carries over between cases.
class MenuLetterTest : public MenuBarTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(MenuLetterTest, ChoosesTheFirstItemWithTheLetter) {
    term.key(kbAltD);
    thenAtIdle([&] { term.key(GetParam().key); });
    run();
    EXPECT_EQ(app.commands, std::vector<ushort>{GetParam().expected});
}

// The letters d and D expect the same command, which shows that case does not matter; the last two
// rows try one letter in each case.
INSTANTIATE_TEST_SUITE_P(
    DemoMenu, MenuLetterTest,
    ::testing::Values(LetterCase{"SharedLetterInLowerCase", 'd', cmTestGrayDialog},
                      LetterCase{"SharedLetterInUpperCase", 'D', cmTestGrayDialog},
                      LetterCase{"LetterInLowerCase", 'b', cmTestBlue},
                      LetterCase{"LetterInUpperCase", 'G', cmTestGray}),
    namedByCase);

TEST_F(MenuBarTest, AltSpaceOpensTheMenuTitledWithCharacterF0) {
    term.key(kbAltSpace);
    thenAtIdle([&] {
        EXPECT_TRUE(contains(row(2), "About..."));
        // Enter without an arrow key first chooses the item that is current when the box opens.
        term.key(kbEnter);
    });
    run();
    EXPECT_EQ(app.commands, std::vector<ushort>{cmTestAbout});
}

TEST_F(MenuBarTest, AltLetterInAnOpenMenuSwitchesToThatMenu) {
    term.key(kbAltD);
    thenAtIdle([&] { term.key(kbAltW); });
    thenAtIdle([&] {
        EXPECT_FALSE(demoBoxOpen());
        EXPECT_TRUE(contains(row(2), "Zoom"));
        term.key(kbLeft); // back to Demo, opened
    });
    thenAtIdle([&] {
        EXPECT_TRUE(demoBoxOpen());
        // Choosing by letter proves that Demo takes the input again and is not merely drawn.
        term.key('g');
    });
    run();
    EXPECT_EQ(app.commands, std::vector<ushort>{cmTestGray});
}

TEST_F(MenuBarTest, HotKeysFireWithTheMenuClosedAndOpen) {
    // F2 is handled before any menu is open, F4 with the Demo box open; both commands must arrive,
    // in that order.
    term.key(kbF2);
    term.key(kbAltD);
    thenAtIdle([&] { term.key(kbF4); });
    // Reaching this step is the failure: it would mean that a menu was still waiting for input
    // after F4.
    thenAtIdle([&] { ADD_FAILURE() << "the hot key closes the menu"; });
    run();
    EXPECT_EQ(app.commands, (std::vector<ushort>{cmTestBlue, cmTestGrayDialog}));
    EXPECT_FALSE(menuActive());
    EXPECT_FALSE(demoBoxOpen());
}

TEST_F(MenuBarTest, StatusLineKeysWorkWhileAMenuIsOpen) {
    term.key(kbAltD);
    // F1 is answered by the status line rather than a menu item, yet it still has to close the
    // open menu before its command arrives.
    thenAtIdle([&] { term.key(kbF1); });
    run();
    EXPECT_EQ(app.commands, std::vector<ushort>{cmHelp});
    EXPECT_FALSE(menuActive());
}

TEST_F(MenuBarTest, DisabledItemsFollowTheCommandSet) {
    // Zoom is disabled while no window is open; the bar learns it from idle's broadcast.
    TView::commandSetChanged = True;
    // Called by hand so that the broadcast reaches the bar before the box is opened and drawn.
    app.idle();
    term.key(kbAltW);
    thenAtIdle([&] {
        EXPECT_EQ(MemoryTerminal::attrAt(12, 2), appSelected + 1) << "current and disabled";
        EXPECT_EQ(MemoryTerminal::attrAt(12, 3), appNormal) << "Tile is enabled";
        // None of the three keys before Down may close the box or produce a command. Down then
        // moves the bar to Tile, so the next step sees Zoom in the plain disabled colour.
        term.key('z');
        term.key(kbEnter);
        term.key(kbF5);
        term.key(kbDown);
    });
    thenAtIdle([&] {
        EXPECT_TRUE(contains(row(2), "Zoom")) << "a disabled item does not close the menu";
        EXPECT_EQ(MemoryTerminal::attrAt(12, 2), appDisabled);
        term.key(kbEsc);
        term.key(kbEsc);
    });
    run();
    EXPECT_TRUE(app.commands.empty());

    // The same application runs a second time, so the bar still remembers Tile as the current
    // item. The command list was empty up to here and afterwards holds only what this run chose.
    TView::enableCommand(cmZoom);
    app.idle();
    term.key(kbAltW);
    thenAtIdle([&] {
        EXPECT_EQ(MemoryTerminal::attrAt(12, 2), appNormal) << "Tile was the last current";
        EXPECT_EQ(MemoryTerminal::attrAt(12, 3), appSelected);
        term.key('z');
    });
    run();
    EXPECT_EQ(app.commands, std::vector<ushort>{cmZoom});
}

TEST_F(MenuBarTest, ClickOnATitleOpensItsBoxAndAClickOnAnItemChoosesIt) {
    term.click(6, 0);
    thenAtIdle([&] {
        EXPECT_TRUE(demoBoxOpen()) << "the box stays open after the click";
        // Row 3 is the second item, Insert Gray Window. The release that ended the first click was
        // on the title and must not have chosen or closed anything.
        term.click(10, 3);
    });
    run();
    EXPECT_EQ(app.commands, std::vector<ushort>{cmTestGray});
    EXPECT_FALSE(menuActive());
}

TEST_F(MenuBarTest, DragAlongTheBarAndDownReleasesOnTheItem) {
    // Press on Windows, drag left onto Demo, down its box to "Insert Gray Dialog Box".
    term.mouseDown(12, 0);
    // With the button held, moving along row 0 switches to the menu under the pointer, and moving
    // down into the box takes the selection bar along.
    term.mouseMove(6, 0);
    term.mouseMove(6, 2);
    term.mouseMove(6, 5);
    thenAtIdle([&] {
        EXPECT_TRUE(demoBoxOpen());
        EXPECT_EQ(MemoryTerminal::attrAt(6, 5), appSelected);
        // The button is still down during the checks above; only this release chooses the item.
        term.mouseUp(6, 5);
    });
    run();
    EXPECT_EQ(app.commands, std::vector<ushort>{cmTestGrayDialog});
}

TEST_F(MenuBarTest, AClickOutsideClosesTheMenusAndDragReleasedOutsideChoosesNothing) {
    term.key(kbAltD);
    thenAtIdle([&] {
        // The cell (60, 15) lies well outside the box, so the click closes the menu. The drag then
        // opens Demo again from its title and lets go at (40, 12), also outside, which has to
        // close it without a command.
        term.click(60, 15);
        term.drag({6, 0}, {40, 12});
    });
    run();
    EXPECT_TRUE(app.commands.empty());
    EXPECT_FALSE(menuActive());
    EXPECT_FALSE(demoBoxOpen());
}
} // namespace
