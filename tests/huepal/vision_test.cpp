// The colour-vision simulation: reference values of the published matrices, and what any
// simulation of these visions must keep.
#include "colour/colour_names.h"
#include "colour/vision.h"
#include "framework/screen/sgr.h"
#include "tools/huepal/screen_runs.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// One row of the reference table: a colour as 0xRRGGBB and what the given vision should make of
// it, also as 0xRRGGBB.
struct TReference {
    Vision vision;
    unsigned in, seen;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TReference; without it a failing case would be printed as raw bytes.
void PrintTo(const TReference& c, std::ostream* os) {
    *os << visionName(c.vision) << " " << std::hex << c.in;
}

// Each channel within one step of what an independent implementation of the same method
// (colorspacious 1.1.2, "sRGB1+CVD" at severity 100) gives for the VGA colours.
class VisionReference : public testing::TestWithParam<TReference> {};

TEST_P(VisionReference, MatchesThePublishedMethod) {
    const TReference& c = GetParam();
    const unsigned seen = seenAs(c.vision, c.in);
    // Red, green and blue are compared one by one, so an error in one channel cannot hide in
    // another. The casts to int come before the subtraction because an unsigned difference below
    // zero would wrap. For an expected 0x463D00 the red channel may be 0x45, 0x46 or 0x47.
    for (int shift : {16, 8, 0})
        EXPECT_LE(std::abs(int((seen >> shift) & 0xFF) - int((c.seen >> shift) & 0xFF)), 1)
            << std::hex << seen << " expected " << c.seen;
}

INSTANTIATE_TEST_SUITE_P(Colours, VisionReference,
                         testing::Values(TReference{Vision::protanopia, 0xAA0000, 0x463D00},
                                         TReference{Vision::protanopia, 0x00AA00, 0xAE9800},
                                         TReference{Vision::protanopia, 0x0000AA, 0x0038AE},
                                         TReference{Vision::protanopia, 0xFF5555, 0x847A53},
                                         TReference{Vision::deuteranopia, 0xAA0000, 0x6B5E00},
                                         TReference{Vision::deuteranopia, 0x00AA00, 0x9F8E24},
                                         TReference{Vision::deuteranopia, 0x55FF55, 0xF0DA65},
                                         TReference{Vision::deuteranopia, 0xAA5500, 0x837400},
                                         TReference{Vision::tritanopia, 0xAA0000, 0xBC0006},
                                         TReference{Vision::tritanopia, 0x00AA00, 0x00A590},
                                         TReference{Vision::tritanopia, 0x0000AA, 0x004562},
                                         TReference{Vision::tritanopia, 0x55FF55, 0x28F8DD}));

// Shift 16 gives red, 8 green and 0 blue: channel(0xAA5500, 8) is 0x55.
unsigned channel(unsigned rgb, int shift) {
    return (rgb >> shift) & 0xFF;
}

TEST(Vision, NormalVisionAndGreysStayAsTheyAre) {
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(seenAs(Vision::normal, vgaRgb(c)), vgaRgb(c));
    // Greys must come back exactly, without the one step of tolerance the reference values get, so
    // rounding may not tint them or shift their brightness.
    for (Vision vision :
         {Vision::protanopia, Vision::deuteranopia, Vision::tritanopia, Vision::achromatopsia})
        for (unsigned grey : {0x000000u, 0x555555u, 0xAAAAAAu, 0xFFFFFFu})
            EXPECT_EQ(seenAs(vision, grey), grey) << visionName(vision) << " " << grey;
}

TEST(Vision, UnderAchromatopsiaEveryColourIsGreyOfTheSameContrast) {
    for (int c = 0; c < 16; ++c) {
        const unsigned seen = seenAs(Vision::achromatopsia, vgaRgb(c));
        // Red equal to green here and green equal to blue below together make all three channels
        // equal.
        EXPECT_EQ(channel(seen, 16), channel(seen, 8)) << colourName(c);
        EXPECT_EQ(channel(seen, 8), channel(seen, 0)) << colourName(c);
    }
}

// Red and green: at least twice as close (in RGB) to protanopes and deuteranopes, no closer to
// tritanopes, whose confusion lies between blue and green.
TEST(Vision, RedAndGreenComeCloserUnderRedGreenDeficienciesOnly) {
    const struct { int a, b; } pairs[] = {{4, 2}, {12, 10}}; // Red, Green; LightRed, LightGreen
    for (auto pair : pairs) {
        const unsigned a = vgaRgb(pair.a), b = vgaRgb(pair.b);
        // Both colours go through the same simulation before they are measured, so the result
        // compares with the plain distance between a and b.
        const auto seenDistance = [&](Vision vision) {
            return colourDistance(seenAs(vision, a), seenAs(vision, b));
        };
        // The bounds are strict: a distance of exactly half fails.
        EXPECT_LT(seenDistance(Vision::protanopia), colourDistance(a, b) / 2) << colourName(pair.a);
        EXPECT_LT(seenDistance(Vision::deuteranopia), colourDistance(a, b) / 2)
            << colourName(pair.a);
        // Strict as well: tritanopia has to move the pair further apart, and an unchanged distance
        // fails.
        EXPECT_GT(seenDistance(Vision::tritanopia), colourDistance(a, b)) << colourName(pair.a);
    }
}

// The round trip also fails if two visions share a name, since a lookup can give back only one of
// them.
TEST(Vision, NamesGoBothWays) {
    for (Vision vision : {Vision::normal, Vision::protanopia, Vision::deuteranopia,
                          Vision::tritanopia, Vision::achromatopsia})
        EXPECT_EQ(visionNamed(visionName(vision)), vision);
    // Names match by exact case and in full: neither a capital letter nor a shortened form is
    // accepted.
    EXPECT_EQ(visionNamed("Protanopia"), std::nullopt);
    EXPECT_EQ(visionNamed("protan"), std::nullopt);
    EXPECT_EQ(visionNamed(""), std::nullopt);
}

} // namespace
