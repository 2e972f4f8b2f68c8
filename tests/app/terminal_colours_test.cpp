/*
 * Checks how the values of HUEDEMO_RGB and HUEDEMO_COLORS become a terminal colour request. The
 * test writes a few palette files, then runs a table of value pairs, each with the palette colour
 * or the fault text it must give.
 */
#include "app/terminal_colours.h"
#include "tests/app/scratch.h"
#include <gtest/gtest.h>

namespace {

TEST(TerminalColours, HuedemoRgbNamesAPresetOrAFileAndEachFaultSaysWhy) {
    TScratchFolder folder("huedemo-rgb");
    std::string sixteen;
    // The last digit runs from 0 to 9 and then from 0 to 5, so colour 1, the one compared below,
    // is 0x102031.
    for (int i = 0; i < 16; ++i)
        sixteen += "#10203" + std::to_string(i % 10) + "\n";
    std::ofstream(folder / "good.pal") << sixteen;
    std::ofstream(folder / "bad.pal") << "#000000\nBlue #0000EE\n#zz\n";
    std::filesystem::create_directory(folder / "folder");
    // Nothing but blank lines, so its size is the fault reported and not a bad colour.
    std::ofstream(folder / "huge.pal") << std::string(100000, '\n');
    const std::string names = terminalPaletteNames();
    // Joining an empty name leaves a slash at the end, so file names can be appended directly.
    const std::string at = (folder / "").string();
    const struct {
        std::string rgb, colors;
        std::optional<unsigned> blue; // the palette's PC colour 1
        std::string fault;
    } cases[] = {
        {"", "", std::nullopt, ""},
        {"tango", "", 0x3465A4, ""},
        {"Windows", "256", 0x0037DA, ""},
        {at + "good.pal", "24bit", 0x102031, ""},
        {"", "16", std::nullopt, ""},
        {"", "88", std::nullopt, "HUEDEMO_COLORS=88: 16, 256 or 24bit expected"},
        {"tango", "truecolor", std::nullopt, "HUEDEMO_COLORS=truecolor: 16, 256 or 24bit expected"},
        {"ega", "", std::nullopt,
         "HUEDEMO_RGB=ega: no such terminal palette (" + names + ") or file"},
        {at + "bad.pal", "", std::nullopt,
         "HUEDEMO_RGB=" + at +
             "bad.pal: line 2: a named colour among colours in the PC's order "
             "(and 2 more)"},
        {at + "folder", "", std::nullopt, "HUEDEMO_RGB=" + at + "folder: not a regular file"},
        {at + "huge.pal", "", std::nullopt,
         "HUEDEMO_RGB=" + at + "huge.pal: too large for a palette file"},
    };
    for (const auto& c : cases) {
        // An empty rgb is passed as null, like a variable that is not set, while empty colors is
        // passed as an empty string.
        const TTerminalColourRequest request =
            terminalColourRequest(c.rgb.empty() ? nullptr : c.rgb.c_str(), c.colors.c_str());
        EXPECT_EQ(request.fault, c.fault) << c.rgb << " " << c.colors;
        // Stops the test on a mismatch, since the palette is read next and must exist.
        ASSERT_EQ(request.palette.has_value(), c.blue.has_value()) << c.rgb;
        if (c.blue) {
            EXPECT_EQ(request.palette->rgb[1], *c.blue) << c.rgb;
        }
    }
}

} // namespace
