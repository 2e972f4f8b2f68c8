/*
 * Lays out a text in a TStaticText of a given size and compares each screen row and each cell's
 * colour with the expected ones. A LayoutCase supplies the text, the width and the rows, and the
 * suite at the end runs the one test body for each case.
 */
#include "framework/controls/statictext.h"
#include "tests/framework/controls/scripted_app.h"
#include <string>
#include <vector>

namespace {
struct LayoutCase {
    const char* name;
    const char* text;
    int width;
    // Each row is padded to the full width, and the number of rows is also the height of the view.
    std::vector<std::string> rows;
};

class StaticTextLayout : public ScriptedAppTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    StaticTextLayout() : ScriptedAppTest(true) {}
};

TEST_P(StaticTextLayout, WrapsAtSpacesAndCentresAfterCode3) {
    const LayoutCase& c = GetParam();
    int height = int(c.rows.size());
    // The desktop starts on screen row 1 and passes colours on unchanged.
    TProgram::deskTop->insert(new TStaticText(TRect(2, 2, 2 + c.width, 2 + height), c.text));
    for (int y = 0; y < height; ++y) {
        EXPECT_EQ(MemoryTerminal::text(2, 3 + y, c.width), c.rows[size_t(y)]) << "row " << y;
        for (int x = 0; x < c.width; ++x)
            ASSERT_EQ(MemoryTerminal::attrAt(2 + x, 3 + y), 6) << "entry 1 is 0x06";
    }
}

// "Hello" in 44 columns leaves 39 blanks, 19 before it and 20 after. "three four" needs 10 columns
// and gets 9, so it breaks. Code 3 lasts until the newline: "ef" is still centred, "xy" is not.
// Its literal is split because "\x03ab" would be read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, StaticTextLayout,
    ::testing::Values(
        LayoutCase{"CentredWordAfterABreak",
                   "\n\x03Hello\n",
                   44,
                   {std::string(44, ' '), std::string(19, ' ') + "Hello" + std::string(20, ' '),
                    std::string(44, ' ')}},
        LayoutCase{"WrapsDroppingTheSpacesAtBreaks",
                   "one two  three four",
                   9,
                   {"one two  ", "three    ", "four     "}},
        LayoutCase{"CutsAWordLongerThanTheWidth", "abcdefghijkl", 5, {"abcde", "fghij", "kl   "}},
        LayoutCase{"CentringHoldsForWrappedLines",
                   "\x03"
                   "ab cd ef\nxy",
                   5,
                   {"ab cd", " ef  ", "xy   "}},
        LayoutCase{"TextBeyondTheLastLineIsNotShown", "a\nb\nc", 3, {"a  ", "b  "}},
        LayoutCase{"EmptyTextGivesBlankLines", "", 4, {"    ", "    "}}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
