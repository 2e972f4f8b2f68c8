/*
 * Drives one input line in a dialog by scripted keys and mouse events and compares its text,
 * cursor, selection and screen cells with what is expected. The fixture's type() and key() queue
 * input and run the application at once, so the state can be checked right after them. Calls such
 * as setData() act on the line directly and leave its whole text selected, which decides what the
 * next key does. The last test covers the data record and the stream.
 */
#include "framework/controls/inputline.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/input_decoder.h"
#include "framework/streams/memstream.h"
#include "tests/framework/controls/scripted_app.h"
#include <cstring>
#include <string>

namespace {
// A gray dialog at screen (0, 1) with an input line of 12 cells (10 characters between the
// arrow cells) taking at most 10 characters, and a second selectable view; application
// entry = 31 + dialog entry.
class InputLineTest : public ScriptedAppTest {
protected:
    InputLineTest() : ScriptedAppTest(true) {
        dialog = new TDialog(TRect(0, 0, 40, 10), "Input");
        // maxLen counts the terminator: 11 allows 10 characters, as many as fit between the arrow
        // cells.
        dialog->insert(line = new TInputLine(TRect(2, 2, 14, 3), 11));
        dialog->insert(other = new TView(TRect(2, 5, 10, 6)));
        other->options |= ofSelectable;
        app.insertWindow(dialog);
        // Inserting the dialog is followed by an explicit select, so that typed keys reach the
        // line and not the second view.
        line->select();
    }
    void type(const std::string& s) {
        for (char c : s)
            term.key(ushort(uchar(c)));
        run();
    }
    void key(ushort k, ushort shift = 0) {
        term.key(k, shift);
        run();
    }
    // Covers the 12 cells of the line, the two arrow cells included, so a text of ten characters
    // has a blank or an arrow on either side.
    std::string shown() {
        TPoint p = line->makeGlobal({0, 0});
        return MemoryTerminal::text(p.x, p.y, 12);
    }
    uchar attr(int x) {
        TPoint p = line->makeGlobal({x, 0});
        return MemoryTerminal::attrAt(p.x, p.y);
    }
    std::string text() { return line->data; }
    // Relies on selStart not being greater than selEnd; equal values give an empty string.
    std::string selected() { return text().substr(line->selStart, line->selEnd - line->selStart); }

    TDialog* dialog;
    TInputLine* line;
    TView* other;
};

TEST_F(InputLineTest, TakesAtMostMaxLenLessOneCharacters) {
    // The last four characters, "klmn", find no room and are dropped.
    type("abcdefghijklmn");
    EXPECT_EQ(text(), "abcdefghij");
    EXPECT_EQ(line->curPos, 10);
    // The record has the fixed size maxLen, whatever the length of the text.
    EXPECT_EQ(line->dataSize(), 11);
    EXPECT_EQ(shown(), " abcdefghij ");
    key(kbHome);
    type("X");
    EXPECT_EQ(text(), "abcdefghij") << "full: no insertion";
    // Switches to overwriting, which sfCursorIns marks. The refused "X" left the cursor at 0, so
    // the next one replaces the "a".
    key(kbIns);
    type("X");
    EXPECT_EQ(text(), "Xbcdefghij") << "overwrite still works when full";
    EXPECT_TRUE(line->getState(sfCursorIns));
}

// Entries: 1 not focused, 2 focused (both 19), 3 selection (20), 4 arrows (21).
TEST_F(InputLineTest, NonAsciiTypedAtTheTerminalStaysText) {
    // What xterm sends for "café ö" in a UTF-8 locale, decoded as the program decodes it.
    TInputDecoder decoder;
    decoder.feed("caf\xc3\xa9 \xc3\xb6", 0);
    // Feeding may yield several events, so the decoder is drained. The two-byte sequences must
    // each arrive as a single character: six characters in the text, not eight.
    for (TEvent e; decoder.next(e);)
        term.key(e.keyDown.keyCode, e.keyDown.controlKeyState);
    run();
    EXPECT_EQ(text(), "caf\x82 \x94"); // code page 437's é and ö
    EXPECT_EQ(shown(), " caf\x82 \x94     ");
}

TEST_F(InputLineTest, ScrollsWithArrowsAndDrawsWithItsEntries) {
    // Ten characters and the terminator, the 11 bytes of the line's record.
    char data[11] = "0123456789";
    line->setData(data);
    app.redraw();
    EXPECT_EQ(shown(), " 0123456789 ") << "ten characters fit without arrows";
    EXPECT_EQ(attr(3), 51) << "selected on setData";
    key(kbEnd);
    EXPECT_EQ(attr(3), 50);
    key(kbBack);
    type("X");
    EXPECT_EQ(text(), "012345678X");
    line->setState(sfCursorIns, False);
    // With maxLen 30 in the same 12 cells, the text can be longer than the ten characters shown.
    auto* longer = new TInputLine(TRect(2, 3, 14, 4), 30);
    dialog->insert(longer);
    char wide[30] = "abcdefghijklmnopqrstuvwxyz";
    longer->setData(wide);
    longer->select();
    TPoint p = longer->makeGlobal({0, 0});
    // The cursor is after the 26th letter, so the text is scrolled by 16: "q" to "z" are visible,
    // with an arrow for the hidden part on the left. The cursor is then at cell 26 - 16 + 1 = 11.
    EXPECT_EQ(MemoryTerminal::text(p.x, p.y, 12), "\x11qrstuvwxyz ");
    EXPECT_EQ(MemoryTerminal::attrAt(p.x, p.y), 52) << "arrow: entry 4";
    EXPECT_EQ(MemoryTerminal::attrAt(p.x + 3, p.y), 51) << "all selected on focus";
    EXPECT_EQ(longer->cursor, (TPoint{11, 0}));
    term.key(kbHome);
    run();
    // At the start nothing is hidden on the left, and the arrow moves to the right end.
    EXPECT_EQ(MemoryTerminal::text(p.x, p.y, 12), " abcdefghij\x10");
    EXPECT_EQ(MemoryTerminal::attrAt(p.x + 11, p.y), 52);
    EXPECT_EQ(MemoryTerminal::attrAt(p.x + 3, p.y), 50) << "focused, no selection";
    other->select();
    EXPECT_EQ(MemoryTerminal::attrAt(p.x + 3, p.y), 50) << "entry 1 maps to the same";
    EXPECT_EQ(longer->selEnd, 0) << "losing the focus drops the selection";
}

TEST_F(InputLineTest, EditingKeys) {
    // The first four fields are the starting text, the cursor and the key with its shift state;
    // the last three are the text, cursor and selected part expected afterwards.
    struct Case {
        const char* start;
        int cursor;
        ushort key, shift;
        const char* text;
        int curPos;
        const char* selection;
    } cases[] = {
        {"abcd", 2, kbBack, 0, "acd", 1, ""},
        {"abcd", 0, kbBack, 0, "abcd", 0, ""},
        {"abcd", 2, kbDel, 0, "abd", 2, ""},
        {"abcd", 4, kbDel, 0, "abcd", 4, ""},
        {"abcd", 2, kbLeft, 0, "abcd", 1, ""},
        {"abcd", 4, kbRight, 0, "abcd", 4, ""},
        {"abcd", 2, kbHome, 0, "abcd", 0, ""},
        {"abcd", 1, kbEnd, 0, "abcd", 4, ""},
        {"abcd", 1, kbCtrlS, 0, "abcd", 0, ""},
        {"abcd", 1, kbCtrlG, 0, "acd", 1, ""},
        {"abcd", 2, kbCtrlY, 0, "", 0, ""},
        {"abcd", 2, kbLeft, kbShift, "abcd", 1, "b"},
        {"abcd", 1, kbEnd, kbLeftShift, "abcd", 4, "bcd"},
        {"abcd", 2, 'x', 0, "abxcd", 3, ""},
    };
    for (const Case& c : cases) {
        char data[11] = {};
        std::strcpy(data, c.start);
        line->setData(data);
        // setData() selects the whole text, and with that selection Del would remove everything.
        // It is dropped first, and then the cursor is placed.
        line->selectAll(False);
        line->curPos = c.cursor;
        key(c.key, c.shift);
        EXPECT_EQ(text(), c.text) << c.start << " key " << c.key;
        EXPECT_EQ(line->curPos, c.curPos) << c.start << " key " << c.key;
        EXPECT_EQ(selected(), c.selection) << c.start << " key " << c.key;
    }
}

TEST_F(InputLineTest, SelectionIsReplacedOrDeletedAndShiftStretchesIt) {
    char data[11] = "abcdef";
    line->setData(data);
    type("Z");
    EXPECT_EQ(text(), "Z") << "typing replaces the whole text selected on entry";
    line->setData(data);
    // The selection runs from 0 to 6 with the cursor at its end, so shift moves that end: 6, 5, 4,
    // which leaves "abcd".
    key(kbLeft, kbShift);
    key(kbLeft, kbShift);
    EXPECT_EQ(selected(), "abcd") << "from the far end of the selection";
    // Without shift the selection is dropped and the cursor is at 0. Two steps right and one back
    // then select from 0 to 1.
    key(kbHome);
    key(kbRight, kbShift);
    key(kbRight, kbShift);
    key(kbLeft, kbShift);
    EXPECT_EQ(selected(), "a");
    // With a selection Del removes just that, here the "a", and not the character after it as
    // well.
    key(kbDel);
    EXPECT_EQ(text(), "bcdef");
    key(kbTab);
    EXPECT_TRUE(other->getState(sfSelected)) << "Tab is left to the dialog";
}

TEST_F(InputLineTest, MousePlacesSelectsAndSelectsAll) {
    char data[11] = "abcdef";
    line->setData(data);
    TPoint p = line->makeGlobal({0, 0});
    // The text starts in cell 1, after the arrow cell, so cell 3 is position 2.
    term.click(p.x + 3, p.y);
    run();
    EXPECT_EQ(line->curPos, 2);
    EXPECT_EQ(selected(), "");
    // Cells 2 and 5 are positions 1 and 4, which enclose "bcd".
    term.drag({p.x + 2, p.y}, {p.x + 5, p.y});
    run();
    EXPECT_EQ(selected(), "bcd");
    term.click(p.x + 9, p.y);
    run();
    EXPECT_EQ(line->curPos, 6) << "beyond the text: at its end";
    // A double click selects the whole text wherever it lands in it.
    term.click(p.x + 3, p.y, true);
    run();
    EXPECT_EQ(selected(), "abcdef");
}

TEST_F(InputLineTest, DataRecordAndStream) {
    char in[11] = "hello";
    line->setData(in);
    char out[11];
    // Filling the buffer first shows that the terminator comes from getData() and was not there by
    // chance.
    std::memset(out, 'x', sizeof out);
    line->getData(out);
    EXPECT_STREQ(out, "hello");
    TMemoryStream s;
    s.writeObject(line);
    s.seekg(0);
    TInputLine* copy = nullptr;
    ASSERT_TRUE(s.readObject(copy, ipstream::Accept::newObject));
    EXPECT_STREQ(copy->data, "hello");
    EXPECT_EQ(copy->maxLen, 11);
    EXPECT_EQ(copy->curPos, 5);
    // setData() put the cursor and the end of the selection after "hello", at 5; the copy has to
    // come back with both.
    EXPECT_EQ(copy->selEnd, 5);
    TObject::destroy(copy);
}
} // namespace
