/*
 * Converts a colour to what a given vision sees, and vision names to enum values and back. seenAs
 * turns the three channels into linear light, multiplies them by the vision's matrix and encodes
 * each result as an sRGB byte.
 */
#include "colour/vision.h"
#include "colour/colour_names.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace {

using TMatrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes 2009, table 1, severity 1.0.
constexpr TMatrix protanopiaMatrix = {{{0.152286, 1.052583, -0.204868},
                                       {0.114503, 0.786281, 0.099216},
                                       {-0.003882, -0.048116, 1.051998}}};
// The rows of this and the other matrices each sum to 1 within rounding, so greys stay grey.
constexpr TMatrix deuteranopiaMatrix = {{{0.367322, 0.860646, -0.227968},
                                         {0.280085, 0.672501, 0.047413},
                                         {-0.011820, 0.042940, 0.968881}}};
constexpr TMatrix tritanopiaMatrix = {{{1.255528, -0.076749, -0.178779},
                                       {-0.078411, 0.930809, 0.147602},
                                       {0.004733, 0.691367, 0.303900}}};
// Every row is the luminance: each channel becomes the same grey.
constexpr TMatrix achromatopsiaMatrix = {
    {{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}};

// In the order of Vision's enumerators: visionNamed casts an index to Vision and visionName
// indexes by it, so the two must change together.
constexpr std::array<std::string_view, 5> names = {"normal", "protanopia", "deuteranopia",
                                                   "tritanopia", "achromatopsia"};

// Linear light to an sRGB byte. The clamp is needed because negative coefficients can push a sum
// outside 0-1.
unsigned encoded(double value) {
    const double c = std::clamp(value, 0.0, 1.0);
    const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return unsigned(std::lround(v * 255));
}

const TMatrix* matrixOf(Vision vision) {
    switch (vision) {
    case Vision::protanopia:
        return &protanopiaMatrix;
    case Vision::deuteranopia:
        return &deuteranopiaMatrix;
    case Vision::tritanopia:
        return &tritanopiaMatrix;
    case Vision::achromatopsia:
        return &achromatopsiaMatrix;
    case Vision::normal:
        break;
    }
    // Null means no change, which seenAs tests before using the matrix.
    return nullptr;
}

} // namespace

std::optional<Vision> visionNamed(std::string_view name) {
    for (size_t k = 0; k < names.size(); ++k)
        if (name == names[k]) return Vision(k);
    return std::nullopt;
}

std::string_view visionName(Vision vision) {
    return names[size_t(vision)];
}

std::string_view visionWords() {
    return "normal, protanopia, deuteranopia, tritanopia or achromatopsia";
}

unsigned seenAs(Vision vision, unsigned rgb) {
    const TMatrix* matrix = matrixOf(vision);
    if (!matrix) return rgb & 0xFFFFFF;
    const std::array<double, 3> in = {linearChannel((rgb >> 16) & 0xFF),
                                      linearChannel((rgb >> 8) & 0xFF), linearChannel(rgb & 0xFF)};
    unsigned out = 0;
    // Rows go red, green, blue, so the first ends in the top byte. Pure red under protanopia gives
    // 0.152, 0.115 and -0.004, encoded as 109, 95 and 0: 0x6D5F00.
    for (const auto& row : *matrix)
        out = out << 8 | encoded(row[0] * in[0] + row[1] * in[1] + row[2] * in[2]);
    return out;
}
