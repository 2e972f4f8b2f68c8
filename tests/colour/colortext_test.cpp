/*
 * Checks coloured text at three levels: the layout function on plain strings, the view drawn on a
 * memory screen, and the view's stream record. The layout cases pass through one helper that turns
 * line positions into strings with their indent spelled out. The screen cases first build a dialog
 * around the text and flush it, and only then read characters and attributes back from fixed
 * positions, so that order has to be kept. The stream cases need no application and compare bytes
 * or a copy read back.
 */
#include "colour/colortext.h"
#include "colour/colortext_layout.h"
#include "framework/dialogs/dialog.h"
#include "framework/streams/objstrm.h"
#include "tests/colour/demo_app.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The laid-out lines as text: indent blanks, then the line's characters; "" for a line that
// shows nothing.
std::vector<std::string> lay(std::string_view text, int width, int height) {
    std::vector<std::string> shown;
    // A line is an offset and a length into text plus an indent, so text has to outlive the loop.
    // A line of length 0 becomes "" whatever its indent, which lets a line with only the mark
    // equal a blank one.
    for (const ColorTextLine& line : layoutColorText(text, width, height))
        shown.push_back(line.length == 0 ? std::string()
                                         : std::string(size_t(line.indent), ' ') +
                                               std::string(text.substr(line.start, line.length)));
    return shown;
}

// expected has one entry for each of the height rows: short texts are filled up with blank lines
// and long ones cut off, so a wrong number of lines fails as well.
struct LayoutCase {
    const char* what;
    std::string text;
    int width, height;
    std::vector<std::string> expected;
};

TEST(ColorTextLayout, Cases) {
    const std::string blank;
    // Some literals are split after \x03 because a hex escape takes in every hex digit that
    // follows: "\x03abc" would be a single escape. Centring truncates: (44 - 5) / 2 = 19 blanks
    // before "word5", (10 - 3) / 2 = 3 before "abc".
    const LayoutCase cases[] = {
        {"a centred word after an empty line",
         "\n\x03word5\n",
         44,
         4,
         {blank, std::string(19, ' ') + "word5", blank, blank}},
        {"wraps at spaces, left-aligned, dropping the spaces at a break",
         "one two three four",
         9,
         3,
         {"one two", "three", "four"}},
        {"several spaces at a break", "ab    cd", 4, 2, {"ab", "cd"}},
        {"a word that fills the width exactly", "abcde fg", 5, 2, {"abcde", "fg"}},
        {"a word longer than the width is cut and continues",
         "abcdefghijkl",
         5,
         3,
         {"abcde", "fghij", "kl"}},
        {"centring holds for wrapped lines up to the line break",
         "\x03"
         "aaa bbb\nccc",
         5,
         3,
         {" aaa", " bbb", "ccc"}},
        {"centring with an odd remainder truncates",
         "\x03"
         "abc",
         10,
         1,
         {"   abc"}},
        {"a line holding only the mark is empty", "\x03\nx", 10, 2, {blank, "x"}},
        {"the mark counts only at the start of a line",
         "ab\x03"
         "cd",
         10,
         1,
         {"ab\x03"
          "cd"}},
        {"leading spaces of a line are kept", "  ab", 10, 1, {"  ab"}},
        {"text beyond the last line is not shown", "a\nb\nc\nd", 5, 2, {"a", "b"}},
        {"an empty text gives blank lines", "", 5, 3, {blank, blank, blank}},
        {"a view without width shows nothing", "abc def", 0, 2, {blank, blank}},
    };
    for (const LayoutCase& c : cases)
        EXPECT_EQ(lay(c.text, c.width, c.height), c.expected) << c.what;
}

// A TColorText in a gray dialog on the application's desktop, drawn on the memory screen.
class ColorTextOnScreen : public ::testing::Test {
protected:
    // Inserts a dialog at (0, 0) of the desktop holding text at (1, 1); returns the text.
    TColorText* show(const char* text, int colour, int width = 20, int height = 3) {
        // Four more than the text each way: the frame takes one cell on either side and two stay
        // free at the right and the bottom. Dialogs are not removed between calls, so a later one
        // of the same size covers the earlier one and the reads see the newest.
        auto* dialog = new TDialog(TRect(0, 0, width + 4, height + 4), "T");
        auto* view = new TColorText(TRect(1, 1, width + 1, height + 1), text, colour);
        dialog->insert(view);
        TProgram::deskTop->insert(dialog);
        TScreen::flush();
        return view;
    }
    // Screen row of the text's line y (the desktop starts on row 1).
    static std::string line(int y, int width = 20) { return MemoryTerminal::text(1, 2 + y, width); }
    // x counts from the text's left edge. Column 1 and row 2 of the screen are its top-left
    // corner: one cell for the dialog's frame, and one more row above the desktop.
    static uchar attrOfLine(int y, int x = 0) { return MemoryTerminal::attrAt(1 + x, 2 + y); }

    DemoApp demo;
};

TEST_F(ColorTextOnScreen, EachColourDrawsWithItsEntry) {
    // 0: the gray dialog's normal text (application entry 37); 1-4: the notice colours;
    // anything else is outside the five entries and shows the error attribute.
    const struct {
        int colour;
        uchar expected;
    } cases[] = {
        {0, DemoApp::expectedAttr(37)},
        {1, DemoApp::expectedAttr(145)},
        {2, DemoApp::expectedAttr(146)},
        {3, DemoApp::expectedAttr(147)},
        {4, DemoApp::expectedAttr(148)},
        {5, 0xCF},
        {254, 0xCF},
        {255, 0xCF},
        {-1, 0xCF},
        {-2, 0xCF},
    };
    for (const auto& c : cases) {
        show("ab", c.colour);
        // Columns 0 and 1 hold the letters, 2 and 19 the blanks after them up to the last column,
        // so the fill must use the same attribute as the text.
        for (int x : {0, 1, 2, 19})
            EXPECT_EQ(attrOfLine(0, x), c.expected) << "colour " << c.colour << " column " << x;
        EXPECT_EQ(attrOfLine(2, 5), c.expected) << "blank lines too, colour " << c.colour;
    }
}

TEST_F(ColorTextOnScreen, DrawsTheLayoutInEveryLine) {
    // In 12 columns "centred" gets (12 - 7) / 2 = 2 blanks. "left and wrapped" would need 16, so
    // the line breaks after "left and", while "wrapped text" is exactly 12 and stays whole.
    show("\x03"
         "centred\nleft and wrapped text",
         1, 12, 4);
    EXPECT_EQ(line(0, 12), "  centred   ");
    EXPECT_EQ(line(1, 12), "left and    ");
    EXPECT_EQ(line(2, 12), "wrapped text");
    EXPECT_EQ(line(3, 12), std::string(12, ' '));
}

TEST_F(ColorTextOnScreen, ColourZeroDrawsExactlyAsStaticText) {
    show("some text that wraps", 0, 10, 3);
    // Whole cells, so characters and attributes are compared together. They have to be copied now,
    // because the static text's dialog is drawn over the same place.
    std::vector<ushort> coloured;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x)
            coloured.push_back(TScreen::at(1 + x, 2 + y));
    auto* dialog = new TDialog(TRect(0, 0, 14, 7), "T");
    dialog->insert(new TStaticText(TRect(1, 1, 11, 4), "some text that wraps"));
    TProgram::deskTop->insert(dialog);
    TScreen::flush();
    for (int y = 0, i = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x, ++i)
            EXPECT_EQ(TScreen::at(1 + x, 2 + y), coloured[size_t(i)]) << x << "," << y;
}

TEST_F(ColorTextOnScreen, FollowsThePaletteInEffectOnTheNextRedraw) {
    show("ab", 1);
    for (short selector = 0; selector < 4; ++selector) {
        // The request alone changes nothing on the screen; setScreenMode applies it and redraws,
        // here with the mode already in use. Colour 1 is entry 145 in each of the four palettes.
        TPaletteDemoApp::requestPalette(selector);
        demo.app->setScreenMode(TScreen::screenMode);
        EXPECT_EQ(attrOfLine(0), palette_text::expected(selector)[145]) << selector;
    }
}

TEST(ColorTextStream, TheRecordIsTheStaticTextRecordThenTheColourWord) {
    // A negative colour shows the word's full width and byte order: -2 is 0xFFFE in 16 bits,
    // stored low byte first as FE FF.
    TColorText coloured(TRect(1, 2, 30, 5), "\x03Hello\n", -2);
    TStaticText plain(TRect(1, 2, 30, 5), "\x03Hello\n");
    TMemoryStream colouredRecord, plainRecord;
    coloured.write(colouredRecord);
    plain.write(plainRecord);
    EXPECT_EQ(colouredRecord.view(), std::string(plainRecord.view()) + "\xFE\xFF");
}

TEST(ColorTextStream, ReadsBackTextBoundsAndColour) {
    TMemoryStream stream;
    auto* original = new TColorText(TRect(1, 2, 30, 5), "\x03Hello\nworld", 3);
    stream.writeObject(original);
    // Back to the start, since the object was written there and reading would otherwise begin
    // behind it. The copy is a separate object, so both have to be destroyed.
    stream.seekg(0);
    TColorText* copy = nullptr;
    ASSERT_TRUE(stream.readObject(copy, ipstream::Accept::newObject));
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->text, "\x03Hello\nworld");
    EXPECT_EQ(copy->getBounds(), original->getBounds());
    EXPECT_EQ(copy->textColor, 3);
    EXPECT_STREQ(copy->streamableName(), "TColorText");
    TObject::destroy(copy);
    TObject::destroy(original);
}

} // namespace
