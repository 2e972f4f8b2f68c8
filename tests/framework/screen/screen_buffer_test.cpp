#include "framework/screen/screen_buffer.h"
#include <gtest/gtest.h>
#include <vector>

namespace {
std::vector<ushort> cells(const char* text, uchar attr) {
    std::vector<ushort> v;
    for (const char* p = text; *p; ++p)
        v.push_back(makeCell(uchar(*p), attr));
    return v;
}

TEST(ScreenBuffer, AResizedScreenIsBlankAndWhollyMarked) {
    TScreenBuffer s(4, 2);
    s.put(0, 0, cells("ab", 0x1F).data(), 2);
    s.damage().clear();
    s.resize(3, 3);
    EXPECT_EQ(s.cells(), std::vector<ushort>(9, makeCell(' ', 0x07)));
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(s.damage().row(y).begin, 0) << y;
        EXPECT_EQ(s.damage().row(y).end, 3) << y;
    }
}

// Writes past any edge are cut to the screen, and only what lands is marked.
TEST(ScreenBuffer, PutClipsToTheScreenAndMarksWhatItWrote) {
    struct Case {
        int x, y;
        const char* text;
        const char* row; // row y afterwards ("" when y is outside)
        int begin, end;  // its damage
    };
    const Case table[] = {
        {1, 0, "ab", " ab ", 1, 3}, {-1, 1, "abc", "bc  ", 0, 2}, {3, 0, "xyz", "   x", 3, 4},
        {4, 1, "ab", "    ", 4, 0}, {-3, 0, "ab", "    ", 4, 0},  {0, 2, "ab", "", 0, 0},
        {0, -1, "ab", "", 0, 0},
    };
    for (const Case& c : table) {
        TScreenBuffer s(4, 2);
        s.damage().clear();
        s.put(c.x, c.y, cells(c.text, 0x1F).data(), int(std::char_traits<char>::length(c.text)));
        if (c.y < 0 || c.y >= 2) {
            for (int y = 0; y < 2; ++y)
                EXPECT_GE(s.damage().row(y).begin, s.damage().row(y).end) << c.x << "," << c.y;
            continue;
        }
        std::string row;
        for (int x = 0; x < 4; ++x)
            row += char(cellChar(s.at(x, c.y)));
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
        if (c.begin < c.end) {
            EXPECT_EQ(s.damage().row(c.y).begin, c.begin) << c.x;
            EXPECT_EQ(s.damage().row(c.y).end, c.end) << c.x;
        } else {
            EXPECT_GE(s.damage().row(c.y).begin, s.damage().row(c.y).end) << c.x;
        }
    }
}

TEST(ScreenBuffer, AShadowedWriteKeepsTheCharactersWithTheShadowAttribute) {
    TScreenBuffer s(3, 1);
    s.putShadowed(0, 0, cells("ab", 0x1F).data(), 2, 0x08);
    EXPECT_EQ(s.at(0, 0), makeCell('a', 0x08));
    EXPECT_EQ(s.at(1, 0), makeCell('b', 0x08));
    EXPECT_EQ(s.at(2, 0), makeCell(' ', 0x07));
}
} // namespace
