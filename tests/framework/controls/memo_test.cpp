/*
 * Checks the memo, an editor used as a dialog control: the data record it exchanges with the
 * dialog, its colours, and how the focus moves with Tab and the mouse. The fixture places it
 * before a button, so there is another control to move to, and gives it a buffer of 20 characters.
 * Tests set the text through setData with a record built by recordOf, or type it, and read it back
 * through record() or from the screen.
 */
#include "framework/controls/memo.h"
#include "framework/dialogs/dialog.h"
#include "framework/views/scrollbar.h"
#include "tests/framework/controls/scripted_app.h"
#include <cstring>
#include <string>
#include <vector>

namespace {
// A gray dialog at the desktop's top left (screen row 1): a memo of 10 columns by 3 rows at
// screen (2, 3) with its scroll bars, and a button after it. Identity palette: dialog entry
// d is application entry 31 + d, so the memo draws in 57 (26) and 58 (27).
class MemoTest : public ScriptedAppTest {
protected:
    static constexpr uchar normal = 57;
    static constexpr uchar selected = 58;
    static constexpr int left = 2, top = 3;

    MemoTest() : ScriptedAppTest(true) {
        dialog = new TDialog(TRect(0, 0, 30, 10), "Memo");
        auto* vsb = new TScrollBar(TRect(12, 2, 13, 5));
        auto* hsb = new TScrollBar(TRect(2, 5, 12, 6));
        dialog->insert(vsb);
        dialog->insert(hsb);
        dialog->insert(memo = new TMemo(TRect(2, 2, 12, 5), hsb, vsb, nullptr, 20));
        dialog->insert(button = new TButton(TRect(15, 2, 25, 4), "~O~K", cmOK, bfNormal));
        app.insertWindow(dialog);
        // The button was inserted last, and the tests expect their keys to reach the memo.
        memo->select();
        run();
    }

    std::vector<char> record() {
        // Filled with '?' first, so that bytes getData fails to write do not pass for the zeros it
        // should leave.
        std::vector<char> rec(memo->dataSize(), '?');
        memo->getData(rec.data());
        return rec;
    }
    // Builds the layout setData expects: a ushort length, then the characters with no terminator.
    // The length is copied bytewise because a char buffer need not be aligned for a ushort.
    static std::vector<char> recordOf(const std::string& text) {
        std::vector<char> rec(sizeof(ushort) + text.size());
        ushort length = ushort(text.size());
        std::memcpy(rec.data(), &length, sizeof length);
        std::memcpy(rec.data() + sizeof length, text.data(), text.size());
        return rec;
    }
    static std::string line(int y) { return MemoryTerminal::text(left, top + y, 10); }

    TDialog* dialog;
    TMemo* memo;
    TButton* button;
};

TEST_F(MemoTest, DataRecordIsTheLengthThenTheTextZeroFilled) {
    // Two bytes of length and the whole buffer of 20, however short the text is.
    EXPECT_EQ(memo->dataSize(), 22);
    for (char c : std::string("ab"))
        term.key(ushort(c));
    term.key(kbEnter);
    term.key('c');
    run();
    std::vector<char> rec = record();
    ushort length;
    std::memcpy(&length, rec.data(), sizeof length);
    // Enter is stored as a single '\n', so "ab", the break and "c" make 4, and the remaining 16
    // bytes are zero.
    EXPECT_EQ(length, 4);
    EXPECT_EQ(std::string(rec.data() + 2, 4), "ab\nc");
    EXPECT_EQ(std::string(rec.data() + 6, 16), std::string(16, '\0'));
}

TEST_F(MemoTest, SetDataShowsTheTextWithTheCursorAtItsStart) {
    std::vector<char> rec = recordOf("one\ntwo\nthree\nfour");
    memo->setData(rec.data());
    run();
    EXPECT_EQ(line(0), "one       ");
    EXPECT_EQ(line(2), "three     ");
    EXPECT_EQ(memo->curPtr, 0u);
    EXPECT_EQ(memo->limit.y, 4);
    // Filling the memo from a record does not count as an edit by the user.
    EXPECT_FALSE(memo->modified);
    // The text is 18 characters long with its three breaks, so it fits into the buffer of 20.
    EXPECT_EQ(std::string(record().data() + 2, 18), "one\ntwo\nthree\nfour");
}

TEST_F(MemoTest, SetDataTakesNoMoreThanTheBuffer) {
    std::vector<char> rec = recordOf(std::string(30, 'x'));
    memo->setData(rec.data());
    // The record announces 30 characters, and the memo keeps the 20 it has room for.
    EXPECT_EQ(memo->bufLen, 20u);
    term.key('y');
    run();
    EXPECT_EQ(memo->bufLen, 20u); // full: typing adds nothing
}

TEST_F(MemoTest, DrawsInTheListItemColoursOfTheDialog) {
    std::vector<char> rec = recordOf("abc");
    memo->setData(rec.data());
    term.key(kbRight, kbLeftShift);
    run();
    EXPECT_EQ(MemoryTerminal::attrAt(left, top), selected);
    EXPECT_EQ(MemoryTerminal::attrAt(left + 1, top), normal);
    // This cell is below the text, where the empty area keeps the normal colour.
    EXPECT_EQ(MemoryTerminal::attrAt(left + 5, top + 2), normal);
}

TEST_F(MemoTest, TabMovesTheFocusAndTheCursorGoesWithIt) {
    term.key('a');
    run();
    EXPECT_TRUE(TScreen::cursor->visible);
    EXPECT_EQ(TScreen::cursor->pos, (TPoint{left + 1, top}));
    term.key(kbTab);
    run();
    EXPECT_EQ(dialog->current, button);
    // Still just the "a": Tab moved the focus on instead of inserting a tab, as it does in a plain
    // editor.
    EXPECT_EQ(memo->bufLen, 1u);
    EXPECT_FALSE(TScreen::cursor->visible);
    term.key(kbShiftTab);
    run();
    EXPECT_EQ(dialog->current, memo);
    EXPECT_TRUE(TScreen::cursor->visible);
}

// The first click only focuses the memo; the next one places the cursor.
TEST_F(MemoTest, AClickFocusesTheMemoThenPlacesTheCursor) {
    std::vector<char> rec = recordOf("hello");
    memo->setData(rec.data());
    // Takes the focus away from the memo, so that the next click is the one that focuses it.
    button->select();
    run();
    term.click(left + 3, top);
    run();
    EXPECT_EQ(dialog->current, memo);
    EXPECT_EQ(memo->curPtr, 0u);
    term.click(left + 3, top);
    run();
    // Now that the memo has the focus, the same click in column 3 sets the cursor to offset 3.
    EXPECT_EQ(memo->curPtr, 3u);
    EXPECT_EQ(TScreen::cursor->pos, (TPoint{left + 3, top}));
}
} // namespace
