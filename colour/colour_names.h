#pragma once
#include "framework/core/types.h"
#include <optional>
#include <string_view>

// The sixteen PC colours by name, and how readable one colour is on another.
//
// An attribute's background is its high half, bit 7 included: the terminal shows that bit as
// a bright background, so the byte is the foreground and background colour 0-15 each.

// "Black", "Blue", ..., "White": colour 0-15.
std::string_view colourName(int pcColour);
// The colour that name names, letter case ignored; empty for any other word.
std::optional<int> colourByName(std::string_view name);

constexpr int foregroundOf(uchar attr) {
    return attr & 0x0F;
}
constexpr int backgroundOf(uchar attr) {
    return attr >> 4;
}
constexpr uchar attribute(int foreground, int background) {
    return uchar(foreground | (background << 4));
}

// An sRGB channel value 0-255 linearised (0 to 1), as luminance and the colour-vision
// simulation take it.
double linearChannel(unsigned channel);

// The contrast ratio (1 to 21) of two sRGB colours 0xRRGGBB, by the WCAG formula: (lighter
// luminance + 0.05) / (darker luminance + 0.05).
double rgbContrastRatio(unsigned rgbA, unsigned rgbB);
