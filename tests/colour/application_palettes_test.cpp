/*
 * Compares the strings that applicationPaletteEntries returns with the table that
 * palette_text::expected gives for the same selector. Entries count from 1, so entry i sits at
 * position i - 1 of the string view but at position i of the expected vector, which is why the
 * sizes are 158 and 159.
 */
#include "colour/application_palettes.h"
#include "tests/colour/palette_text.h"
#include <gtest/gtest.h>

namespace {

TEST(ApplicationPalettes, EveryEntryOfTheFourTablesMatchesItsRow) {
    for (short selector = 0; selector < applicationPaletteCount; ++selector) {
        SCOPED_TRACE(selector);
        const std::vector<uchar> expected = palette_text::expected(selector);
        ASSERT_EQ(expected.size(), 159u) << "the rows do not cover 1-158";
        const std::string_view entries = applicationPaletteEntries(selector);
        ASSERT_EQ(entries.size(), 158u);
        for (int index = 1; index <= 158; ++index)
            EXPECT_EQ(uchar(entries[size_t(index - 1)]), expected[size_t(index)])
                << "entry " << index;
    }
}

// A length taken up to the first zero byte would end the string before entry 15 at the latest.
TEST(ApplicationPalettes, ZeroBytesInsideTheStringsAreEntries) {
    const std::string_view monochrome = applicationPaletteEntries(apAllMonochrome);
    for (int index : {15, 23, 31, 63, 95, 127})
        EXPECT_EQ(monochrome[size_t(index - 1)], 0) << index;
    EXPECT_EQ(uchar(monochrome[157]), 0x70); // the last entry lies behind all of them
}

// The data pointers are compared, so a selector outside 0-3 must yield the very table of
// apAllColor and not an equal copy.
TEST(ApplicationPalettes, ADamagedSelectorReadsAsAllColor) {
    for (short selector : {short(-1), short(4), short(0x7FFF)})
        EXPECT_EQ(applicationPaletteEntries(selector).data(),
                  applicationPaletteEntries(apAllColor).data());
}

} // namespace
