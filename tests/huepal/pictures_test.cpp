// How pictures show cells on each adapter, and the colours of ANSI pictures at each depth.
#include "framework/screen/screen.h"
#include "tools/huepal/cell_stream.h"
#include "tools/huepal/pictures.h"
#include <gtest/gtest.h>

namespace {

// The character is the low byte and the attribute the high one: 'A' with 0x1E gives 0x1E41. The
// cast to uchar keeps a negative char from spreading its sign bits over the attribute.
ushort cell(char c, uchar attr) {
    return ushort(uchar(c) | attr << 8);
}

TScreenCells oneRow(std::vector<ushort> cells, ushort mode = smCO80) {
    TScreenCells screen;
    // The size has to be read before the cells are moved away below.
    screen.width = int(cells.size());
    screen.height = 1;
    screen.cells = std::move(cells);
    screen.mode = mode;
    return screen;
}

TEST(CellLook, AsTheAdapterShowsTheAttribute) {
    struct Case {
        ushort mode;
        ushort cell;
        TCellLook look;
        const char* text;
    };
    // In colour the attribute's low digit is the foreground and the high one the background: 0x1E
    // gives 14 on 1, 0xCF gives 15 on 12. In monochrome, attributes turn into effects, and only
    // there is the third value true.
    const Case cases[] = {
        {smCO80, cell('A', 0x1E), {14, 1, false, 0}, "A"},
        {smCO80, cell('A', 0xCF), {15, 12, false, 0}, "A"}, // bit 7: a bright background
        {smBW80, cell('A', 0x1E), {15, 0, false, 0}, "A"},  // yellow on blue: white on black
        {smMono, cell('A', 0x07), {7, 0, true, 0}, "A"},
        {smMono, cell('A', 0x0F), {15, 0, true, monoBold}, "A"},
        {smMono, cell('A', 0x01), {7, 0, true, monoUnderline}, "A"},
        {smMono, cell('A', 0x70), {0, 7, true, monoReverse}, "A"},
        {smMono, cell('A', 0x00), {7, 0, true, 0}, " "}, // hidden
        {smMono, cell(' ', 0x0F), {7, 0, true, 0}, " "}, // bold does not show on a blank
        {smMono, cell(' ', 0x09), {7, 0, true, monoUnderline}, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " cell " << std::hex << c.cell);
        EXPECT_EQ(cellLook(c.cell, c.mode), c.look);
        EXPECT_EQ(shownText(c.cell, c.mode), c.text);
    }
}

TEST(AnsiPicture, ColoursAtEachDepthAndANewlineAfterEveryRow) {
    const TScreenCells screen = oneRow({cell('A', 0x1E), cell('B', 0x1E)});
    // Both cells share an attribute, so one sequence serves them. ANSI orders the colour bits the
    // other way round: yellow 14 becomes 93 and blue 1 becomes 44.
    EXPECT_EQ(ansiPicture(screen, TAnsiColours::ansi16), "\x1b[0;93;44mAB\x1b[0m\n");
    // 227 is 16 + 36×5 + 6×5 + 1, the cube's (255, 255, 95), nearest to (255, 255, 85). 19 is its
    // blue 175, nearest to 170.
    EXPECT_EQ(ansiPicture(screen, TAnsiColours::ansi256), "\x1b[0;38;5;227;48;5;19mAB\x1b[0m\n");
    EXPECT_EQ(ansiPicture(screen, TAnsiColours::trueColor),
              "\x1b[0;38;2;255;255;85m\x1b[48;2;0;0;170mAB\x1b[0m\n");
    TPictureColours grey = vgaColours();
    // Replaces the foreground of 0x1E by level 100. Of the sixteen, dark grey 85 is nearest; in
    // the ramp, 241 is 8 + 10×9 = 98.
    grey[14] = 0x646464;
    EXPECT_EQ(ansiPicture(screen, TAnsiColours::ansi16, grey), "\x1b[0;90;44mAB\x1b[0m\n")
        << "the nearest of the sixteen";
    EXPECT_EQ(ansiPicture(screen, TAnsiColours::ansi256, grey),
              "\x1b[0;38;5;241;48;5;19mAB\x1b[0m\n")
        << "the grey ramp";
}

TEST(AnsiPicture, AMonochromeScreenSendsEffectsOnly) {
    const TScreenCells screen =
        oneRow({cell('a', 0x07), cell('b', 0x0F), cell('c', 0x01), cell('d', 0x70)}, smMono);
    // No colour codes even at full depth: 1 is bold, 4 underline, 7 reverse. Each sequence starts
    // with 0, so no effect carries over to the next cell.
    EXPECT_EQ(ansiPicture(screen, TAnsiColours::trueColor),
              "\x1b[0ma\x1b[0;1mb\x1b[0;4mc\x1b[0;7md\x1b[0m\n");
}

TEST(SvgPicture, AnUnderlineIsALineUnderTheRun) {
    const std::string svg = svgPicture(oneRow({cell('a', 0x01), cell(' ', 0x01)}, smMono));
    // The blank belongs to the same run, so one line spans both cells: 2 × 9 = 18.
    EXPECT_NE(svg.find("<rect x=\"0\" y=\"14\" width=\"18\" height=\"1\" fill=\"#AAAAAA\"/>"),
              std::string::npos)
        << svg;
    const std::string html = htmlPicture(oneRow({cell('a', 0x01)}, smMono));
    EXPECT_NE(html.find("text-decoration:underline"), std::string::npos) << html;
}

} // namespace

namespace {

TEST(CellBytes, ReadBackWhatWasWrittenAndRefuseTheRest) {
    // A newline as a character and a zero attribute are ordinary data, so the reader has to go by
    // the size in the header, not by line ends or zero bytes.
    const TScreenCells screen = oneRow({cell('A', 0x1E), cell('\n', 0x00)}, smMono);
    TScreenCells read;
    ASSERT_TRUE(readCellBytes(cellBytes(screen), read));
    EXPECT_EQ(read.cells, screen.cells);
    EXPECT_EQ(read.width, 2);
    EXPECT_EQ(read.mode, smMono);
    const std::string whole = cellBytes(screen);
    // One byte short, one too many, a size of 0, a stray space in the header, a wrong first word,
    // and nothing at all.
    for (const std::string& bad :
         {whole.substr(0, whole.size() - 1), whole + "x", std::string("huepal-cells 0 1 3\n"),
          std::string("huepal-cells 1 1 3 \n\x41\x07"), std::string("cells 1 1 3\nA\x07"),
          std::string()})
        EXPECT_FALSE(readCellBytes(bad, read)) << bad;
}

} // namespace
