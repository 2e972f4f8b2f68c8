/*
 * Checks check boxes and radio buttons side by side in one dialog: their drawing, colours, keys,
 * mouse, data records and streaming. Both keep their state in value, but check boxes read it as
 * one bit per item and radio buttons as the index of the chosen item, so the same number means
 * different things to each. The fixture's key() and clickOn() run the application after every
 * input, so the state can be checked straight after them.
 */
#include "framework/controls/checkboxes.h"
#include "framework/controls/radiobuttons.h"
#include "framework/controls/sitem.h"
#include "framework/dialogs/dialog.h"
#include "framework/streams/memstream.h"
#include "tests/framework/controls/scripted_app.h"
#include <string>

namespace {
// Radio buttons with the fifth palette entry for disabled items (dialog entry 31).
class ExtendedRadios : public TRadioButtons {
public:
    using TRadioButtons::TRadioButtons;
    TPalette& getPalette() const override {
        // Static because the function returns a reference. Entry 1 gives 31+16=47, entry 2 gives
        // 48, entries 3 and 4 give 49, and entry 5 gives 31+31=62.
        static TPalette palette("\x10\x11\x12\x12\x1F", 5);
        return palette;
    }
};

// A gray dialog at screen (0, 1): check boxes of two items at dialog (2, 2), radio buttons
// of three items in two rows (so two columns) at (2, 5), and a plain selectable view;
// application entry = 31 + dialog entry.
class ClusterTest : public ScriptedAppTest {
protected:
    ClusterTest() : ScriptedAppTest(true) {
        dialog = new TDialog(TRect(0, 0, 60, 12), "Clusters");
        dialog->insert(
            boxes = new TCheckBoxes(TRect(2, 2, 24, 4),
                                    newSItem("Checkbox #~1~", newSItem("~C~heckbox #2", nullptr))));
        dialog->insert(
            radios = new TRadioButtons(
                TRect(2, 5, 40, 7),
                new TSItem("~R~ed", new TSItem("~G~reen", new TSItem("~B~lue", nullptr)))));
        dialog->insert(plain = new TView(TRect(2, 9, 10, 10)));
        plain->options |= ofSelectable;
        app.insertWindow(dialog);
        // The check boxes begin with the focus and their first item selected, which the colour and
        // Space checks rely on.
        boxes->select();
    }
    static std::string text(TView* v, int y, int width) {
        TPoint p = v->makeGlobal({0, y});
        return MemoryTerminal::text(p.x, p.y, width);
    }
    static uchar attr(TView* v, int x, int y) {
        TPoint p = v->makeGlobal({x, y});
        return MemoryTerminal::attrAt(p.x, p.y);
    }
    // Runs at once, so tests can look at the selection after each single key.
    void key(ushort k) {
        term.key(k);
        run();
    }
    void clickOn(TView* v, int x, int y) {
        TPoint p = v->makeGlobal({x, y});
        term.click(p.x, p.y);
        run();
    }

    TDialog* dialog;
    TCheckBoxes* boxes;
    TRadioButtons* radios;
    TView* plain;
};

TEST_F(ClusterTest, DrawsIconsMarkersAndColumns) {
    // Bits for the boxes: 2 is binary 10, so only the second is checked. For the radio buttons 2
    // is the index of Blue.
    boxes->value = 2;
    radios->value = 2;
    // Writing value directly draws nothing, so the screen needs a redraw before it is read.
    app.redraw();
    EXPECT_EQ(text(boxes, 0, 22), " [ ] Checkbox #1      ");
    EXPECT_EQ(text(boxes, 1, 22), " [X] Checkbox #2      ");
    // Columns as wide as the longest text ("Green") plus 6.
    EXPECT_EQ(text(radios, 0, 24), " ( ) Red    (\x07) Blue    ");
    // With columns 5+6=11 wide, Blue's cell begins at column 11 and its mark sits at 13.
    EXPECT_EQ(text(radios, 1, 24), " ( ) Green              ");
    // The cursor stands on the mark of the selected item, between the brackets.
    EXPECT_EQ(boxes->cursor, (TPoint{2, 0}));
}

// Entries (text, shortcut): normal (1, 3), the selected item of a focused cluster (2, 4).
TEST_F(ClusterTest, ColoursFollowTheFocusAndTheSelection) {
    // Item text starts at column 5, after the brackets, so the shortcut digit of "Checkbox #1" is
    // at 5+10=15.
    struct Cell {
        TView* view;
        int x, y;
        uchar attr;
        const char* what;
    } focused[] = {
        {boxes, 7, 0, 48, "selected item text: entry 2"},
        {boxes, 15, 0, 49, "selected item shortcut: entry 4"},
        {boxes, 7, 1, 47, "other item text: entry 1"},
        {boxes, 5, 1, 49, "other item shortcut: entry 3"},
        {boxes, 20, 0, 48, "the selected colour runs to the end of the row"},
        {radios, 6, 0, 47, "not focused: entry 1"},
        {radios, 5, 0, 49, "not focused shortcut: entry 3"},
    };
    for (const Cell& c : focused)
        EXPECT_EQ(attr(c.view, c.x, c.y), c.attr) << c.what;
    plain->select();
    EXPECT_EQ(attr(boxes, 7, 0), 47) << "a cluster without the focus shows no selected item";
}

TEST_F(ClusterTest, DisabledItemsUseEntryFiveOnlyWhereThePaletteHasIt) {
    // The first argument is a mask with one bit per item: 1 << 1 is Green alone.
    radios->setButtonState(1 << 1, False);
    app.redraw();
    EXPECT_EQ(attr(radios, 6, 1), 47) << "standard palette: drawn as a normal item";
    EXPECT_EQ(attr(radios, 5, 1), 49);
    auto* ext =
        new ExtendedRadios(TRect(30, 2, 50, 4), newSItem("~O~ne", newSItem("~T~wo", nullptr)));
    dialog->insert(ext);
    ext->setButtonState(1 << 1, False);
    app.redraw();
    EXPECT_EQ(attr(ext, 6, 1), 62) << "text: dialog entry 31";
    EXPECT_EQ(attr(ext, 5, 1), 62) << "shortcut: the same entry";
    // Mask 0x3 covers both items. A cluster with nothing enabled must not take the focus, and one
    // enabled item is enough to bring ofSelectable back.
    ext->setButtonState(0x3, False);
    EXPECT_FALSE(ext->options & ofSelectable) << "nothing enabled: not selectable";
    ext->setButtonState(0x1, True);
    EXPECT_TRUE(ext->options & ofSelectable);
}

TEST_F(ClusterTest, KeysMoveTheSelectionAndPress) {
    radios->select();
    radios->setButtonState(1 << 1, False);
    // Each step starts from the state the previous one left, so the order matters. From Red (0),
    // Down passes the disabled Green and lands on Blue (2). Moving the selection of radio buttons
    // also sets value.
    struct Step {
        ushort key;
        short sel;
        ushort value;
        const char* what;
    } steps[] = {
        {kbDown, 2, 2, "skips the disabled item and chooses"},
        {kbDown, 0, 0, "wraps round"},
        {kbUp, 2, 2, "wraps back"},
        {kbLeft, 0, 0, "to the previous column"},
        {kbRight, 2, 2, "to the next column"},
        {kbCtrlE, 0, 0, "WordStar up"},
        {'g', 0, 0, "a disabled item's letter does nothing"},
        {'b', 2, 2, "a letter presses its item"},
        {kbAltR, 0, 0, "and with Alt"},
    };
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(radios->sel, s.sel) << s.what;
        EXPECT_EQ(radios->value, s.value) << s.what;
    }
    boxes->select();
    // The first box goes on (1), Down only moves, and three presses leave the second on (2), which
    // makes 3.
    key(' ');
    key(kbDown);
    key(' ');
    key(' ');
    key(' ');
    EXPECT_EQ(boxes->value, 3) << "Space flips the selected box";
    key(kbAltB);
    EXPECT_TRUE(radios->getState(sfFocused)) << "Alt+letter reaches another cluster";
    EXPECT_EQ(radios->value, 2);
    plain->select();
    // The letter both focuses the boxes and flips the second one, so 3 loses bit 2 and becomes 1.
    key('c');
    EXPECT_EQ(boxes->value, 1) << "a plain letter when the focused view leaves it";
    EXPECT_TRUE(boxes->getState(sfFocused));
}

TEST_F(ClusterTest, MousePressesTheItemReleasedOn) {
    // Column 14 is past the first column's 11 cells, so row 0 there is Blue.
    clickOn(radios, 14, 0);
    EXPECT_EQ(radios->value, 2);
    EXPECT_TRUE(radios->getState(sfFocused));
    clickOn(boxes, 8, 1);
    clickOn(boxes, 8, 0);
    EXPECT_EQ(boxes->value, 3);
    // Pressing on one item and releasing on another must leave both boxes as they were.
    TPoint from = boxes->makeGlobal({8, 0}), to = boxes->makeGlobal({8, 1});
    term.drag(from, to);
    run();
    EXPECT_EQ(boxes->value, 3) << "released on another item: nothing pressed";
    clickOn(radios, 30, 1);
    EXPECT_EQ(radios->value, 2) << "a click beside the items";
}

TEST_F(ClusterTest, DataRecordsAndStreams) {
    EXPECT_EQ(boxes->dataSize(), sizeof(ushort));
    ushort v = 1;
    // The same 1 means Green to the radio buttons and the first box to the check boxes.
    radios->setData(&v);
    EXPECT_EQ(radios->sel, 1) << "radio buttons select the chosen item";
    boxes->setData(&v);
    ushort out = 0;
    boxes->getData(&out);
    EXPECT_EQ(out, 1);
    radios->setButtonState(1 << 2, False);
    TMemoryStream s;
    s.writeObject(radios);
    s.writeObject(boxes);
    // Back to the start; the objects must then be read in the order they were written.
    s.seekg(0);
    TRadioButtons* r = nullptr;
    TCheckBoxes* b = nullptr;
    ASSERT_TRUE(s.readObject(r, ipstream::Accept::newObject));
    ASSERT_TRUE(s.readObject(b, ipstream::Accept::newObject));
    EXPECT_EQ(r->value, 1);
    EXPECT_EQ(r->sel, 1);
    // The disabled item has to survive the stream along with the value.
    EXPECT_FALSE(r->buttonState(2));
    // An assertion, because the lines below index the collection.
    ASSERT_EQ(r->strings->getCount(), 3);
    EXPECT_STREQ(static_cast<const char*>(r->strings->at(0)), "~R~ed") << "order kept";
    EXPECT_STREQ(static_cast<const char*>(r->strings->at(2)), "~B~lue");
    EXPECT_EQ(b->value, 1);
    EXPECT_STREQ(b->streamableName(), "TCheckBoxes");
    // The objects read back belong to no dialog, so the test destroys them itself.
    TObject::destroy(r);
    TObject::destroy(b);
}
} // namespace
