#pragma once
#include <array>
#include <cstddef>
#include <string_view>

// Code page 437 for terminals whose locale is not UTF-8: every glyph as one printable ASCII
// character, the closest there is ('?' only where nothing comes close). Row n holds the
// glyphs 16n to 16n+15.
// clang-format off
inline constexpr std::string_view cp437Ascii =
    " oov****#o#??dd*" // 0x00
    "><|!PS-|^v><L-^v" // 0x10
    " !\"#$%&'()*+,-./" // 0x20
    "0123456789:;<=>?" // 0x30
    "@ABCDEFGHIJKLMNO" // 0x40
    "PQRSTUVWXYZ[\\]^_" // 0x50
    "`abcdefghijklmno" // 0x60
    "pqrstuvwxyz{|}~^" // 0x70
    "CueaaaaceeeiiiAA" // 0x80
    "EaAooouuyOUcLYPf" // 0x90
    "aiounNao?--//!<>" // 0xA0
    ":%#|++++++|+++++" // 0xB0
    "++++-++++++++=++" // 0xC0
    "+++++++++++#_##\"" // 0xD0
    "aBGpEoutOOOd8oen" // 0xE0
    "=+><()/~o..vn2# "; // 0xF0
// clang-format on
static_assert(cp437Ascii.size() == 256);

// The VT100 line-drawing character for the shades, lines and frames of code page 437 (0xB0 to
// 0xDA, double lines drawn single), or 0 for every other glyph.
inline constexpr std::array<char, 256> cp437LineDrawing = [] {
    constexpr std::string_view shadesAndLines = "aaaxuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
    std::array<char, 256> table{};
    for (std::size_t i = 0; i < shadesAndLines.size(); ++i)
        table[0xB0 + i] = shadesAndLines[i];
    return table;
}();
