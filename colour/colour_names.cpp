/*
 * Names the sixteen PC colours and computes the contrast of two sRGB colours. A colour's number is
 * its position in the one table that both name lookups use, so the order there is fixed. For
 * contrast, each channel is linearised, the three are weighted into a luminance, and the two
 * luminances give the ratio.
 */
#include "colour/colour_names.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace {

constexpr std::array<std::string_view, 16> names = {
    "Black",    "Blue",         "Green",    "Cyan",      "Red",        "Magenta",
    "Brown",    "LightGray",    "DarkGray", "LightBlue", "LightGreen", "LightCyan",
    "LightRed", "LightMagenta", "Yellow",   "White"};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(uchar(x)) == std::tolower(uchar(y));
    });
}

double luminance(unsigned rgb) {
    return 0.2126 * linearChannel((rgb >> 16) & 0xFF) + 0.7152 * linearChannel((rgb >> 8) & 0xFF) +
           0.0722 * linearChannel(rgb & 0xFF);
}

} // namespace

// WCAG's 0.03928 and sRGB's 0.04045 split the channel values 0-255 alike (10 and below are
// linear).
double linearChannel(unsigned channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::string_view colourName(int pcColour) {
    // The mask keeps any int inside the table: 16 gives Black, as 0 does.
    return names[size_t(pcColour & 0x0F)];
}

std::optional<int> colourByName(std::string_view name) {
    for (size_t c = 0; c < names.size(); ++c)
        if (sameIgnoringCase(name, names[c])) return int(c);
    return std::nullopt;
}

double rgbContrastRatio(unsigned rgbA, unsigned rgbB) {
    const double a = luminance(rgbA), b = luminance(rgbB);
    // Taking max and min makes the argument order irrelevant: black and white give 1.05 / 0.05 =
    // 21, equal colours 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
