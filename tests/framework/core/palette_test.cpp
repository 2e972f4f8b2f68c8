/*
 * Checks that TPalette keeps an explicit length, so that zero is a valid entry, and that copies
 * own their entries. Entries count from 1 because data[0] holds the length.
 */
#include "framework/core/palette.h"
#include <gtest/gtest.h>

namespace {
TEST(Palette, TakesItsLengthFromTheCallerSoEntriesMayBeZero) {
    TPalette p("\x71\x00\x1F\x00", 4);
    ASSERT_EQ(p.length(), 4);
    EXPECT_EQ(p.data[0], 4); // the length byte, then the entries from index 1
    EXPECT_EQ(p[1], 0x71);
    EXPECT_EQ(p[2], 0x00);
    EXPECT_EQ(p[3], 0x1F);
    EXPECT_EQ(p[4], 0x00);
    EXPECT_EQ(TPalette().length(), 0);
}

TEST(Palette, CopiesAndAssignmentsKeepLengthAndEntriesAndStandAlone) {
    TPalette original("\x00\x01\x00", 3);
    TPalette copy(original);
    TPalette assigned("\x05", 1);
    assigned = original;
    // Changed after both copies were made: if either shared storage with the original, its entry 2
    // would now read 0x7F instead of 0x01.
    original[2] = 0x7F;
    for (const TPalette* p : {&copy, &assigned}) {
        EXPECT_EQ(p->length(), 3);
        EXPECT_EQ((*p)[1], 0x00);
        EXPECT_EQ((*p)[2], 0x01) << "a copy has entries of its own";
        EXPECT_EQ((*p)[3], 0x00);
        EXPECT_EQ(p->data[0], 3) << "data points into the copy's own storage";
    }
    const TPalette& same = assigned;
    assigned = same; // self-assignment keeps it whole
    EXPECT_EQ(assigned.length(), 3);
    EXPECT_EQ(assigned[2], 0x01);
}
} // namespace
