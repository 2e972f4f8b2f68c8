/*
 * Checks a sorted list box in a dialog: what it draws, the record it exchanges, the search as one
 * types, and its streaming. The fixture fills the box with six names and focuses it, so keys reach
 * it once key() has queued them and run the loop. Results are read from the screen, from the box's
 * fields and from the text of the focused item.
 */
#include "framework/controls/listbox.h"
#include "framework/controls/sortedlistbox.h"
#include "framework/core/textutil.h"
#include "framework/dialogs/dialog.h"
#include "framework/streams/memstream.h"
#include "framework/streams/stringcollection.h"
#include "framework/views/scrollbar.h"
#include "tests/framework/controls/scripted_app.h"
#include <string>

namespace {
TStringCollection* names(std::initializer_list<const char*> items) {
    auto* c = new TStringCollection(10, 5);
    // The literals are copied with newStr, so the collection holds strings of its own.
    for (const char* s : items)
        c->insert(newStr(s));
    return c;
}

// A gray dialog with a one-column sorted list box of 20 by 4 cells and its scroll bar.
class ListBoxTest : public ScriptedAppTest {
protected:
    ListBoxTest() : ScriptedAppTest(true) {
        dialog = new TDialog(TRect(0, 0, 40, 12), "Files");
        dialog->insert(bar = new TScrollBar(TRect(22, 2, 23, 6)));
        dialog->insert(box = new TSortedListBox(TRect(2, 2, 22, 6), 1, bar));
        app.insertWindow(dialog);
        box->newList(names({"README", "alpha.cfg", "alpine", "beta.txt", "bravo", "charlie"}));
        box->select();
    }
    // The box still exists here, because the base destructor shuts the application down
    // afterwards, so it can let go of its list first.
    ~ListBoxTest() override { box->newList(nullptr); }
    std::string row(int y) {
        TPoint p = box->makeGlobal({0, y});
        return MemoryTerminal::text(p.x, p.y, 20);
    }
    void key(ushort k) {
        term.key(k);
        run();
    }
    std::string focusedText() {
        char s[64];
        box->getText(s, box->focused, sizeof s);
        return s;
    }

    TDialog* dialog;
    TScrollBar* bar;
    TSortedListBox* box;
};

TEST_F(ListBoxTest, ShowsTheListAndItsRecordIsTheListAndTheFocus) {
    // One column: its divider falls just outside the view.
    EXPECT_EQ(row(0), " README             ");
    EXPECT_EQ(row(3), " beta.txt           ");
    EXPECT_EQ(box->range, 6);
    // The bar counts positions from 0, so six items end at 5.
    EXPECT_EQ(bar->maxVal, 5);
    TListBoxRec rec{};
    EXPECT_EQ(box->dataSize(), sizeof rec);
    key(kbDown);
    box->getData(&rec);
    // The record holds the pointer to the box's own collection, not a copy of the items.
    EXPECT_EQ(rec.items, box->list());
    EXPECT_EQ(rec.selection, 1);
    TListBoxRec other{names({"x", "y", "z"}), 2};
    box->setData(&other);
    EXPECT_EQ(box->range, 3);
    EXPECT_EQ(focusedText(), "z");
    box->newList(nullptr);
    EXPECT_EQ(box->range, 0);
    // No run() comes in between: the box has to redraw itself when its list goes.
    EXPECT_EQ(row(0), std::string(20, ' '));
}

TEST_F(ListBoxTest, TypingSearchesIncrementally) {
    struct Step {
        ushort key;
        const char* focused;
        // Index of the last matched character. The cursor stands two cells further on: one for the
        // blank before the text, one to get past the match. "alp" gives 2, so column 4. A key that
        // matches nothing, such as 'x' after "alpi", changes neither focus nor position, and '.'
        // jumps to the dot of "alpha.cfg" at index 5.
        int searchPos;
    } steps[] = {
        {'a', "alpha.cfg", 0}, {'l', "alpha.cfg", 1},    {'p', "alpha.cfg", 2},
        {'i', "alpine", 3},    {'x', "alpine", 3},       {kbBack, "alpha.cfg", 2},
        {'.', "alpha.cfg", 5}, {kbBack, "alpha.cfg", 4}, {'c', "alpha.cfg", 4},
    };
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(focusedText(), s.focused) << "key " << s.key;
        EXPECT_EQ(box->cursor.x, s.searchPos + 2) << "the cursor after the match, key " << s.key;
    }
    // Without a new search, 'b' would be added to "alpha" and match nothing.
    key(kbDown);
    key('b');
    EXPECT_EQ(focusedText(), "beta.txt") << "moving the focus starts a new search";
    EXPECT_EQ(box->cursor, (TPoint{2, box->focused - box->topItem})) << "after the match";
}

TEST_F(ListBoxTest, StreamsWithItsList) {
    key(kbDown);
    TMemoryStream s;
    s.writeObject(box);
    s.seekg(0);
    TSortedListBox* copy = nullptr;
    ASSERT_TRUE(s.readObject(copy, ipstream::Accept::newObject));
    ASSERT_NE(copy->list(), nullptr);
    EXPECT_EQ(copy->range, 6);
    EXPECT_EQ(copy->focused, 1);
    char text[32];
    copy->getText(text, 5, sizeof text);
    EXPECT_STREQ(text, "charlie");
    // As in the fixture, the list is let go before its box is destroyed.
    copy->newList(nullptr);
    TObject::destroy(copy);
}
} // namespace
