/*
 * Turns rows of hexadecimal text into a vector of attributes in which element n is application
 * entry n, for tests to compare with palettes and screen cells. A selector picks one of four
 * tables, whose rows are parsed and appended in order, with the 136-144 row exchanged in the
 * extended variant. Every call builds a new vector, so a caller may alter its result, as the test
 * that writes the length byte into element 0 does. A table with a gap or a wrong count gives an
 * empty vector.
 */
#pragma once
// The four application palettes as the design tables write them: one row of hexadecimal
// values per group of entries, and huedemox's own row for 136-144. Tests derive the expected
// bytes from this text, not from the program's tables.
#include "colour/variant.h"
#include "framework/core/types.h"
#include <array>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace palette_text {

// Both bounds are inclusive, so the row 32-47 must hold 16 values; expected() checks this, not the
// row itself.
struct Row {
    int first;
    int last;
    const char* values;
};

// The 136-144 row holds the values of the variant without entries of its own. It must stay even
// where it is replaced: without it the row at 145 would arrive when entry 136 is due, and
// expected() would return nothing.
inline const std::vector<Row> allColor = {
    {1, 7, "07 70 74 76 17 18 1B"},
    {8, 15, "07 03 0B 70 70 07 70 1F"},
    {16, 23, "37 3F 3A 13 13 3F 1F 3F"},
    {24, 31, "70 7F 7A 13 13 70 7F 7E"},
    {32, 47, "70 7F 7A 13 13 70 70 6F 7E 1B 1F 6F 18 1E 70 30"},
    {48, 63, "3F 3E 1B 6F 1A 20 70 07 70 30 1B 3E 31 13 38 00"},
    {64, 79, "17 1F 1A 71 71 1E 17 6F 1E 3B 3F 6F 38 3F 10 30"},
    {80, 95, "3F 3E 70 2F 7A 20 12 31 31 30 2F 3E 31 13 38 00"},
    {96, 111, "37 3F 3A 13 13 3E 30 6F 3E 1B 1F 6F 18 1E 30 70"},
    {112, 127, "7F 7E 1F 2F 1A 20 32 31 71 70 2F 7E 71 13 38 00"},
    {128, 135, "67 6F 6E 76 76 6F 6E 1E"},
    {136, 144, "07 07 07 07 07 07 07 07 07"},
    {145, 158, "1B 1F 4F 4E 48 4E 4F 74 74 4F 6E 4E 60 7F"},
};
inline const std::vector<Row> allBlackWhite = {
    {1, 7, "70 70 78 7F 07 07 0F"},
    {8, 15, "07 0F 07 70 70 07 70 0F"},
    {16, 23, "07 0F 07 70 70 07 70 0F"},
    {24, 31, "70 7F 7F 70 07 70 07 0F"},
    {32, 47, "70 7F 7F 70 07 70 70 7F 7F 07 0F 0F 78 0F 78 07"},
    {48, 63, "0F 0F 0F 70 0F 07 70 70 70 07 70 0F 07 07 78 00"},
    {64, 79, "07 0F 0F 07 70 07 07 0F 0F 70 78 7F 08 7F 08 70"},
    {80, 95, "7F 7F 7F 0F 70 70 07 70 70 70 07 7F 70 07 78 00"},
    {96, 111, "70 7F 7F 70 07 70 70 7F 7F 07 0F 0F 78 0F 78 07"},
    {112, 127, "0F 0F 0F 70 0F 07 70 70 70 07 70 0F 07 07 78 00"},
    {128, 135, "07 0F 07 70 70 07 0F 70"},
    {136, 144, "07 07 07 07 07 07 07 07 07"},
    {145, 158, "70 7F 07 0F 78 7F 7F 70 70 70 07 7F 70 70"},
};
// The three dialog ranges, 32-63, 64-95 and 96-127, hold the same values here, so tests in this
// palette cannot tell one dialog kind from another.
inline const std::vector<Row> allMonochrome = {
    {1, 7, "70 07 07 0F 70 70 70"},
    {8, 15, "07 0F 07 70 70 07 70 00"},
    {16, 23, "07 0F 07 70 70 07 70 00"},
    {24, 31, "70 70 70 07 07 70 07 00"},
    {32, 47, "70 70 70 07 07 70 70 70 0F 07 07 0F 70 0F 70 07"},
    {48, 63, "0F 0F 07 70 07 07 70 07 07 07 70 0F 07 07 70 00"},
    {64, 79, "70 70 70 07 07 70 70 70 0F 07 07 0F 70 0F 70 07"},
    {80, 95, "0F 0F 07 70 07 07 70 07 07 07 70 0F 07 07 70 00"},
    {96, 111, "70 70 70 07 07 70 70 70 0F 07 07 0F 70 0F 70 07"},
    {112, 127, "0F 0F 07 70 07 07 70 07 07 07 70 0F 07 07 70 00"},
    {128, 135, "07 0F 07 70 70 07 0F 70"},
    {136, 144, "07 07 07 07 07 07 07 07 07"},
    {145, 158, "70 01 0F 0F 70 70 0F 0F 0F 70 0F 01 70 70"},
};
// Close to allColor in places: of entries 145-158 only 157 differs, 30 here and 60 there.
inline const std::vector<Row> allOther3 = {
    {1, 7, "71 70 78 74 20 28 24"},
    {8, 15, "17 1F 1A 31 31 1E 71 1F"},
    {16, 23, "37 3F 3A 13 13 3E 21 3F"},
    {24, 31, "70 7F 7A 13 13 70 7F 7E"},
    {32, 47, "70 7F 7A 13 13 70 70 7F 7E 20 2B 2F 78 2E 70 30"},
    {48, 63, "3F 3E 1F 2F 1A 20 72 31 31 30 2F 3E 31 13 38 00"},
    {64, 79, "17 1F 1A 71 71 1E 17 1F 1E 20 2B 2F 78 2E 10 30"},
    {80, 95, "3F 3E 70 2F 7A 20 12 31 31 30 2F 3E 31 13 38 00"},
    {96, 111, "37 3F 3A 13 13 3E 30 3F 3E 20 2B 2F 78 2E 30 70"},
    {112, 127, "7F 7E 1F 2F 1A 20 32 31 71 70 2F 7E 71 13 38 00"},
    {128, 135, "37 3F 3A 13 13 30 3E 1E"},
    {136, 144, "07 07 07 07 07 07 07 07 07"},
    {145, 158, "1B 1F 4F 4E 48 4E 4F 74 74 4F 6E 4E 30 7F"},
};

// huedemox's entries 136-144, in selector order.
inline const std::array<const char*, 4> extendedDialogColours = {
    "1D 6E 6E 3E 6E 6E 1D 6E 6E", // AllColor
    "0F 0F 7F 0F 0F 7F 0F 0F 7F", // AllBlackWhite
    "0F 0F 0F 0F 0F 0F 0F 0F 0F", // AllMonochrome
    "2E 2E 7E 2E 2E 7E 2E 2E 7E", // AllOther_3
};

// Splits at white space, so "07 70" gives {0x07, 0x70} and an empty row gives no bytes.
inline std::vector<uchar> parseHex(const char* row) {
    std::vector<uchar> bytes;
    std::istringstream in(row);
    std::string word;
    while (in >> word)
        bytes.push_back(uchar(std::strtoul(word.c_str(), nullptr, 16)));
    return bytes;
}

// Entries 1-158 of palette selector (0-3) at their indices; element 0 is unused. Empty when
// the rows do not cover 1-158 exactly once, in order.
inline std::vector<uchar> expected(int selector, bool extended) {
    // In selector order, which extendedDialogColours shares; selector must be 0-3, as it indexes
    // both directly.
    const std::vector<Row>* tables[] = {&allColor, &allBlackWhite, &allMonochrome, &allOther3};
    // The placeholder makes entries.size() the index of the next entry: 1 at the start, 8 after
    // the row 1-7.
    std::vector<uchar> entries(1, 0);
    for (const Row& row : *tables[selector]) {
        std::vector<uchar> values = parseHex(
            row.first == 136 && extended ? extendedDialogColours[size_t(selector)] : row.values);
        if (row.first != int(entries.size()) || int(values.size()) != row.last - row.first + 1)
            return {};
        entries.insert(entries.end(), values.begin(), values.end());
    }
    // 158 entries and the placeholder. The check in the loop cannot notice rows missing at the
    // end; this one does.
    return entries.size() == 159 ? entries : std::vector<uchar>{};
}

// The entries of the variant the tests run as.
inline std::vector<uchar> expected(int selector) {
    // Asks for the variant at each call, so it must not be called before the variant has been
    // chosen.
    return expected(selector, extendedVariant());
}

} // namespace palette_text
