/*
 * Checks both directions of the code page: the table cp437Utf8 leads from a byte to its UTF-8
 * text, and unicodeToCp437 from a typed character back to its byte, or to -1 for one that is
 * refused.
 */
#include "framework/core/cp437.h"
#include <gtest/gtest.h>

TEST(Cp437, GlyphsOfTheWholeCodePage) {
    struct Glyph {
        uchar byte;
        std::string_view utf8;
    };
    const Glyph glyphs[] = {
        {0x00, " "}, {0x01, "☺"}, {0x02, "☻"}, {0x07, "•"}, {0x0A, "◙"}, {0x10, "►"},
        {0x11, "◄"}, {0x18, "↑"}, {0x19, "↓"}, {0x1A, "→"}, {0x1B, "←"}, {0x1E, "▲"},
        {0x1F, "▼"}, {0x41, "A"}, {0x7F, "⌂"}, {0x80, "Ç"}, {0xB0, "░"}, {0xB1, "▒"},
        {0xB2, "▓"}, {0xB3, "│"}, {0xC4, "─"}, {0xC9, "╔"}, {0xCD, "═"}, {0xDB, "█"},
        {0xDF, "▀"}, {0xE1, "ß"}, {0xF0, "≡"}, {0xFA, "·"}, {0xFE, "■"},
    };
    for (const Glyph& g : glyphs)
        EXPECT_EQ(cp437Utf8[g.byte], g.utf8) << int(g.byte);
}

TEST(Cp437, EveryByteIsOneVisibleCharacter) {
    for (int b = 0; b < 256; ++b) {
        std::string_view s = cp437Utf8[b];
        // This has to stop the test on failure, because the next two checks read s[0], which an
        // empty view does not have. Beyond ASCII that byte is a UTF-8 lead byte, above 0x7F.
        ASSERT_FALSE(s.empty()) << b;
        EXPECT_GE(uchar(s[0]), 0x20) << b;
        EXPECT_NE(uchar(s[0]), 0x7F) << b;
    }
}

TEST(Cp437, InputCharactersMapBack) {
    EXPECT_EQ(unicodeToCp437(U'a'), 'a');
    EXPECT_EQ(unicodeToCp437(U'é'), 0x82);
    EXPECT_EQ(unicodeToCp437(U'≡'), 0xF0);
    EXPECT_EQ(unicodeToCp437(U'░'), 0xB0);
    EXPECT_EQ(unicodeToCp437(U'€'), -1);
    EXPECT_EQ(unicodeToCp437(U'☺'), -1); // would read as Ctrl+A
}
