// The palette export as a file: its exact text, in both deliverables, and that it shows the
// palettes as they stand.
#include "colour/variant.h"
#include "tests/persist/persist_fixture.h"
#include "tests/support/small_file_system.h"
#include <sstream>
#include <sys/stat.h>

namespace {

// The file's lines without their ends; false when a line does not end in CR LF.
bool splitLines(const std::string& text, std::vector<std::string>& lines) {
    // An empty text succeeds with no lines. For "a\r\nb" the first round stores "a" and moves
    // start to 3; no line end follows, so the result is false although "a" stays in the vector.
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        // The first LF from start on has to be the one of the CR LF just found; an earlier one
        // would mean a line ended by LF alone.
        if (end == std::string::npos || text.find('\n', start) != end + 1) return false;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return true;
}

// The entries that the item lines of a palette hold, decoded from their escapes.
std::vector<uchar> decode(const std::vector<std::string>& itemLines) {
    // Element 0 is a filler, so entry n stands at index n, as in the vectors of builtIn, and the
    // two compare directly.
    std::vector<uchar> bytes(1, 0);
    for (const std::string& line : itemLines)
        for (size_t at = line.find("\\x"); at != std::string::npos; at = line.find("\\x", at + 1))
            bytes.push_back(uchar(std::stoul(line.substr(at + 2, 2), nullptr, 16)));
    return bytes;
}

class PaletteText : public PersistTest {
protected:
    std::vector<std::string> export_() {
        // sends reports only that the event was cleared, which holds for a failed export too, so
        // the file itself has to be checked.
        EXPECT_TRUE(sends(cmMakePaletteText));
        std::vector<std::string> lines;
        EXPECT_TRUE(splitLines(readFile(folder / "PALETTE.DEF"), lines)) << "lines end in CR LF";
        return lines;
    }
    // Item lines of palette k (0-3) in the 59-line file.
    static std::vector<std::string> itemLines(const std::vector<std::string>& lines, int k) {
        // Three comments, a blank and the #define come before the first items. Each palette then
        // moves on by 14 lines: 12 item lines, a blank and the next #define. Palette 3 covers
        // indices 47 to 58, so callers check the count of 59 first.
        auto first = lines.begin() + 5 + 14 * k;
        return std::vector<std::string>(first, first + 12);
    }
};

const std::vector<std::string> headerAndAllColorStart = {
    "// For each palette:",
    "// Lines 1-11 = Standard palette",
    "// Line 12-??? = All other color palettes",
    "",
    "#define AllColor \\",
    "    \"\\x07\\x70\\x74\\x76\\x17\\x18\\x1B\\x07\\x03\\x0B\\x70\\x70\\x07\\x70\" \\",
    "    \"\\x1F\\x37\\x3F\\x3A\\x13\\x13\\x3F\\x1F\\x3F\\x70\\x7F\\x7A\\x13\\x13\" \\",
    "    \"\\x70\\x7F\\x7E\\x70\\x7F\\x7A\\x13\\x13\\x70\\x70\\x6F\\x7E\\x1B\\x1F\" \\",
    "    \"\\x6F\\x18\\x1E\\x70\\x30\\x3F\\x3E\\x1B\\x6F\\x1A\\x20\\x70\\x07\\x70\" \\",
    "    \"\\x30\\x1B\\x3E\\x31\\x13\\x38\\x00\\x17\\x1F\\x1A\\x71\\x71\\x1E\\x17\" \\",
    "    \"\\x6F\\x1E\\x3B\\x3F\\x6F\\x38\\x3F\\x10\\x30\\x3F\\x3E\\x70\\x2F\\x7A\" \\",
    "    \"\\x20\\x12\\x31\\x31\\x30\\x2F\\x3E\\x31\\x13\\x38\\x00\\x37\\x3F\\x3A\" \\",
    "    \"\\x13\\x13\\x3E\\x30\\x6F\\x3E\\x1B\\x1F\\x6F\\x18\\x1E\\x30\\x70\\x7F\" \\",
    "    \"\\x7E\\x1F\\x2F\\x1A\\x20\\x32\\x31\\x71\\x70\\x2F\\x7E\\x71\\x13\\x38\" \\",
};
const std::vector<std::string> allColorEnd = {
    "    \"\\x00\\x67\\x6F\\x6E\\x76\\x76\\x6F\\x6E\\x1E\" \\",
    "    \"\\x07\\x07\\x07\\x07\\x07\\x07\\x07\\x07\\x07\\x1B\\x1F\\x4F\\x4E\\x48\" \\",
    "    \"\\x4E\\x4F\\x74\\x74\\x4F\\x6E\\x4E\\x60\\x7F\"",
};
// Split as 14, 4 and 14 entries instead of 9, 14 and 9, but again 32 in three lines, which with
// the 126 above make 158.
const std::vector<std::string> allColorEndExtended = {
    "    \"\\x00\\x67\\x6F\\x6E\\x76\\x76\\x6F\\x6E\\x1E\\x1D\\x6E\\x6E\\x3E\\x6E\" \\",
    "    \"\\x6E\\x1D\\x6E\\x6E\" \\",
    "    \"\\x1B\\x1F\\x4F\\x4E\\x48\\x4E\\x4F\\x74\\x74\\x4F\\x6E\\x4E\\x60\\x7F\"",
};

TEST_F(PaletteText, WritesTheBuiltInPalettesToTheByte) {
    startQuietly();
    const std::vector<std::string> lines = export_();
    // The same in both deliverables. A palette's items take 750 bytes: 12 openings of 5, 158
    // escapes of 4, 11 tails of 3 and one of 1, and 12 line ends of 2. Four palettes make 3000;
    // headings, #defines and blank lines add 198.
    EXPECT_EQ(readFile(folder / "PALETTE.DEF").size(), 3198u);
    ASSERT_EQ(lines.size(), 59u);

    std::vector<std::string> expected = headerAndAllColorStart;
    const auto& end = extendedVariant() ? allColorEndExtended : allColorEnd;
    expected.insert(expected.end(), end.begin(), end.end());
    expected.push_back("");
    expected.push_back("#define AllBlackWhite \\");
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 19), expected);
    EXPECT_EQ(lines[31], "");
    EXPECT_EQ(lines[32], "#define AllMonochrome \\");
    EXPECT_EQ(lines[45], "");
    EXPECT_EQ(lines[46], "#define AllOther_3\\");

    // Every palette: twelve item lines of the lengths the layout gives, the last one closed.
    const std::vector<size_t> lengths =
        extendedVariant() ? std::vector<size_t>{14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 4, 14}
                          : std::vector<size_t>{14, 14, 14, 14, 14, 14, 14, 14, 14, 9, 14, 9};
    for (int k = 0; k < 4; ++k) {
        const auto items = itemLines(lines, k);
        EXPECT_EQ(decode(items), builtIn(short(k))) << "palette " << k;
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string tail = i + 1 < items.size() ? "\" \\" : "\"";
            EXPECT_EQ(items[i].size(), 5 + 4 * lengths[i] + tail.size()) << k << ":" << i;
            EXPECT_EQ(items[i].substr(0, 5), "    \"");
            EXPECT_EQ(items[i].substr(items[i].size() - tail.size()), tail);
        }
    }
}

TEST_F(PaletteText, ShowsAnEditedEntryOnlyWhereItWasEditedAndKeepsThePaletteInEffect) {
    startQuietly();
    const std::vector<std::string> before = export_();
    palette(2)[150] = 0x5A;
    // getPalette answers according to appPalette, so an export that steps through the selectors
    // has to put this one back.
    TProgram::appPalette = 1;
    const std::vector<std::string> after = export_();
    EXPECT_EQ(TProgram::appPalette, 1);
    ASSERT_EQ(after.size(), 59u);
    // Entry 150 is the first of the last item line in huedemo, the sixth in huedemox.
    const size_t lastLineOfMonochrome = 5 + 14 * 2 + 11;
    for (size_t i = 0; i < after.size(); ++i) {
        if (i != lastLineOfMonochrome) {
            EXPECT_EQ(after[i], before[i]) << "line " << i + 1;
        }
    }
    EXPECT_EQ(after[lastLineOfMonochrome].substr(5 + (extendedVariant() ? 5 : 0) * 4, 4), "\\x5A");
}

TEST_F(PaletteText, ShowsTheLoadedPalettesAfterAConfigurationFile) {
    std::vector<std::vector<uchar>> loaded;
    for (short k = 0; k < 4; ++k)
        loaded.push_back(builtIn(k));
    // The first entry of the last palette and the last entry of the first: an entry lost or
    // shifted at either end of the record shows up.
    loaded[3][1] = 0x2A;
    loaded[0][158] = 0x01;
    writeFile(TPaletteDemoApp::configFile(), configurationRecord(loaded, smCO80, 0));
    startQuietly();
    const std::vector<std::string> lines = export_();
    ASSERT_EQ(lines.size(), 59u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(decode(itemLines(lines, k)), loaded[size_t(k)]) << "palette " << k;
}

TEST_F(PaletteText, RunTwiceLeavesOneFileOfTheSecondRun) {
    startQuietly();
    // Longer than the 3198 bytes of an export, so a file merely overwritten from its beginning
    // would keep a tail of x.
    writeFile(folder / "PALETTE.DEF", std::string(5000, 'x'));
    export_();
    palette(0)[1] = 0x1E;
    const std::vector<std::string> lines = export_();
    // An entry takes four characters whatever its value, so the edit leaves the size alone;
    // appending would double it.
    EXPECT_EQ(readFile(folder / "PALETTE.DEF").size(), 3198u);
    EXPECT_EQ(lines[5].substr(5, 4), "\\x1E");
}

// A failed export says why in a box, leaves an earlier file whole, and changes neither the
// palette in effect nor anything else on the screen.
TEST_F(PaletteText, AFailedExportSaysWhyAndLeavesAnEarlierFileWhole) {
    startQuietly();
    TProgram::appPalette = 3;
    std::filesystem::create_directory(folder / "PALETTE.DEF");
    // Queued before the command is sent, because the box waits for its answer while sends is still
    // running. The empty steps afterwards show that it came up.
    expectBoxText("Could not write palette file PALETTE.DEF (Is a directory)");
    EXPECT_TRUE(sends(cmMakePaletteText));
    EXPECT_TRUE(events->steps.empty()) << "the box was shown";
    EXPECT_TRUE(std::filesystem::is_empty(folder / "PALETTE.DEF"));
    EXPECT_EQ(TProgram::appPalette, 3);

    TSmallFileSystem small;
    if (!small.mounted()) GTEST_SKIP() << "no full file system: " << small.whyNotMounted();
    std::filesystem::current_path(small.path());
    const std::string earlier = "an earlier export";
    writeFile(small / "PALETTE.DEF", earlier);
    small.fill();
    expectBoxText("Could not write palette file PALETTE.DEF (No space left on device)");
    EXPECT_TRUE(sends(cmMakePaletteText));
    // small is destroyed when the test body ends, before TearDown changes directory, so the
    // process must have left it by then.
    std::filesystem::current_path(folder);
    EXPECT_TRUE(events->steps.empty()) << "the box was shown";
    EXPECT_EQ(readFile(small / "PALETTE.DEF"), earlier);
    EXPECT_EQ(TProgram::appPalette, 3);
}

} // namespace
