#include "framework/screen/sgr.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {
// oldAttr is an int because it also takes unknownAttr, after which the sequence starts with a
// reset (0), and defaultAttr, after which no reset is sent.
std::string sgr(int oldAttr, uchar newAttr, TColorStyle style) {
    std::string out;
    appendSgr(out, oldAttr, newAttr, style);
    return out;
}

// bytes is the complete output, and empty means that nothing may be sent. Only what differs is
// expected: 0x1F to 0x2F changes the background alone, hence "\x1b[42m". In monochrome, 0x09 to
// 0x0F just drops the underline (24), but 0x0F to 0x70 has to lose bold and so resets before 7.
struct SgrCase {
    TColorStyle style;
    int oldAttr;
    uchar newAttr;
    const char* bytes;
};

// PC colour 1 is blue and 4 red; ANSI has them the other way round.
const SgrCase sgrCases[] = {
    {TColorStyle::ansi16, unknownAttr, 0x07, "\x1b[0;37;40m"},
    {TColorStyle::ansi16, unknownAttr, 0x1F, "\x1b[0;97;44m"},
    {TColorStyle::ansi16, defaultAttr, 0x4E, "\x1b[93;41m"},
    {TColorStyle::ansi16, 0x1F, 0x1E, "\x1b[93m"},
    {TColorStyle::ansi16, 0x1F, 0x2F, "\x1b[42m"},
    {TColorStyle::ansi16, 0x1F, 0x1F, ""},
    {TColorStyle::ansi16, 0x07, 0x08, "\x1b[90m"},
    {TColorStyle::ansi16, 0x07, 0xF0, "\x1b[30;107m"}, // bit 7: bright background, no blink
    {TColorStyle::ansi16, 0x30, 0x60, "\x1b[43m"},     // brown is ANSI yellow
    {TColorStyle::linuxConsole, 0x07, 0xF0, "\x1b[30;47;5m"},
    {TColorStyle::linuxConsole, 0xF0, 0x70, "\x1b[25m"},
    {TColorStyle::linuxConsole, unknownAttr, 0x9C, "\x1b[0;91;44;5m"},
    {TColorStyle::trueColor, unknownAttr, 0x1E, "\x1b[0;38;2;255;255;85m\x1b[48;2;0;0;170m"},
    {TColorStyle::trueColor, 0x1E, 0x16, "\x1b[38;2;170;85;0m"},
    {TColorStyle::trueColor, 0x07, 0x87, "\x1b[48;2;85;85;85m"},
    // The nearest of xterm's 256: VGA yellow #FFFF55 is 227, blue #0000AA 19, brown 130.
    {TColorStyle::color256, unknownAttr, 0x1E, "\x1b[0;38;5;227;48;5;19m"},
    {TColorStyle::color256, 0x1E, 0x16, "\x1b[38;5;130m"},
    {TColorStyle::color256, 0x07, 0x87, "\x1b[48;5;240m"},
    {TColorStyle::monochrome, unknownAttr, 0x07, "\x1b[0m"},
    {TColorStyle::monochrome, 0x07, 0x0F, "\x1b[1m"},
    {TColorStyle::monochrome, 0x07, 0x01, "\x1b[4m"},
    {TColorStyle::monochrome, 0x07, 0x70, "\x1b[7m"},
    {TColorStyle::monochrome, 0x0F, 0x07, "\x1b[0m"},
    {TColorStyle::monochrome, 0x09, 0x0F, "\x1b[24m"},
    {TColorStyle::monochrome, 0x0F, 0x70, "\x1b[0;7m"},
    {TColorStyle::monochrome, 0x07, 0x17, ""}, // both normal on a mono screen
    {TColorStyle::monochrome, 0x07, 0x00, ""}, // invisible: blanks in the normal attribute
};

TEST(Sgr, OldAndNewAttributeGiveExactBytes) {
    for (const SgrCase& c : sgrCases)
        EXPECT_EQ(sgr(c.oldAttr, c.newAttr, c.style), c.bytes)
            << "style " << int(c.style) << " from " << c.oldAttr << " to " << int(c.newAttr);
}

TEST(Sgr, MonochromeNeverSendsColour) {
    for (int from = 0; from < 256; ++from)
        for (int to = 0; to < 256; ++to) {
            std::string s = sgr(from, uchar(to), TColorStyle::monochrome);
            // A '3' would come from foreground codes such as 30 to 38, a '5' from blink (5 or 25).
            // The codes for the monochrome effects contain neither digit.
            ASSERT_EQ(s.find("3"), std::string::npos) << from << " -> " << to << ": " << s;
            ASSERT_EQ(s.find("5"), std::string::npos) << from << " -> " << to << ": " << s;
        }
}

// The parameters of each SGR sequence in bytes.
std::vector<int> parameterCounts(const std::string& bytes) {
    std::vector<int> counts;
    for (size_t at = bytes.find("\x1b["); at != std::string::npos;
         at = bytes.find("\x1b[", at + 1)) {
        const size_t m = bytes.find('m', at);
        counts.push_back(int(std::count(bytes.begin() + long(at), bytes.begin() + long(m), ';')) +
                         1);
    }
    return counts;
}

TEST(Sgr, NoSequenceCarriesMoreThanTenParameters) {
    for (TColorStyle style :
         {TColorStyle::ansi16, TColorStyle::linuxConsole, TColorStyle::trueColor,
          TColorStyle::color256, TColorStyle::monochrome})
        for (int from : {unknownAttr, defaultAttr, 0x00, 0x07, 0x9C})
            for (int to = 0; to < 256; ++to) {
                const std::string s = sgr(from, uchar(to), style);
                for (int count : parameterCounts(s))
                    ASSERT_LE(count, mostSgrParameters) << s;
            }
    EXPECT_EQ(sgr(unknownAttr, 0x70, TColorStyle::trueColor),
              "\x1b[0;38;2;0;0;0m\x1b[48;2;170;170;170m")
        << "split between the colours, never inside one";
}

TEST(Sgr, AnotherPaletteIsSentByItsNearestOf256) {
    TRgbColours rgb = vgaRgbColours();
    rgb[1] = 0x3465A4; // Tango's blue: the cube's 61, #5F5FAF
    std::string out;
    appendSgr(out, 0x07, 0x17, TColorStyle::color256, rgb);
    EXPECT_EQ(out, "\x1b[48;5;61m");
    EXPECT_EQ(nearest256Colour(0x000000), 16u);
    EXPECT_EQ(nearest256Colour(0xFFFFFF), 231u);
    EXPECT_EQ(nearest256Colour(0x808080), 244u) << "the grey ramp's 244 is #808080";
}

TEST(Sgr, ColourModesNeverUseBoldOrBlinkForBrightness) {
    for (TColorStyle style : {TColorStyle::ansi16, TColorStyle::trueColor, TColorStyle::color256})
        for (int to = 0; to < 256; ++to) {
            std::string s = sgr(unknownAttr, uchar(to), style);
            EXPECT_EQ(s.find(";1;"), std::string::npos) << s;
            EXPECT_EQ(s.find(";5m"), std::string::npos) << s;
        }
}

TEST(Sgr, MonoEffectsFollowTheMonochromeAdapter) {
    EXPECT_EQ(monoEffects(0x07), 0);
    EXPECT_EQ(monoEffects(0x0F), monoBold);
    EXPECT_EQ(monoEffects(0x01), monoUnderline);
    EXPECT_EQ(monoEffects(0x09), monoUnderline | monoBold);
    EXPECT_EQ(monoEffects(0x70), monoReverse);
    EXPECT_EQ(monoEffects(0x00), monoInvisible);
    // The intensity bit alone does not make black on black visible.
    EXPECT_EQ(monoEffects(0x08), monoInvisible);
}

TEST(Sgr, GreysKeepTextReadable) {
    EXPECT_EQ(greyAttribute(0x07), 0x07);
    EXPECT_EQ(greyAttribute(0x70), 0x70);
    EXPECT_EQ(greyAttribute(0x1F), 0x0F); // white on blue: white on black
    EXPECT_EQ(greyAttribute(0x1E), 0x0F); // yellow on blue: white on black
    for (int a = 0; a < 256; ++a) {
        uchar g = greyAttribute(uchar(a));
        // Compares the foreground with the background rebuilt from the high bits: 0x9F gives 15
        // against 9. Attributes whose two colours are equal hide their text already and are
        // exempt.
        bool sameColour = (a & 0x0F) == (((a >> 4) & 7) | ((a & 0x80) ? 8 : 0));
        if (!sameColour) {
            // Equal greys would make readable text vanish.
            EXPECT_NE(g & 0x0F, ((g >> 4) & 7) | ((g & 0x80) ? 8 : 0)) << std::hex << a;
        }
    }
}
} // namespace
