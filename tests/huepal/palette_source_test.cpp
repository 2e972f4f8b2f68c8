// Palette C source read back: what the export writes, in any line layout and among other lines,
// gives the same palettes; anything else is refused line by line.
#include "persist/palette_text.h"
#include "tools/huepal/palette_source.h"
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using TPalettes = decltype(TConfiguration::palettes);

// Touches the first entry of all, one inside the second palette, and the last of all. The 0x00
// would end a C string, so it shows that the text is not handled as one.
TPalettes edited() {
    TPalettes p = builtInConfiguration().palettes;
    p[0][0] = 0x00;
    p[1][134] = 0xFF;
    p[3][157] = 0xA5;
    return p;
}

// The export takes a whole configuration, so the palettes are set into the built-in one.
std::string exported(const TPalettes& palettes) {
    TConfiguration c = builtInConfiguration();
    c.palettes = palettes;
    return paletteSourceText(c);
}

// The palettes written with perLine entries a line, as another layout would break them.
std::string laidOut(const TPalettes& palettes, size_t perLine) {
    // The order must be that of the palettes in the configuration, since k indexes both.
    static const char* names[] = {"AllColor", "AllBlackWhite", "AllMonochrome", "AllOther_3"};
    std::string text;
    for (size_t k = 0; k < palettes.size(); ++k) {
        text += std::string("#define ") + names[k] + " \\\n";
        for (size_t i = 0; i < palettes[k].size(); ++i) {
            // An escape is four characters and the closing zero, which fits.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", palettes[k][i]);
            if (i % perLine == 0) text += "  \"";
            text += escape;
            // A string closes when its line is full or the palette ends. With 14 a line, 158
            // entries make 11 full lines and one of 4, closed by the second condition. The
            // palette's last line gets no backslash, or the definition would run on into the next
            // one.
            if (i % perLine == perLine - 1 || i + 1 == palettes[k].size())
                text += i + 1 == palettes[k].size() ? "\"\n" : "\" \\\n";
        }
    }
    return text;
}

TPalettes read(const std::string& text) {
    // Starts from zeros, so entries the reader leaves out do not pass for ones it read. A refusal
    // is reported here with its errors, and the caller's comparison still runs.
    TPalettes palettes{};
    TLineErrors errors;
    EXPECT_TRUE(readPaletteSource(text, palettes, errors)) << errors.describe("source");
    return palettes;
}

TEST(PaletteSource, GivesBackWhatTheExportWrote) {
    EXPECT_EQ(read(exported(edited())), edited());
    EXPECT_EQ(read(exported(builtInConfiguration().palettes)), builtInConfiguration().palettes);
}

TEST(PaletteSource, TakesAnyLineLayout) {
    // One entry a line, lines that do not come out even (158 = 39 × 4 + 2), the 14 of the export,
    // and a whole palette in one string.
    for (size_t perLine : {1u, 4u, 14u, 158u})
        EXPECT_EQ(read(laidOut(edited(), perLine)), edited()) << perLine << " a line";
}

TEST(PaletteSource, FindsTheDefinitionsAmongTheLinesOfAHeader) {
    // Each line is a trap for a looser search: a byte order mark and CRLF line ends, another macro
    // whose string has a bad escape, a name that only begins with AllColor, and the name inside a
    // string.
    const std::string header = "\xEF\xBB\xBF/* palettes.h */\r\n"
                               "#pragma once\r\n"
                               "#define cpAppColor \\\r\n"
                               "    \"\\x71\\x70\" \\\r\n"
                               "    \"not a palette \\q\"\r\n"
                               "#define AllColorCount 158\r\n"
                               "static const char* name = \"AllColor\";\r\n" +
                               exported(edited()) + "\r\n#endif\r\n";
    EXPECT_EQ(read(header), edited());
}

// A definition inside a comment is none: only the one outside counts, and is not "again".
TEST(PaletteSource, PassesOverComments) {
    // The commented-out palettes are the built-in ones and the live ones are edited, so the result
    // tells which were read.
    const std::string old = laidOut(builtInConfiguration().palettes, 14);
    const std::string text = "/* the old scheme, kept for reference:\n" + old +
                             "*/\n"
                             "// #define AllColor \\\n"
                             "//   \"\\x00\" (continued, still the comment)\n"
                             "static const char* opener = \"/*\";\n" +
                             exported(edited()) + "/* " + old + " */\n";
    EXPECT_EQ(read(text), edited());
    TPalettes palettes{};
    TLineErrors errors;
    EXPECT_FALSE(readPaletteSource("/*\n" + exported(edited()) + "*/\n", palettes, errors));
    EXPECT_NE(errors.describe("s").find("AllColor is missing"), std::string::npos);
}

struct TSourceFault {
    // Shown in failure messages and, with underscores for the spaces, used as the test's name.
    const char* what;
    std::string from, to; // the first from in the export becomes to
    std::string errors;
};
// GoogleTest finds this by its argument type and prints the short description in place of the raw
// bytes.
void PrintTo(const TSourceFault& c, std::ostream* os) {
    *os << c.what;
}

class PaletteSourceFault : public testing::TestWithParam<TSourceFault> {};

// The export's lines: 5 "#define AllColor \", 6-17 its entries, 19 "#define AllBlackWhite \".
TEST_P(PaletteSourceFault, NamesEachLineAndWhatWasExpected) {
    const TSourceFault& c = GetParam();
    std::string text = exported(edited());
    const size_t at = text.find(c.from);
    // A from that the export no longer contains would leave the text unchanged and the case would
    // test nothing.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    // The text holds the edited palettes, so filling these in even partly before refusing would
    // show in the last check.
    TPalettes palettes = builtInConfiguration().palettes;
    TLineErrors errors;
    EXPECT_FALSE(readPaletteSource(text, palettes, errors));
    EXPECT_EQ(errors.describe("P.DEF"), c.errors);
    EXPECT_EQ(palettes, builtInConfiguration().palettes) << "nothing changes";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteSourceFault,
    testing::Values(
        TSourceFault{"an entry short", "\\x00\\x70\\x74", "\\x00\\x70",
                     "P.DEF: line 5: AllColor has 157 entries, expected 158"},
        TSourceFault{"an entry more", "\\x00\\x70\\x74", "\\x00\\x70\\x74\\x74",
                     "P.DEF: line 5: AllColor has 159 entries, expected 158"},
        TSourceFault{"one hexadecimal digit", "\\x00\\x70\\x74", "\\x00\\x7\\x74",
                     "P.DEF: line 6: expected \\x and two hexadecimal digits, found "
                     "'\\x7\\x74\\x76\\x17\\x18\\x1B\\...'"},
        TSourceFault{"three hexadecimal digits", "\\x00\\x70\\x74", "\\x00\\x700\\x74",
                     "P.DEF: line 6: expected \\x and two hexadecimal digits, found "
                     "'\\x700\\x74\\x76\\x17\\x18\\x1...'"},
        TSourceFault{"no closing quote",
                     "\\x76\\x17\\x18\\x1B\\x07\\x03\\x0B\\x70\\x70\\x07\\x70\" \\",
                     "\\x76\\x17\\x18\\x1B\\x07\\x03\\x0B\\x70\\x70\\x07\\x70 \\",
                     "P.DEF: line 6: the string has no closing '\"'"},
        TSourceFault{"a word between the strings", "\\x70\" \\\r\n    \"\\x1F",
                     "\\x70\" AllColor2 \\\r\n    \"\\x1F",
                     "P.DEF: line 6: expected a string of \\xHH escapes such as \"\\x07\\x70\", "
                     "found 'AllColor2'"},
        TSourceFault{"a palette missing", "#define AllBlackWhite", "#define AllBlackAndWhite",
                     "P.DEF: line 60: AllBlackWhite is missing: expected '#define "
                     "AllBlackWhite' and its 158 entries"},
        TSourceFault{"a palette twice", "#define AllBlackWhite", "#define AllColor",
                     "P.DEF: line 19: AllColor is defined again (first on line 5)\n"
                     "P.DEF: line 60: AllBlackWhite is missing: expected '#define "
                     "AllBlackWhite' and its 158 entries"}),
    [](const auto& info) {
        std::string name = info.param.what;
        // Test names may hold only letters, digits and underscores, so "an entry short" becomes
        // an_entry_short.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(PaletteSource, ReportsAFaultInEveryPalette) {
    std::string text = exported(edited());
    // Turns the first \x after each #define into \y, one fault per palette. The step of 1 keeps
    // the search from finding the same #define again.
    for (size_t at = 0; (at = text.find("#define", at)) != std::string::npos; ++at)
        text[text.find("\\x", at) + 1] = 'y';
    TPalettes palettes{};
    TLineErrors errors;
    EXPECT_FALSE(readPaletteSource(text, palettes, errors));
    std::vector<int> lines;
    for (const TLineError& error : errors.all())
        lines.push_back(error.line);
    // The lines right after the definitions on 5, 19, 33 and 47. The reader goes on after a fault,
    // and a palette with a bad escape gets no further error about its count.
    EXPECT_EQ(lines, (std::vector<int>{6, 20, 34, 48})) << errors.describe("P.DEF");
}

TEST(PaletteSource, AnEmptyTextMissesAllFour) {
    TPalettes palettes{};
    TLineErrors errors;
    EXPECT_FALSE(readPaletteSource("", palettes, errors));
    ASSERT_EQ(errors.all().size(), 4u);
    // Even a text without lines gets a line number that counts from 1.
    EXPECT_EQ(errors.first().line, 1);
}

} // namespace
