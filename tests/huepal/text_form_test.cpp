// The text form of a configuration: it gives back the same configuration, and a text that
// does not say each thing once and plainly is refused with the line and the reason.
#include "persist/configuration_record.h"
#include "tests/huepal/huepal_run.h"
#include "tools/huepal/program_resources.h"
#include "tools/huepal/text_form.h"
#include <gtest/gtest.h>

namespace {

// Writes configurations as text, changes single lines and reads them back, checking the
// configuration or the faults that come out. edited() supplies values that differ from the
// built-in ones at the edges: AllColor 2, the last entry of the last palette, the screen mode and
// the selector. Its text is 636 lines: two heading lines, 4 * 158 entries and two settings. The
// tests depend on that layout, with AllColor entry n at lines[n + 1], which is line n + 2 as
// reported. A change of layout moves all these numbers.
TConfiguration edited() {
    TConfiguration c = builtInConfiguration();
    c.palettes[0][1] = 0x44;
    c.palettes[3][157] = 0xF0;
    c.screenMode = 0x0103;
    c.selector = -1;
    return c;
}

// Puts back the line ends that linesOf took away, one after the last line too.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(HuepalTextForm, GivesBackTheSameConfiguration) {
    // The edited configuration is needed beside the built-in one: a reader that ignored the text
    // and returned defaults would pass with the latter alone.
    for (const TConfiguration& c : {builtInConfiguration(), edited()}) {
        TConfiguration read;
        TLineErrors errors;
        ASSERT_TRUE(readTextForm(writeTextForm(c, programEntryNames()), read, errors))
            << errors.describe("text");
        // Compared as the bytes of the binary form, which is what a saved configuration comes down
        // to.
        EXPECT_EQ(configurationBytes(read), configurationBytes(c));
    }
}

TEST(HuepalTextForm, OneLinePerEntryWithItsNameColoursAndByte) {
    const std::vector<std::string> lines = linesOf(writeTextForm(edited(), programEntryNames()));
    // Two heading lines, 632 entries and two settings make 636.
    ASSERT_EQ(lines.size(), 2 + 4 * 158 + 2u);
    EXPECT_EQ(lines[3], "AllColor      2    Menus / Normal text                             "
                        "Red on Red                   44");
    // Entry 15 stands at index 16, with a dash where the name would be.
    EXPECT_EQ(lines[2 + 14], "AllColor      15   -                                               "
                             "White on Blue                1F")
        << "an entry the colour dialog offers no item for";
    EXPECT_EQ(lines[2 + 4 * 158 - 1].substr(0, 19), "AllOther_3    158  ");
    // The last 31 characters are the padded colours and the byte: White (F) behind Black (0) gives
    // F0.
    EXPECT_EQ(lines[2 + 4 * 158 - 1].substr(lines[2 + 4 * 158 - 1].size() - 31),
              "Black on White               F0");
    EXPECT_EQ(lines[2 + 4 * 158], "screen-mode 0103");
    EXPECT_EQ(lines[2 + 4 * 158 + 1], "selector -1");
}

TEST(HuepalTextForm, TakesAnyOrderCommentsBlankLinesAndLetterCaseOfColours) {
    std::vector<std::string> lines = linesOf(writeTextForm(edited(), programEntryNames()));
    // Reversed, the settings come before the entries and the heading comes last, so the reader can
    // rely on no order.
    std::reverse(lines.begin(), lines.end());
    *std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        // The blank after the 5 keeps out entries 50 to 59. The line must be found, since the
        // result of the search is written through at once.
        return line.rfind("AllColor      5 ", 0) == 0;
    }) = "AllColor 5 any words here lightgray on BLUE 17";
    // Both go in at index 3, so the comment ends up before the blank line, in the midst of the
    // entries.
    lines.insert(lines.begin() + 3, "");
    lines.insert(lines.begin() + 3, "   # a comment");
    TConfiguration read;
    TLineErrors errors;
    ASSERT_TRUE(readTextForm(joined(lines), read, errors)) << errors.describe("text");
    EXPECT_EQ(read, edited());
}

// A line by hand gives the colours or the byte; the other is worked out.
TEST(HuepalTextForm, TakesTheColoursAloneOrTheByteAlone) {
    std::vector<std::string> lines = linesOf(writeTextForm(edited(), programEntryNames()));
    // Without a byte, Yellow (E) on Blue (1) must come out as 1E; the next line gives only the
    // byte 4F, with a dash for the name. Entries 2 and 3 are indexes 1 and 2 of the palette.
    lines[3] = "AllColor 2 Menus / Normal text Yellow on Blue";
    lines[4] = "AllColor 3 - 4F";
    TConfiguration read;
    TLineErrors errors;
    ASSERT_TRUE(readTextForm(joined(lines), read, errors)) << errors.describe("text");
    TConfiguration expected = edited();
    expected.palettes[0][1] = 0x1E;
    expected.palettes[0][2] = 0x4F;
    EXPECT_EQ(read, expected);
}

// As an editor on another system may save it: a byte-order mark, CR LF line ends.
TEST(HuepalTextForm, TakesAByteOrderMarkAndCrLf) {
    std::string text = "\xEF\xBB\xBF";
    // Each line has its CR, so one that was not dropped would stick to the last word, as in the
    // byte 44.
    for (const std::string& line : linesOf(writeTextForm(edited(), programEntryNames())))
        text += line + "\r\n";
    TConfiguration read;
    TLineErrors errors;
    ASSERT_TRUE(readTextForm(text, read, errors)) << errors.describe("text");
    EXPECT_EQ(read, edited());
}

// Every fault with its line, a fault in an entry's line not counted again as a missing entry,
// and no more than a screenful.
TEST(HuepalTextForm, ReportsEveryFaultWithItsLine) {
    std::vector<std::string> lines = linesOf(writeTextForm(edited(), programEntryNames()));
    lines[3] = "AllColor 2 - Red on Pink 44";
    // With its palette misspelt, the line cannot be tied to entry 8, which is therefore reported
    // missing as well. Entry 2 above is known by its number, so its bad colour is the only fault
    // given for it.
    lines[9] = "AllColour 8 - Red on Red 44";
    lines[634] = "screen-mode 9999";
    TConfiguration read;
    TLineErrors errors;
    ASSERT_FALSE(readTextForm(joined(lines), read, errors));
    // Faults of the text as a whole carry the line after the last one, here 637.
    EXPECT_EQ(errors.describe("scheme.txt"),
              "scheme.txt: line 4: unknown colour 'Pink' in AllColor entry 2\n"
              "scheme.txt: line 10: unknown palette or setting 'AllColour' (palettes: AllColor, "
              "AllBlackWhite, AllMonochrome, AllOther_3; settings: screen-mode, selector)\n"
              "scheme.txt: line 635: screen-mode takes one of 0002, 0003, 0007, 0102 or 0103, "
              "not '9999'\n"
              "scheme.txt: line 637: AllColor entry 8 is missing");

    // Only the selector is given, so far more than 20 faults arise. The same errors object is used
    // again, and its first fault now shows that the earlier ones are gone.
    ASSERT_FALSE(readTextForm("selector 0\n", read, errors));
    ASSERT_EQ(errors.all().size(), mostLineErrors);
    EXPECT_EQ(errors.first().reason, "AllColor entry 1 is missing");
    // The last line of the description tells that the list was cut; its 20 is written out and must
    // follow mostLineErrors if that changes.
    EXPECT_EQ(errors.describe("x").substr(errors.describe("x").rfind('\n') + 1),
              "x: more faults follow; the first 20 are shown");
}

// One change to the written text and the first fault it must cause. When line is -1, text says
// which line goes: "last" for the selector, anything else for AllColor 2. A reportedLine of -1
// means the line after the end of the changed text.
struct TRefusal {
    const char* what;
    int line; // the line changed (1-based), 0 to append, -1 to remove it
    const char* text;
    int reportedLine;
    const char* reason;
};
void PrintTo(const TRefusal& r, std::ostream* os) {
    *os << r.what;
}

// No folder or command is needed, as these cases call the reader directly.
class HuepalTextFormRefusal : public testing::TestWithParam<TRefusal> {};

// Line 3 holds AllColor 1, line 4 AllColor 2, lines 635 and 636 the mode and the selector.
TEST_P(HuepalTextFormRefusal, NamesTheLineAndTheReason) {
    const TRefusal& r = GetParam();
    std::vector<std::string> lines = linesOf(writeTextForm(edited(), programEntryNames()));
    const size_t total = lines.size();
    if (r.line > 0)
        lines[size_t(r.line - 1)] = r.text;
    else if (r.line == 0)
        lines.push_back(r.text);
    else
        lines.erase(lines.begin() + (std::string(r.text) == "last" ? total - 1 : 3));
    TConfiguration read = edited();
    // The text itself comes from edited(), so a reader that stored values before finding the fault
    // would go unnoticed if both were equal. A selector of 3 against the text's -1 makes such a
    // write show.
    read.selector = 3;
    const TConfiguration before = read;
    TLineErrors errors;
    EXPECT_FALSE(readTextForm(joined(lines), read, errors));
    ASSERT_FALSE(errors.empty());
    // After a removal 635 lines are left, so a missing line is reported at 636; an appended line
    // is the 637th.
    EXPECT_EQ(errors.first().line, r.reportedLine == -1 ? int(lines.size()) + 1 : r.reportedLine);
    EXPECT_EQ(errors.first().reason, r.reason);
    EXPECT_EQ(read, before) << "nothing changes";
}

// The numbers can be traced: Red on Red is 44, so 45 contradicts it, and "AllColor 2 - Red" is 16
// characters, which puts the control byte in column 17. Bytes that cannot be shown are quoted in
// the message as \xC3 and \x7F.
INSTANTIATE_TEST_SUITE_P(
    Cases, HuepalTextFormRefusal,
    testing::Values(
        TRefusal{"missing", -1, "entry", -1, "AllColor entry 2 is missing"},
        TRefusal{"missing selector", -1, "last", -1, "the selector line is missing"},
        TRefusal{"repeated", 0, "AllColor 1 x Black on Black 00", 637,
                 "AllColor entry 1 is repeated (first on line 3)"},
        TRefusal{"unknown palette", 4, "AllColour 2 - Red on Red 44", 4,
                 "unknown palette or setting 'AllColour' (palettes: AllColor, AllBlackWhite, "
                 "AllMonochrome, AllOther_3; settings: screen-mode, selector)"},
        TRefusal{"unknown entry", 4, "AllColor 159 - Red on Red 44", 4,
                 "AllColor has no entry '159' (entries are 1-158)"},
        TRefusal{"entry 0", 4, "AllColor 0 - Red on Red 44", 4,
                 "AllColor has no entry '0' (entries are 1-158)"},
        TRefusal{"unknown colour", 4, "AllColor 2 - Red on Pink 44", 4,
                 "unknown colour 'Pink' in AllColor entry 2"},
        TRefusal{"byte out of range", 4, "AllColor 2 - Red on Red 144", 4,
                 "the byte '144' of AllColor entry 2 is not a hexadecimal byte 00-FF"},
        TRefusal{"byte against colours", 4, "AllColor 2 - Red on Red 45", 4,
                 "in AllColor entry 2 the colours Red on Red make 44, not 45"},
        TRefusal{"neither colours nor byte", 4, "AllColor 2 Menus / Normal text", 4,
                 "expected: palette, entry, group / item (or -), foreground on background and "
                 "byte (or either alone)"},
        TRefusal{"colours alone with an unknown one", 4, "AllColor 2 - Red on Pink", 4,
                 "unknown colour 'Pink' in AllColor entry 2"},
        TRefusal{"control byte", 4, "AllColor 2 - Red\x01on Red 44", 4,
                 "a control byte 0x01 in column 17: a text form holds none but tab, CR and LF"},
        TRefusal{"selector out of range", 636, "selector 4", 636,
                 "selector takes one of -1, 0, 1, 2, 3"},
        TRefusal{"mode out of range", 635, "screen-mode 10000", 635,
                 "screen-mode takes one of 0002, 0003, 0007, 0102 or 0103, not '10000'"},
        TRefusal{"mode no program saves", 635, "screen-mode 9999", 635,
                 "screen-mode takes one of 0002, 0003, 0007, 0102 or 0103, not '9999'"},
        TRefusal{"mode without value", 635, "screen-mode", 635,
                 "screen-mode takes one of 0002, 0003, 0007, 0102 or 0103"},
        TRefusal{"mode twice", 0, "screen-mode 0003", 637,
                 "screen-mode is repeated (first on line 635)"},
        TRefusal{"bytes quoted", 4, "\xC3zz\x7f", 4,
                 "unknown palette or setting '\\xC3zz\\x7F' (palettes: AllColor, AllBlackWhite, "
                 "AllMonochrome, AllOther_3; settings: screen-mode, selector)"}),
    [](const auto& info) {
        // Cases are told apart by this name, so no two of them may have the same words in what.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
