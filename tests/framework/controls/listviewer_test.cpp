/*
 * Tests the list viewer through a small subclass that generates its item texts and counts the
 * calls made to it. The list and its vertical scroll bar work on each other: a new focus sets the
 * bar's value, and a change of the bar moves the focus, which must not start the round again.
 * Choosing an item goes out as a broadcast, which a second helper view collects in the fixture's
 * vector. Most input is queued and handled by run(), whereas direct calls such as setRange() or
 * setValue() take effect at once.
 */
#include "framework/controls/listviewer.h"
#include "framework/dialogs/dialog.h"
#include "framework/streams/memstream.h"
#include "framework/views/scrollbar.h"
#include "framework/views/window.h"
#include "tests/framework/controls/scripted_app.h"
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {
// A list of "item0", "item1" ... that records the focused item each time it reads the next
// event of a drag, that is once it is done with the one before.
class NumberList : public TListViewer {
public:
    NumberList(const TRect& r, ushort cols, TScrollBar* h, TScrollBar* v)
        : TListViewer(r, cols, h, v) {}
    void getText(char* dest, short item, short maxLen) override {
        std::string s = "item" + std::to_string(item);
        // strncpy() writes no terminator when the text fills the space, so the last byte is set
        // separately; maxLen must be at least 1.
        std::strncpy(dest, s.c_str(), maxLen - 1);
        dest[maxLen - 1] = '\0';
    }
    void getEvent(TEvent& event) override {
        // Noted before the read, so the value shows the result of the previous event and not of
        // the one about to be fetched.
        focusedBeforeEachRead.push_back(focused);
        TListViewer::getEvent(event);
    }
    void draw() override {
        // Counted here and passed on, so the list behaves as usual while the test sees each draw.
        ++draws;
        TListViewer::draw();
    }
    void focusItem(short item) override {
        // The override is reached from inside the viewer too, so a focus change caused by the
        // scroll bar is counted like one caused by a key.
        ++focusings;
        TListViewer::focusItem(item);
    }
    std::vector<short> focusedBeforeEachRead;
    int draws = 0, focusings = 0;
};

// Picks up the selections broadcast by the list.
class Recorder : public TView {
public:
    explicit Recorder(std::vector<void*>& log) : TView(TRect(0, 0, 0, 0)), log(log) {
        // Without this bit in the mask the broadcasts would not reach the view.
        eventMask |= evBroadcast;
    }
    void handleEvent(TEvent& e) override {
        if (e.what == evBroadcast && e.message.command == cmListItemSelected)
            log.push_back(e.message.infoPtr);
    }
    std::vector<void*>& log;
};

// A gray dialog at screen (0, 1) holding a 2-column list of 21 cells by 4 rows at
// dialog (2, 2) with a vertical scroll bar; application entry = 31 + dialog entry.
class ListViewerTest : public ScriptedAppTest {
protected:
    ListViewerTest() : ScriptedAppTest(true) {
        dialog = new TDialog(TRect(0, 0, 40, 12), "Lists");
        // The bar has to exist before the list, whose constructor takes a pointer to it.
        bar = new TScrollBar(TRect(23, 2, 24, 6));
        dialog->insert(bar);
        list = new NumberList(TRect(2, 2, 23, 6), 2, nullptr, bar);
        dialog->insert(list);
        dialog->insert(other = new TView(TRect(2, 8, 10, 9)));
        other->options |= ofSelectable;
        dialog->insert(new Recorder(chosen));
        app.insertWindow(dialog);
        // With 4 rows in 2 columns, 8 of the 10 items are visible, so the last two need scrolling.
        list->setRange(10);
        list->select();
        app.redraw();
    }
    // Screen position of the list's local cell.
    TPoint at(int x, int y) { return list->makeGlobal({x, y}); }
    std::string line(int y) { return MemoryTerminal::text(at(0, y).x, at(0, y).y, 21); }
    uchar attr(int x, int y) { return MemoryTerminal::attrAt(at(x, y).x, at(x, y).y); }
    void key(ushort k) {
        term.key(k);
        run();
    }

    TDialog* dialog;
    TScrollBar* bar;
    NumberList* list;
    TView* other;
    std::vector<void*> chosen;
};

// Columns are size.x / numCols + 1 = 11 cells wide, the divider in each one's last cell;
// items run down the first column, then the second.
TEST_F(ListViewerTest, DrawsItemsDownThenAcrossWithTheDivider) {
    // Four rows make a column, so item4 starts the second one.
    EXPECT_EQ(line(0), " item0    \xB3 item4    ");
    EXPECT_EQ(line(3), " item3    \xB3 item7    ");
    // Less the base of 31, the values 57 to 60 are dialog entries 26 to 29. The list's entries 1
    // and 2 both lead to 26, which is why a plain item looks the same in either state.
    struct Cell {
        int x, y;
        uchar selectedAttr, unselectedAttr;
        const char* what;
    } cells[] = {
        {3, 0, 58, 59, "focused item: entry 3 while selected, else entry 4 (selected)"},
        {3, 1, 57, 57, "plain item: entry 1 active, entry 2 inactive"},
        {10, 0, 60, 60, "divider: entry 5"},
        {14, 2, 57, 57, "second column"},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(attr(c.x, c.y), c.selectedAttr) << c.what;
    other->select();
    app.redraw();
    for (const Cell& c : cells)
        EXPECT_EQ(attr(c.x, c.y), c.unselectedAttr) << c.what;
}

TEST_F(ListViewerTest, EmptyListShowsBlankColumnsAndTheDivider) {
    list->setRange(0);
    app.redraw();
    EXPECT_EQ(line(0), std::string(10, ' ') + "\xB3" + std::string(10, ' '));
    EXPECT_EQ(attr(3, 0), 57) << "nothing is focused in an empty list";
    key(kbDown);
    // Down has nowhere to go with a range of 0, and the focus must not move to an item that does
    // not exist.
    EXPECT_EQ(list->focused, 0);
}

TEST_F(ListViewerTest, KeysMoveTheFocusWithinTheRange) {
    // Left and right move by a column of 4 items, the page keys by 8, Home and End to the first
    // and last visible item, and with Ctrl the page keys go to the ends of the list. Scrolling is
    // by whole columns: going from 7 to 8 makes topItem 4.
    struct Case {
        short from;
        ushort key;
        short focused, topItem;
    } cases[] = {
        {0, kbDown, 1, 0},  {0, kbUp, 0, 0},   {1, kbRight, 5, 0},    {5, kbLeft, 1, 0},
        {7, kbDown, 8, 4},  {8, kbUp, 7, 4},   {0, kbPgDn, 8, 4},     {9, kbPgUp, 1, 0},
        {2, kbEnd, 7, 0},   {6, kbHome, 0, 0}, {0, kbCtrlPgDn, 9, 4}, {9, kbCtrlPgUp, 0, 0},
        {0, kbCtrlX, 1, 0}, {9, kbDown, 9, 4},
    };
    for (const Case& c : cases) {
        // Going to item 0 first brings topItem back to 0. Item 6 is visible with topItem 4 as
        // well, and left like that Home would lead to 4 instead of 0.
        list->focusItemNum(0);
        list->focusItemNum(c.from);
        key(c.key);
        EXPECT_EQ(list->focused, c.focused) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(list->topItem, c.topItem) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(bar->value, c.focused) << "the scroll bar follows";
    }
    EXPECT_EQ(line(0), " item4    \xB3 item8    ") << "scrolled by a column";
}

// Its scroll bar follows the focus and tells the list of the change: the list must not take
// that for a new focus (whoever listens to it would hear of the item twice) nor draw again.
TEST_F(ListViewerTest, EachFocusChangeFocusesAndDrawsOnce) {
    // The cases build on one another: Down goes from 0 to 1, End to 7, Home to 0, and the second
    // Home stays there. Their order therefore matters.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"Down", [&] { key(kbDown); }},
        {"End", [&] { key(kbEnd); }},
        {"Home, the bar not moving", [&] { key(kbHome); }},
        {"Home again, nothing moving", [&] { key(kbHome); }},
        {"the bar moved", [&] { bar->setValue(5); }},
    };
    for (const auto& c : cases) {
        // Reset for each case, so that neither the setup nor the case before is counted.
        list->draws = list->focusings = 0;
        c.change();
        EXPECT_EQ(list->focusings, 1) << c.what;
        EXPECT_EQ(list->draws, 1) << c.what;
    }
}

TEST_F(ListViewerTest, ScrollBarMovesTheFocusAndAClickOnItSelectsTheList) {
    other->select();
    // The bar is 4 cells high, so cell 3 is its lower end.
    TPoint down = bar->makeGlobal({0, 3});
    term.click(down.x, down.y);
    run();
    EXPECT_TRUE(list->getState(sfSelected));
    EXPECT_EQ(list->focused, 4) << "one column down";
    // The bar tells the list directly, so no run() is needed before the checks.
    bar->setValue(9);
    EXPECT_EQ(list->focused, 9);
    EXPECT_EQ(list->topItem, 4);
}

TEST_F(ListViewerTest, MouseFocusesAndDoubleClickOrSpaceChooses) {
    // Columns are 11 cells wide, so x = 13 is in the second one: 1 * 4 + 2 = item 6.
    term.click(at(13, 2).x, at(13, 2).y);
    run();
    EXPECT_EQ(list->focused, 6);
    // A single click moves the focus but chooses nothing.
    EXPECT_TRUE(chosen.empty());
    term.click(at(2, 1).x, at(2, 1).y, true);
    run();
    EXPECT_EQ(list->focused, 1);
    // The broadcast carries the list itself as its sender, not the item.
    EXPECT_EQ(chosen, std::vector<void*>{list});
    key(' ');
    EXPECT_EQ(chosen.size(), 2u);
    term.drag(at(2, 0), at(12, 3));
    run();
    EXPECT_EQ(list->focused, 7) << "the focus follows a drag";
    term.click(at(13, 3).x, at(13, 3).y, true);
    run();
    list->setRange(5);
    // The same cell stood for item 7 a moment ago; with 5 items left it is empty.
    term.click(at(13, 3).x, at(13, 3).y, true);
    run();
    EXPECT_EQ(list->focused, 4) << "past the end the last item is focused";
    EXPECT_EQ(chosen.size(), 3u) << "but a double click past the end chooses nothing";
}

// After each event of a drag the focus is on the item that event points at: held outside the
// list, the repeats step a column to the right, or to the end of the column below.
TEST_F(ListViewerTest, TheFocusFollowsEachEventOfADrag) {
    // The focus expected once the event is handled. A move outside the list changes nothing, but a
    // repeat does: below, it goes from 4 to 7, the end of that column; to the right, from 7 to 11,
    // which scrolls topItem to 4. The first cell is then item 4, where the last move ends.
    struct Step {
        ushort what;
        int x, y;
        short focused;
    } steps[] = {
        {evMouseDown, 2, 1, 1},   {evMouseMove, 2, 2, 2},   {evMouseMove, 13, 2, 6},
        {evMouseMove, 13, 0, 4},  {evMouseMove, 13, 9, 4},  {evMouseAuto, 13, 9, 7},
        {evMouseAuto, 30, 1, 11}, {evMouseMove, 30, 1, 11}, {evMouseMove, 2, 0, 4},
        {evMouseUp, 2, 0, 4},
    };
    // The default 10 items would stop the step to item 11.
    list->setRange(20);
    std::vector<short> expected;
    for (const Step& s : steps) {
        const TPoint p = at(s.x, s.y);
        if (s.what == evMouseDown) term.mouseDown(p.x, p.y);
        if (s.what == evMouseMove) term.mouseMove(p.x, p.y);
        if (s.what == evMouseAuto) term.mouseAuto(p.x, p.y);
        if (s.what == evMouseUp) term.mouseUp(p.x, p.y);
        // The list reads no further event after the button is released, so that step leaves no
        // record.
        if (s.what != evMouseUp) expected.push_back(s.focused);
    }
    run();
    EXPECT_EQ(list->focusedBeforeEachRead, expected);
    EXPECT_EQ(list->focused, 4);
    EXPECT_EQ(list->topItem, 4);
}

TEST_F(ListViewerTest, HorizontalScrollBarShiftsTheText) {
    auto* h = new TScrollBar(TRect(2, 6, 23, 7));
    dialog->insert(h);
    auto* wide = new NumberList(TRect(2, 2, 23, 6), 2, h, nullptr);
    dialog->insert(wide);
    // The value 2 is the number of characters skipped: "item0" is shown as "em0", still after the
    // leading blank. Three items do not fill the first column, so the second stays empty.
    h->setParams(2, 0, 5, 1, 1);
    wide->setRange(3);
    wide->select();
    app.redraw();
    TPoint p = wide->makeGlobal({0, 0});
    EXPECT_EQ(MemoryTerminal::text(p.x, p.y, 21), " em0      \xB3          ");
}

TEST_F(ListViewerTest, ScrollBarsShowOnlyWhileTheDialogIsActive) {
    EXPECT_TRUE(bar->getState(sfVisible));
    auto* front = new TWindow(TRect(50, 5, 70, 10), "Front", wnNoNumber);
    // The new window becomes the active one, and the dialog behind it hides its bar; destroying
    // the window makes the dialog active again.
    app.insertWindow(front);
    EXPECT_FALSE(bar->getState(sfVisible));
    TObject::destroy(front);
    EXPECT_TRUE(bar->getState(sfVisible));
}

TEST_F(ListViewerTest, StreamsWithItsScrollBarAsAPeer) {
    // Item 8 is beyond the first 8 items, so topItem becomes 4 and the copy has a scrolled
    // position to restore.
    list->focusItemNum(8);
    TMemoryStream s;
    s.writeObject(dialog);
    s.seekg(0);
    TDialog* copy = nullptr;
    ASSERT_TRUE(s.readObject(copy, ipstream::Accept::newObject));
    TListViewer* l = nullptr;
    TScrollBar* b = nullptr;
    // The views are linked in a ring, so reaching first() again ends the loop.
    for (TView* v = copy->first(); v; v = v->next == copy->first() ? nullptr : v->next) {
        if (!l) l = dynamic_cast<TListViewer*>(v);
        if (!b) b = dynamic_cast<TScrollBar*>(v);
    }
    ASSERT_NE(l, nullptr);
    // The pointer has to lead to the bar read with the copied dialog, not to the original's; the
    // bar that was null stays null.
    EXPECT_EQ(l->vScrollBar, b);
    EXPECT_EQ(l->hScrollBar, nullptr);
    EXPECT_EQ(l->numCols, 2);
    EXPECT_EQ(l->focused, 8);
    EXPECT_EQ(l->topItem, 4);
    EXPECT_EQ(l->range, 10);
    TObject::destroy(copy);
}
} // namespace
