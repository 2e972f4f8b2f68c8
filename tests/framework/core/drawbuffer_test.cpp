/*
 * Writes text, characters and attributes into a TDrawBuffer and reads the cells back through two
 * helpers, one for characters and one for colours. The tests cover highlighting by tildes, writes
 * that change just the colours, and writes that cross either end of the line.
 */
#include "framework/core/drawbuffer.h"
#include <gtest/gtest.h>
#include <string>

namespace {
std::string chars(const TDrawBuffer& b, int from, int count) {
    std::string s;
    for (int i = from; i < from + count; ++i)
        s += char(cellChar(b.data[i]));
    return s;
}

std::string attrs(const TDrawBuffer& b, int from, int count) {
    std::string s;
    // 'H' is the highlight attribute 0x1E, 'n' the normal 0x17, and '?' stands for any other.
    for (int i = from; i < from + count; ++i)
        s += cellAttr(b.data[i]) == 0x1E ? 'H' : cellAttr(b.data[i]) == 0x17 ? 'n' : '?';
    return s;
}

TEST(DrawBuffer, TildesSwitchToTheHighlightAndTakeNoCell) {
    TDrawBuffer b;
    // The low byte 0x17 is the normal attribute and the high byte 0x1E the highlight. The result
    // counts cells without tildes, 8 for "File Alt".
    EXPECT_EQ(b.moveCStr(1, "~F~ile ~Al~t", 0x1E17), 8);
    EXPECT_EQ(chars(b, 0, 10), " File Alt ");
    EXPECT_EQ(attrs(b, 1, 8), "Hnnnn"
                              "HHn");
    EXPECT_EQ(cellAttr(b.data[0]), 0x07) << "cells before the indent stay as they were";
}

TEST(DrawBuffer, AZeroCharacterKeepsTheCharactersAndEveryAttributeIsWritten) {
    TDrawBuffer b;
    b.moveChar(0, 'x', 0x17, 6);
    b.moveChar(1, 0, 0x1E, 2); // colours only
    EXPECT_EQ(chars(b, 0, 6), "xxxxxx");
    EXPECT_EQ(attrs(b, 0, 6), "nHHnnn");
    b.moveBuf(4, "PQ", 0x1E, 2);
    b.putChar(0, 'z');
    b.putAttribute(5, 0x1E);
    EXPECT_EQ(chars(b, 0, 6), "zxxxPQ");
    EXPECT_EQ(attrs(b, 0, 6), "nHHnHH");
    // 0x00 is black on black, not "keep": a palette entry may hold it.
    b.moveChar(0, ' ', 0x00, 1);
    b.moveStr(1, "ab", 0x00);
    b.moveBuf(3, "c", 0x00, 1);
    b.moveChar(4, 0, 0x00, 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cellAttr(b.data[i]), 0x00) << i;
    EXPECT_EQ(chars(b, 0, 6), " abcPQ");
}

TEST(DrawBuffer, WritesOutsideTheLineAreDropped) {
    TDrawBuffer b;
    // The result is the length of the text, 4, although two cells were left for it.
    EXPECT_EQ(b.moveStr(maxViewWidth - 2, "abcd", 0x17), 4);
    EXPECT_EQ(chars(b, maxViewWidth - 2, 2), "ab");
    // Covers cells -3 to 1, of which 0 and 1 exist.
    b.moveChar(-3, 'y', 0x17, 5);
    EXPECT_EQ(chars(b, 0, 3), "yy ");
    b.putChar(maxViewWidth, 'q');
    b.putAttribute(-1, 0x1E);
    EXPECT_EQ(b.moveCStr(maxViewWidth - 1, "~k~ey", 0x1E17), 3);
    EXPECT_EQ(chars(b, maxViewWidth - 1, 1), "k");
}
} // namespace
