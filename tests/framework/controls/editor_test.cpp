/*
 * Drives a TEditor with queued key and mouse events and checks the text, the cursor, the
 * selection, the scroll bars and the cells drawn on the memory terminal. Input takes effect when
 * run() turns the event loop, so the helpers queue their keys and then run it, while load()
 * changes the text directly and runs the loop afterwards. The expected results come from two
 * sides: content() and the editor's fields give the buffer, line() and attr() the screen relative
 * to the editor's top left corner. One table of key sequences feeds a parameterised test; the
 * other tests script their own input.
 */
#include "framework/controls/editor.h"
#include "framework/views/scrollbar.h"
#include "framework/views/window.h"
#include "tests/framework/controls/scripted_app.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {
// A key as a test presses it: code and shift state.
struct Key {
    ushort code;
    // Zero by default, so that {kbBack} in a table is a plain key press without shift.
    ushort shift = 0;
};
constexpr Key shifted(ushort code) {
    return {code, kbLeftShift};
}

// A blue window at the desktop's top left (screen row 1) with an editor of 10 columns by 5
// rows at screen (1, 2) and the window's standard scroll bars: the vertical one in column 11
// (rows 2-6), the horizontal one on row 7 (columns 2-9). Identity palette: the editor's
// normal text is application entry 13, its selected text 14.
class EditorTest : public ScriptedAppTest {
protected:
    static constexpr uchar normal = 13;
    static constexpr uchar selected = 14;
    static constexpr int left = 1, top = 2;

    // The scroll bars must exist before the editor, which takes both as arguments. The final run()
    // lets the window settle before a test queues its first event.
    explicit EditorTest(uint bufSize = 200) : ScriptedAppTest(true) {
        window = new TWindow(TRect(0, 0, 12, 7), "Edit", 0);
        vsb = window->standardScrollBar(sbVertical);
        hsb = window->standardScrollBar(sbHorizontal);
        editor = new TEditor(TRect(1, 1, 11, 6), hsb, vsb, nullptr, bufSize);
        window->insert(editor);
        app.insertWindow(window);
        run();
    }

    // Inserts the text in one call instead of key by key, then moves the cursor back, since the
    // tests expect to start at offset 0.
    void load(const std::string& text) {
        editor->insertText(text.data(), uint(text.size()), False);
        editor->setCurPtr(0, 0);
        run();
    }
    // Queues the keys together and runs the loop once, so they are handled in order with nothing
    // else between them.
    void press(std::initializer_list<Key> keys) {
        for (Key k : keys)
            term.key(k.code, k.shift);
        run();
    }
    void type(const std::string& s) {
        // A line break is sent as Enter. The cast through uchar keeps a char above 0x7F from being
        // sign-extended into a different key code.
        for (char c : s)
            term.key(c == '\n' ? ushort(kbEnter) : ushort(uchar(c)));
        run();
    }
    // Collects the text by logical position through bufChar, so the result does not depend on how
    // the editor stores it.
    std::string content() const {
        std::string s;
        for (uint p = 0; p < editor->bufLen; ++p)
            s += editor->bufChar(p);
        return s;
    }
    // Both helpers read the screen as last drawn: row y and column x count from the editor's
    // corner, not from the start of the text, so a scrolled view shows later lines here.
    static std::string line(int y) { return MemoryTerminal::text(left, top + y, 10); }
    static uchar attr(int x, int y) { return MemoryTerminal::attrAt(left + x, top + y); }

    TWindow* window;
    TScrollBar* hsb;
    TScrollBar* vsb;
    TEditor* editor;
};

TEST_F(EditorTest, TypingAndEnterShowTheTextWithTheCursorAfterIt) {
    type("abc\nde");
    EXPECT_EQ(content(), "abc\nde");
    EXPECT_EQ(line(0), "abc       ");
    EXPECT_EQ(line(1), "de        ");
    EXPECT_EQ(line(2), "          ");
    EXPECT_EQ(attr(0, 0), normal);
    EXPECT_EQ(editor->curPos, (TPoint{2, 1}));
    EXPECT_TRUE(TScreen::cursor->visible);
    EXPECT_EQ(TScreen::cursor->pos, (TPoint{left + 2, top + 1}));
    EXPECT_EQ(editor->limit.y, 2);
}

struct EditCase {
    const char* name;
    const char* text;
    std::vector<Key> keys;
    const char* expected;
    // Expected curPtr, an offset in which a line break counts as one character. In
    // "abcd\nx\nabcd", End and Down go from offset 4 to 6, the end of "x"; another Down gives 8,
    // column 1 of the last line, because the former column 4 is not remembered.
    uint cursor;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// message instead of its bytes.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case starts with the text loaded and the cursor at its start.
const EditCase editCases[] = {
    {"BackspaceAtTheStartDoesNothing", "ab", {{kbBack}}, "ab", 0},
    {"BackspaceJoinsLines", "ab\ncd", {{kbDown}, {kbBack}}, "abcd", 2},
    {"DeleteJoinsLines", "ab\ncd", {{kbEnd}, {kbDel}}, "abcd", 2},
    {"DeleteAtTheEndDoesNothing", "ab", {{kbCtrlEnd}, {kbDel}}, "ab", 2},
    {"EnterSplitsTheLine", "abcd", {{kbRight}, {kbRight}, {kbEnter}}, "ab\ncd", 3},
    {"TypingInserts", "ad", {{kbRight}, {'b'}, {'c'}}, "abcd", 3},
    {"TabInsertsATab", "x", {{kbTab}}, "\tx", 1},
    {"OverwriteReplacesCharacters", "abc", {{kbIns}, {'X'}, {'Y'}}, "XYc", 2},
    {"OverwriteAppendsAtTheLineEnd", "ab\ncd", {{kbIns}, {kbEnd}, {'X'}}, "abX\ncd", 3},
    {"InsTwiceInsertsAgain", "ab", {{kbIns}, {kbIns}, {'X'}}, "Xab", 1},
    {"LeftAtALineStartGoesToThePreviousEnd", "ab\ncd", {{kbDown}, {kbLeft}}, "ab\ncd", 2},
    {"RightAtALineEndGoesToTheNextLine", "ab\ncd", {{kbEnd}, {kbRight}}, "ab\ncd", 3},
    {"LeftAndRightStopAtTheEnds", "ab", {{kbLeft}, {kbCtrlEnd}, {kbRight}}, "ab", 2},
    {"HomeAndEnd", "  abc", {{kbEnd}, {kbLeft}, {kbHome}, {kbEnd}}, "  abc", 5},
    {"DownKeepsTheColumnClampedToAShortLine",
     "abcd\nx\nabcd",
     {{kbEnd}, {kbDown}},
     "abcd\nx\nabcd",
     6},
    {"DownFromTheShortLine", "abcd\nx\nabcd", {{kbEnd}, {kbDown}, {kbDown}}, "abcd\nx\nabcd", 8},
    {"UpOnTheFirstLineStays", "abcd", {{kbRight}, {kbUp}}, "abcd", 1},
    {"DownOnTheLastLineStays", "abcd", {{kbRight}, {kbDown}}, "abcd", 1},
    {"UpThroughATabKeepsTheColumn",
     "\tab\n0123456789",
     {{kbDown}, {kbEnd}, {kbLeft}, {kbUp}},
     "\tab\n0123456789",
     2},
    {"CtrlRightAndCtrlLeftGoByWords",
     "one two",
     {{kbCtrlRight}, {kbCtrlRight}, {kbCtrlLeft}},
     "one two",
     4},
    {"CtrlEndAndCtrlHome", "a\nb\nc", {{kbCtrlEnd}}, "a\nb\nc", 5},
    {"CtrlHomeAfterCtrlEnd", "a\nb\nc", {{kbCtrlEnd}, {kbCtrlHome}}, "a\nb\nc", 0},
    {"TypingReplacesTheSelection", "hello", {shifted(kbRight), shifted(kbRight), {'J'}}, "Jllo", 1},
    {"BackspaceDeletesTheSelection",
     "hello",
     {{kbRight}, shifted(kbRight), shifted(kbRight), {kbBack}},
     "hlo",
     1},
    {"DeleteDeletesABackwardSelection",
     "hello",
     {{kbEnd}, shifted(kbLeft), shifted(kbLeft), {kbDel}},
     "hel",
     3},
    {"ShiftDownSelectsAcrossLines",
     "ab\ncd\nef",
     {{kbRight}, shifted(kbDown), {kbDel}},
     "ad\nef",
     1},
    {"AMoveWithoutShiftDropsTheSelection",
     "hello",
     {shifted(kbRight), {kbRight}, {kbDel}},
     "helo",
     2},
    {"EnterReplacesTheSelection",
     "abcd",
     {{kbRight}, shifted(kbRight), shifted(kbRight), {kbEnter}},
     "a\nd",
     2},
};

class EditorEditing : public EditorTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditorEditing, KeysGiveTextAndCursor) {
    const EditCase& c = GetParam();
    load(c.text);
    // The keys are a vector here, which press() cannot take, as its parameter is an
    // initializer_list.
    for (Key k : c.keys)
        term.key(k.code, k.shift);
    run();
    EXPECT_EQ(content(), c.expected);
    EXPECT_EQ(editor->curPtr, c.cursor);
    // curPos.x is a screen column, not a count of characters. In "\tab" the cursor before "b" is
    // at offset 2 but in column 9, because the tab fills columns 0 to 7.
    uint lineStart = editor->lineStart(editor->curPtr);
    EXPECT_EQ(editor->curPos.x, editor->charPos(lineStart, editor->curPtr));
    // There is one line more than there are line breaks, so a text without a break still has one
    // line.
    std::string text = content();
    EXPECT_EQ(editor->limit.y, int(std::count(text.begin(), text.end(), '\n')) + 1);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, EditorEditing, ::testing::ValuesIn(editCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, InsTogglesOverwriteWithABlockCursor) {
    type("ab");
    EXPECT_FALSE(TScreen::cursor->insert);
    press({{kbIns}});
    EXPECT_TRUE(editor->overwrite);
    // The cursor's insert flag stands for the block shape, so it is set while the editor
    // overwrites and clear while it inserts.
    EXPECT_TRUE(TScreen::cursor->insert);
    press({{kbIns}});
    EXPECT_FALSE(editor->overwrite);
    EXPECT_FALSE(TScreen::cursor->insert);
}

TEST_F(EditorTest, TabsDrawToTheNextMultipleOfEight) {
    load("a\tb\n\t\tc");
    EXPECT_EQ(line(0), "a       b ");
    EXPECT_EQ(editor->charPos(0, 2), 8);
    press({{kbDown}, {kbEnd}});
    // Two tabs and "c" end at column 17: the view scrolls right to show the cursor.
    EXPECT_EQ(editor->curPos.x, 17);
    // The view is 10 columns wide, so column 17 becomes visible at the right edge with a delta of
    // 17 - 10 + 1 = 8.
    EXPECT_EQ(editor->delta.x, 8);
    EXPECT_EQ(line(1), "        c ");
}

TEST_F(EditorTest, TheSelectionIsDrawnInTheSelectedColour) {
    load("hello\nworld");
    press({{kbRight}, shifted(kbDown)});
    // Selected: "ello" with its line break, and "w".
    EXPECT_EQ(attr(0, 0), normal);
    // "hello" ends at column 4, but the selected line break colours the rest of the row too, up to
    // column 9.
    for (int x = 1; x < 10; ++x)
        EXPECT_EQ(attr(x, 0), selected) << x;
    EXPECT_EQ(attr(0, 1), selected);
    EXPECT_EQ(attr(1, 1), normal);
    press({{kbLeft}});
    EXPECT_FALSE(editor->hasSelection());
    EXPECT_EQ(attr(1, 0), normal);
}

TEST_F(EditorTest, VerticalScrollBarFollowsTheCursorAndScrollsTheView) {
    type("0\n1\n2\n3\n4\n5\n6\n7");
    // Eight lines in a view of five rows leave 8 - 5 = 3 as the furthest scroll position, which is
    // also the bar's maximum. A page step is the height less one line, 4.
    EXPECT_EQ(editor->delta.y, 3);
    EXPECT_EQ(line(0), "3         ");
    EXPECT_EQ(line(4), "7         ");
    EXPECT_EQ(vsb->value, 3);
    EXPECT_EQ(vsb->maxVal, 3);
    EXPECT_EQ(vsb->pageStep, 4);
    EXPECT_EQ(TScreen::cursor->pos, (TPoint{left + 1, top + 4}));

    press({{kbCtrlHome}});
    EXPECT_EQ(vsb->value, 0);
    EXPECT_EQ(line(0), "0         ");

    term.click(11, 6); // the down arrow
    run();
    EXPECT_EQ(vsb->value, 1);
    EXPECT_EQ(editor->delta.y, 1);
    EXPECT_EQ(line(0), "1         ");
    EXPECT_EQ(editor->curPtr, 0u); // scrolling leaves the cursor where it was
    EXPECT_FALSE(TScreen::cursor->visible);

    // Setting the bar from the program must scroll the editor just as a click on the bar does.
    vsb->setValue(3);
    run();
    EXPECT_EQ(line(0), "3         ");
    // A key with the cursor out of sight brings its line back into the middle.
    press({{kbRight}});
    EXPECT_EQ(editor->delta.y, 0);
    EXPECT_TRUE(TScreen::cursor->visible);
}

TEST_F(EditorTest, HorizontalScrollBarFollowsTheCursorAndScrollsTheView) {
    type("abcdefghijklmno");
    // The cursor stands after the 15th character, in column 15, and needs a cell of its own: 15 -
    // 10 + 1 = 6.
    EXPECT_EQ(editor->delta.x, 6);
    EXPECT_EQ(line(0), "ghijklmno ");
    EXPECT_EQ(hsb->value, 6);
    // The horizontal range comes from the longest line allowed and not from the text, so it is the
    // same for short lines.
    EXPECT_EQ(hsb->maxVal, maxLineLength - 10);
    EXPECT_EQ(TScreen::cursor->pos, (TPoint{left + 9, top}));
    press({{kbHome}});
    EXPECT_EQ(hsb->value, 0);
    EXPECT_EQ(line(0), "abcdefghij");
    term.click(9, 7); // the right arrow
    run();
    EXPECT_EQ(editor->delta.x, 1);
    EXPECT_EQ(line(0), "bcdefghijk");
    EXPECT_FALSE(TScreen::cursor->visible); // column 0 is out of sight now
}

TEST_F(EditorTest, PageDownAndUpMoveByAPageLessOneLine) {
    std::string text;
    // The last line gets no break; with one there would be a thirteenth, empty line and the last
    // page would start at 8 instead of 7.
    for (int i = 0; i < 12; ++i)
        text += std::string(1, char('a' + i)) + (i < 11 ? "\n" : "");
    load(text);
    press({{kbPgDn}});
    EXPECT_EQ(editor->delta.y, 4);
    EXPECT_EQ(editor->curPos.y, 4);
    press({{kbPgDn}});
    // A full page would give 4 + 4 = 8, but the view stops at 12 - 5 = 7 while the cursor still
    // moves its four lines to 8.
    EXPECT_EQ(editor->delta.y, 7); // the last page
    EXPECT_EQ(editor->curPos.y, 8);
    EXPECT_EQ(line(4), "l         ");
    press({{kbPgUp}});
    EXPECT_EQ(editor->delta.y, 3);
    EXPECT_EQ(editor->curPos.y, 4);
    press({shifted(kbPgDn)});
    EXPECT_EQ(editor->selStart, 8u); // lines 4 to 8 selected
    EXPECT_EQ(editor->selEnd, 16u);
    EXPECT_EQ(editor->curPtr, 16u);
}

TEST_F(EditorTest, MouseSelects) {
    load("hello world");
    term.drag({left + 1, top}, {left + 5, top});
    run();
    // The end is exclusive: a drag from column 1 to column 5 selects "ello", and the cell in
    // column 5 stays normal.
    EXPECT_EQ(editor->selStart, 1u);
    EXPECT_EQ(editor->selEnd, 5u);
    EXPECT_EQ(editor->curPtr, 5u);
    EXPECT_EQ(attr(0, 0), normal);
    EXPECT_EQ(attr(1, 0), selected);
    EXPECT_EQ(attr(4, 0), selected);
    EXPECT_EQ(attr(5, 0), normal);

    // Shift+click extends the selection from its anchor.
    TEvent e;
    // The press is queued as a raw event so that it can carry the shift state.
    e.what = evMouseDown;
    e.mouse = {{left + 8, top}, 0, kbLeftShift, mbLeftButton, 0};
    term.input().push(e);
    term.mouseUp(left + 8, top);
    run();
    EXPECT_EQ(editor->selStart, 1u);
    EXPECT_EQ(editor->selEnd, 8u);

    // A click below the text goes to the end of the last line; a double click takes words.
    term.click(left + 3, top + 3);
    run();
    // The row is brought back to the only line and the column is kept, so a click in column 3
    // gives offset 3.
    EXPECT_EQ(editor->curPtr, 3u);
    EXPECT_FALSE(editor->hasSelection());
    term.click(left + 7, top, true);
    run();
    // Column 7 is inside "world", which covers offsets 6 to 10, so the exclusive end is 11.
    EXPECT_EQ(editor->selStart, 6u);
    EXPECT_EQ(editor->selEnd, 11u);
}

TEST_F(EditorTest, DraggingBelowTheViewScrollsAndSelects) {
    load("0\n1\n2\n3\n4\n5\n6\n7");
    term.mouseDown(left, top);
    term.mouseAuto(left, top + 6);
    term.mouseAuto(left, top + 6);
    term.mouseUp(left, top + 6);
    run();
    EXPECT_EQ(editor->delta.y, 2);
    EXPECT_EQ(editor->curPos.y, 6);
    EXPECT_EQ(editor->selStart, 0u);
    EXPECT_EQ(editor->selEnd, editor->curPtr);
}

TEST_F(EditorTest, TheWheelScrollsWithoutMovingTheCursor) {
    load("0\n1\n2\n3\n4\n5\n6\n7\n8\n9");
    TEvent e;
    e.what = evMouseWheel;
    e.mouse = {{left + 2, top + 2}, 0, 0, 0, mwDown};
    term.input().push(e);
    run();
    // One notch scrolls three lines, within the limit of 10 - 5 = 5.
    EXPECT_EQ(editor->delta.y, 3);
    EXPECT_EQ(vsb->value, 3);
    EXPECT_EQ(editor->curPtr, 0u);
}

TEST_F(EditorTest, TheScrollBarsShowWhileTheWindowIsActive) {
    auto* other = new TWindow(TRect(30, 0, 40, 5), "Other", 0);
    app.insertWindow(other);
    run();
    EXPECT_FALSE(vsb->getState(sfVisible));
    EXPECT_FALSE(hsb->getState(sfVisible));
    EXPECT_FALSE(TScreen::cursor->visible);
    window->select();
    run();
    EXPECT_TRUE(vsb->getState(sfVisible));
    EXPECT_TRUE(hsb->getState(sfVisible));
    EXPECT_TRUE(TScreen::cursor->visible);
}

TEST_F(EditorTest, ResizingKeepsTheViewInTheScrollRange) {
    type("0\n1\n2\n3\n4\n5\n6\n7");
    TRect r = editor->getBounds();
    r.b.y += 3; // 8 rows: every line fits
    editor->changeBounds(r);
    EXPECT_EQ(editor->delta.y, 0);
}

class SmallEditorTest : public EditorTest {
protected:
    SmallEditorTest() : EditorTest(5) {}
};

TEST_F(SmallEditorTest, TypingStopsWhenTheBufferIsFull) {
    type("abcdefg");
    EXPECT_EQ(content(), "abcde");
    // Two steps left from offset 5 reach 3, and shift+Right selects "d". Its removal makes room
    // for "X", so the length stays 5.
    press({{kbLeft}, {kbLeft}, shifted(kbRight), {'X'}});
    EXPECT_EQ(content(), "abcXe"); // replacing a selection still fits
    // The cursor is now before "e", and overwriting replaces that character, which needs no free
    // space either.
    press({{kbIns}, {'Y'}});
    EXPECT_EQ(content(), "abcXY");
    EXPECT_TRUE(editor->valid(cmValid));
}

// Needs no application or scroll bars, as the editor is never inserted in a window. With no room
// at all it reports itself invalid, whereas a full buffer of 5 above is still valid.
TEST(EditorBuffer, AnEmptyBufferTakesNothing) {
    MemoryTerminal term;
    TEditor editor(TRect(0, 0, 10, 3), nullptr, nullptr, nullptr, 0);
    EXPECT_FALSE(editor.valid(cmValid));
    EXPECT_FALSE(editor.insertText("a", 1, False));
    EXPECT_EQ(editor.bufLen, 0u);
}
} // namespace
