// huepal render: the pictures come from the program's own screens, and a real SVG renderer
// shows the VGA colours of the palette in effect where the screen has them.
#include "colour/colour_names.h"
#include "framework/screen/screen.h"
#include "framework/screen/sgr.h"
#include "persist/configuration_record.h"
#include "tests/app/scratch.h"
#include "tests/huepal/huepal_run.h"
#include "tests/huepal/png_image.h"
#include "tests/huepal/screen_cells.h"
#include "tools/huepal/cell_stream.h"
#include "tools/huepal/input_files.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Pixels of one character cell in the pictures; 80 columns and 25 rows make 720 by 400.
constexpr int cellWidth = 9, cellHeight = 16;

// Draws the screen inside the test's own process from the built-in configuration. The tests
// compare the executable's output with it.
TScreenCells capture(TScreenName screen, short palette) {
    TCaptureRequest request;
    request.screen = screen;
    request.palette = palette;
    return captureScreen(builtInConfiguration(), request);
}

size_t countOf(const std::string& text, const std::string& word) {
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

// cell is column and row. The colour must match exactly, so the blended pixels at a character's
// edge do not count and one full pixel is enough. The image's size must be checked first, as at()
// does not check its range.
bool cellHasPixel(const TPngImage& image, std::pair<int, int> cell, std::uint32_t rgb) {
    for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < cellWidth; ++x)
            if (image.at(cell.first * cellWidth + x, cell.second * cellHeight + y) == rgb)
                return true;
    return false;
}

struct TPictureCase {
    // The screen as the command line names it; name has to be the same screen for capture, or
    // picture and cells would not belong together.
    const char* screen;
    TScreenName name;
    short palette;
    std::vector<std::string> texts; // the first character of each is looked at
};
// Gives GoogleTest a readable line for a failing case.
void PrintTo(const TPictureCase& c, std::ostream* os) {
    *os << c.screen << " in palette " << c.palette;
}

class HuepalSvg : public testing::TestWithParam<TPictureCase> {
protected:
    TScratchFolder folder{"huepal-render"};
};

// Draws one screen twice, by the executable as SVG and by capture as cells, then checks the
// markup's counts against the cells' runs and the rendered pixels against their attributes.
TEST_P(HuepalSvg, IsValidXmlAndRendersTheVgaColoursOfItsCells) {
    const TPictureCase& c = GetParam();
    const TScreenCells screen = capture(c.name, c.palette);
    const THuepalRun run = runHuepal(
        {"render", "--screen", c.screen, "--palette", std::to_string(c.palette), "-o", "s.svg"},
        folder.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = readFile(folder / "s.svg");

    size_t runs = 0, textRuns = 0;
    forEachRun(screen, [&](const TCellRun& r) {
        ++runs;
        textRuns += !r.blank();
    });
    // An exact count works because these are colour screens; a monochrome picture may have further
    // rects for its underlines.
    EXPECT_EQ(countOf(svg, "<rect "), runs) << "one rect per run of one attribute";
    EXPECT_EQ(countOf(svg, "<text "), textRuns) << "one text per run that shows characters";

    const std::string dir = folder.path().string();
    // The file must be sound XML before the renderer gets it, so that a failure is reported at its
    // cause.
    ASSERT_EQ(std::system(("xmllint --noout " + dir + "/s.svg").c_str()), 0);
    ASSERT_EQ(std::system(("rsvg-convert -o " + dir + "/s.png " + dir + "/s.svg").c_str()), 0);
    TPngImage image;
    std::string reason;
    ASSERT_TRUE(readPng(readFile(folder / "s.png"), image, reason)) << reason;
    // Must hold before any pixel is looked up: a smaller image would be read out of range.
    ASSERT_EQ(image.width, 80 * cellWidth);
    ASSERT_EQ(image.height, 25 * cellHeight);

    for (const std::string& text : c.texts) {
        const auto cell = findText(screen, text);
        ASSERT_TRUE(cell) << text;
        // The attribute comes from the captured cells, the pixels from the executable's picture.
        const uchar attr = attrAt(screen, *cell);
        EXPECT_TRUE(cellHasPixel(image, *cell, vgaRgb(backgroundOf(attr))))
            << text << ": background " << colourName(backgroundOf(attr));
        // Only a character with some solid stroke can show this colour, so the texts must not
        // begin with a blank.
        EXPECT_TRUE(cellHasPixel(image, *cell, vgaRgb(foregroundOf(attr))))
            << text << ": foreground " << colourName(foregroundOf(attr));
    }
}

// The About text, the About box's frame, and a button's shortcut letter, in each palette.
std::vector<TPictureCase> pictureCases() {
    std::vector<TPictureCase> cases;
    // Two screens in each of the four palettes make eight cases.
    for (short k = 0; k < 4; ++k) {
        cases.push_back({"about", TScreenName::about, k, {"HUEKIT", "╔═[■]"}});
        cases.push_back({"dialogs", TScreenName::dialogs, k, {"Default Button"}});
    }
    return cases;
}
// The screen and the palette it is drawn in.
std::string pictureName(const testing::TestParamInfo<TPictureCase>& info) {
    constexpr const char* palettes[] = {"AllColor", "AllBlackWhite", "AllMonochrome", "AllOther3"};
    // For example aboutInAllColor; the names must differ from case to case.
    return std::string(info.param.screen) + "In" + palettes[info.param.palette];
}
INSTANTIATE_TEST_SUITE_P(Screens, HuepalSvg, testing::ValuesIn(pictureCases()), pictureName);

TEST(HuepalCapture, DrawsTheProgramsScreensWithTheirMarks) {
    const TScreenCells about = capture(TScreenName::about, 0);
    EXPECT_TRUE(findText(about, "HUEKIT/TINTREV Changes Demo"));
    const TScreenCells dialogs = capture(TScreenName::dialogs, 0);
    const auto button = findText(dialogs, "Default Button");
    ASSERT_TRUE(button);
    // Compares the D with the e beside it, one column further in the same row.
    EXPECT_NE(attrAt(dialogs, *button), attrAt(dialogs, {button->first + 1, button->second}))
        << "the shortcut letter has a colour of its own";
    EXPECT_TRUE(findText(dialogs, "Show Object Colors"));
    const TScreenCells windows = capture(TScreenName::windows, 0);
    for (const char* title : {"Blue Window", "Gray Window", "Cyan Window", "Help Window"})
        EXPECT_TRUE(findText(windows, title)) << title;
    // The title is matched together with its unbroken frame, which another window lying over it
    // would cut.
    EXPECT_TRUE(findText(windows, "╔═[■]═════ Help Window")) << "the help sample in front";
    EXPECT_TRUE(findText(capture(TScreenName::colors, 0), " Colors "));
    // An entry of the menu, so it shows only when the menu is drawn open.
    EXPECT_TRUE(findText(capture(TScreenName::menus, 0), "Insert Blue Window"));
}

// The program runs in huepal's own process on an application of its own: nothing goes
// through a scratch file.
TEST(HuepalRender, WorksWithTmpReadOnly) {
    TScratchFolder folder("huepal-tmp-ro");
    THuepalLimits limits;
    // runHuepal ends with 126 when it cannot set this up, so the status check below also covers a
    // system that forbids it.
    limits.tmpReadOnly = true;
    const THuepalRun run = runHuepal(
        {"render", "--screen", "dialogs", "--palette", "1", "--format", "cells", "-o", "-"},
        folder.path(), "", limits);
    ASSERT_EQ(run.status, 0) << run.err;
    TScreenCells shown;
    ASSERT_TRUE(readCellBytes(run.out, shown));
    EXPECT_EQ(shown.cells, capture(TScreenName::dialogs, 1).cells);
    // Proves that the limit was in force: the same limits must make a write to /tmp fail,
    // otherwise the success above would say nothing.
    const THuepalRun probe =
        runHuepal({"export", "-o", "/tmp/huepal-tmp-ro-probe"}, folder.path(), "", limits);
    EXPECT_NE(probe.status, 0) << "/tmp is read-only in the run: " << probe.out;
}

TEST(HuepalCapture, ThePaletteInEffectColoursTheScreen) {
    // The desktop: light grey on black in AllColor, black on light grey in AllBlackWhite.
    EXPECT_EQ(attrAt(capture(TScreenName::about, 0), {0, 2}), 0x07);
    EXPECT_EQ(attrAt(capture(TScreenName::about, 1), {0, 2}), 0x70);
    TConfiguration edited = builtInConfiguration();
    // The palette's first entry is the desktop background, so the desktop cell must take the new
    // value unchanged.
    edited.palettes[0][0] = 0x1E;
    TCaptureRequest request;
    EXPECT_EQ(attrAt(captureScreen(edited, request), {0, 2}), 0x1E) << "the file's palette";
}

TEST(HuepalCapture, TheColourDialogOpensOnTheChosenGroupAndItem) {
    TCaptureRequest request;
    request.screen = TScreenName::colors;
    request.group = "gray dialog box";
    request.item = "Normal text";
    const TScreenCells screen = captureScreen(builtInConfiguration(), request);
    EXPECT_TRUE(findText(screen, "Normal text")) << "the item list of the group";
    // The group stays valid, so it is the item alone that is refused.
    request.item = "no such item";
    EXPECT_THROW(captureScreen(builtInConfiguration(), request), TInputError);
    // An empty item is no request for one. This capture runs in the same process after the
    // exception, so anything the refused one left open would disturb it.
    request.item.clear();
    EXPECT_TRUE(findText(captureScreen(builtInConfiguration(), request), "Normal text"))
        << "a refused request leaves nothing behind";
}

TEST(HuepalCapture, AMenuByItsTitle) {
    TCaptureRequest request;
    request.screen = TScreenName::menus;
    // The title is given in small letters, and an entry of the opened menu shows that it was
    // found.
    request.menu = "options";
    EXPECT_TRUE(findText(captureScreen(builtInConfiguration(), request), "Change palettes"));
    // A title that no menu has is refused, not ignored.
    request.menu = "File";
    EXPECT_THROW(captureScreen(builtInConfiguration(), request), TInputError);
}

TEST(HuepalRender, HtmlHasOneSpanPerRun) {
    TScratchFolder folder("huepal-html");
    const THuepalRun run =
        runHuepal({"render", "--screen", "windows", "--format", "html"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err;
    size_t runs = 0;
    forEachRun(capture(TScreenName::windows, 0), [&runs](const TCellRun&) { ++runs; });
    EXPECT_EQ(countOf(run.out, "<span "), runs);
    EXPECT_NE(run.out.find("Help Window"), std::string::npos);
}

TEST(HuepalCapture, A50RowScreenFromTheSizeOrTheFilesMode) {
    TCaptureRequest request;
    request.rows = 50;
    EXPECT_EQ(captureScreen(builtInConfiguration(), request).height, 50);
    TConfiguration tall = builtInConfiguration();
    tall.screenMode = ushort(smCO80 | smFont8x8);
    // 0 leaves the height to the file's mode, whose small font means 50 rows; any other number of
    // rows wins over the mode, as the 25 below shows.
    request.rows = 0;
    EXPECT_EQ(captureScreen(tall, request).height, 50);
    request.rows = 25;
    EXPECT_EQ(captureScreen(tall, request).height, 25);
}

} // namespace

namespace {

TEST(HuepalCapture, EachSampleDialogAlone) {
    const TScreenName alone[] = {TScreenName::grayDialog, TScreenName::blueDialog,
                                 TScreenName::cyanDialog};
    std::vector<uchar> frames;
    for (TScreenName screen : alone) {
        const TScreenCells cells = capture(screen, 0);
        const auto title = findText(cells, "Show Object Colors");
        ASSERT_TRUE(title);
        // One column left of the title is a blank, so two to the left is the frame, whose colour
        // tells the dialogs apart.
        frames.push_back(attrAt(cells, {title->first - 2, title->second}));
    }
    EXPECT_NE(frames[0], frames[1]);
    EXPECT_NE(frames[1], frames[2]);
    // The third pair needs its own check: two differences in a row do not rule out that the first
    // and last are equal.
    EXPECT_NE(frames[0], frames[2]);
}

TEST(HuepalCapture, TheColourDialogOpensWithTheGroupListFocused) {
    TCaptureRequest request;
    request.screen = TScreenName::colors;
    // Group and item are found whatever the case of their letters: menus matches Menus.
    request.group = "menus";
    request.item = "selection bar";
    const TScreenCells groups = captureScreen(builtInConfiguration(), request);
    // The one difference between the two requests, so a changed colour can come only from the
    // focus.
    request.itemsFocused = true;
    const TScreenCells items = captureScreen(builtInConfiguration(), request);
    const auto group = findText(groups, "Menus");
    const auto item = findText(groups, "Selection bar");
    ASSERT_TRUE(group && item);
    // Both texts must stand in the same place in both captures, or the colours below would be
    // compared between different cells.
    ASSERT_EQ(findText(items, "Menus"), group);
    ASSERT_EQ(findText(items, "Selection bar"), item) << "the same item chosen either way";
    // The focused list shows its item in the focused colour, the other in the selected one.
    EXPECT_NE(attrAt(groups, *group), attrAt(items, *group));
    EXPECT_NE(attrAt(groups, *item), attrAt(items, *item));
    EXPECT_EQ(attrAt(groups, *group), attrAt(items, *item));
}

TEST(HuepalCapture, TheAdapterSetsTheModeWhateverTheFileSaved) {
    TConfiguration saved = builtInConfiguration();
    saved.screenMode = smMono;
    TCaptureRequest request;
    // The mask keeps the low byte, the mode itself, and leaves out flags such as the small font's.
    EXPECT_EQ(captureScreen(saved, request).mode & 0xFF, smCO80);
    request.adapter = TAdapter::bw;
    EXPECT_EQ(captureScreen(saved, request).mode & 0xFF, smBW80);
    request.adapter = TAdapter::mono;
    // A saved 50-row mode this time; the adapter has to drop the font flag as well, so the mode is
    // compared without a mask.
    saved.screenMode = ushort(smCO80 | smFont8x8);
    const TScreenCells mono = captureScreen(saved, request);
    EXPECT_EQ(mono.mode, smMono);
    EXPECT_EQ(mono.height, 25) << "a monochrome adapter has no 50-row mode";
}

} // namespace

namespace {

// Every "#RRGGBB" in text.
std::vector<std::string> colourValues(const std::string& text) {
    std::vector<std::string> values;
    // Only attribute values match, and the 3 skips =, " and #, so fill="#AAAAAA" gives AAAAAA.
    for (size_t at = text.find("=\"#"); at != std::string::npos; at = text.find("=\"#", at + 1))
        values.push_back(text.substr(at + 3, 6));
    return values;
}

TEST(HuepalRender, AVisionChangesTheColoursOnly) {
    TScratchFolder folder("huepal-vision");
    const THuepalRun normal = runHuepal({"render", "--screen", "dialogs"}, folder.path());
    const THuepalRun grey =
        runHuepal({"render", "--screen", "dialogs", "--vision", "achromatopsia"}, folder.path());
    ASSERT_EQ(normal.status, 0) << normal.err;
    ASSERT_EQ(grey.status, 0) << grey.err;
    // The runs follow the attributes, not the colours shown, so two attributes that turn into the
    // same grey still have a rect each.
    EXPECT_EQ(countOf(grey.out, "<rect "), countOf(normal.out, "<rect "));
    EXPECT_EQ(countOf(grey.out, "Show Object Colors"), 1u);
    const std::vector<std::string> values = colourValues(grey.out);
    // An empty list would pass the loop below without checking a colour.
    ASSERT_FALSE(values.empty());
    for (const std::string& value : values)
        EXPECT_TRUE(value.substr(0, 2) == value.substr(2, 2) &&
                    value.substr(2, 2) == value.substr(4, 2))
            << value << " is no grey";
    // Shows that the option had an effect, and that the normal picture was not already in these
    // greys.
    EXPECT_NE(colourValues(normal.out), values);
}

} // namespace
