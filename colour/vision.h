#pragma once
#include <optional>
#include <string_view>

// How users with a colour-vision deficiency see a colour. The three dichromacies use the
// simulation matrices of Machado, Oliveira and Fernandes, "A Physiologically-based Model for
// Simulation of Color Vision Deficiency" (IEEE TVCG 15(6), 2009), at severity 1.0, applied to
// linear sRGB; achromatopsia shows each colour as the grey of its relative luminance (the
// sRGB coefficients of IEC 61966-2-1), which keeps every contrast ratio as it was.

enum class Vision { normal, protanopia, deuteranopia, tritanopia, achromatopsia };

// The vision that name names ("normal", "protanopia", ...), or empty for any other word.
std::optional<Vision> visionNamed(std::string_view name);
// "normal", "protanopia", "deuteranopia", "tritanopia" or "achromatopsia".
std::string_view visionName(Vision vision);
// The words visionNamed takes, for help and error texts: "protanopia, deuteranopia, ...".
std::string_view visionWords();

// The sRGB colour (0xRRGGBB, as vgaRgb gives it) that a user of vision sees for rgb.
unsigned seenAs(Vision vision, unsigned rgb);
