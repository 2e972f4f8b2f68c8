#include "framework/screen/renderer.h"
#include <gtest/gtest.h>
#include <vector>

namespace {
// A small frame and a renderer on a terminal of the same size.
class RendererTest : public ::testing::Test {
protected:
    static constexpr int width = 6, height = 3;

    RendererTest() : cells(width * height, makeCell(' ', 0x17)) {
        renderer.setTerminalSize(width, height);
    }

    std::string render(bool whole = false) {
        std::string out;
        renderer.render(cells.data(), width, height, cursor, whole, nullptr, out);
        return out;
    }
    void put(int x, int y, const char* text, uchar attr) {
        for (int i = 0; text[i]; ++i)
            cells[size_t(y * width + x + i)] = makeCell(uchar(text[i]), attr);
    }

    TRenderer renderer;
    std::vector<ushort> cells;
    TCursor cursor;
};

TEST_F(RendererTest, FirstFrameClearsInTheCommonBlankColourAndWritesTheRest) {
    put(1, 1, "Hi", 0x1E);
    EXPECT_EQ(render(), "\x1b[0;37;44m\x1b[2J"
                        "\x1b[2;2H\x1b[93mHi"
                        "\x1b[?25l");
}

TEST_F(RendererTest, UnchangedFrameWritesNothing) {
    put(0, 0, "abc", 0x1F);
    render();
    EXPECT_EQ(render(), "");
}

TEST_F(RendererTest, SmallChangesWriteOnlyTheChangedCells) {
    put(0, 0, "abcdef", 0x1F);
    render();
    put(2, 0, "X", 0x1F);
    put(1, 2, "Y", 0x4F);
    // The last frame ended in the last column: a carriage return resets the column.
    EXPECT_EQ(render(), "\r\x1b[2CX"
                        "\x1b[3;2H\x1b[41mY"); // colour change: one SGR
}

TEST_F(RendererTest, ShortGapsAreRewrittenAndLongOnesSkipped) {
    put(0, 0, "abcdef", 0x1F);
    render();
    put(0, 0, "A", 0x1F);
    put(2, 0, "C", 0x1F); // one unchanged cell between: rewriting 'b' is cheaper than a move
    put(0, 1, "Z", 0x1F);
    put(5, 1, "W", 0x1F); // four blanks between: "\x1b[4C" costs the same as writing them
    std::string out = render();
    EXPECT_EQ(out, "\rAbC\r\nZ    W");
}

TEST_F(RendererTest, GapsOfWideGlyphsAreSkipped) {
    put(0, 0,
        "a\xCD\xCD\xCD\xCD"
        "b",
        0x1F);
    render();
    put(0, 0, "A", 0x1F);
    put(5, 0, "B", 0x1F);
    EXPECT_EQ(render(), "\rA\x1b[4CB"); // four "═" are twelve bytes
}

TEST_F(RendererTest, BlanksKeepTheForegroundInForce) {
    put(0, 0, "a b", 0x1F);
    std::string out = render();
    // The blank between shows only its background: no SGR around it.
    EXPECT_NE(out.find("\x1b[97ma b"), std::string::npos) << out;
}

TEST_F(RendererTest, WholeRepaintRewritesEverything) {
    put(0, 0, "abcdef", 0x1F);
    render();
    std::string out = render(true);
    EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
    EXPECT_NE(out.find("abcdef"), std::string::npos);
}

TEST_F(RendererTest, CursorIsShownWithItsShapeAndHiddenAgain) {
    render();
    cursor = {{3, 1}, true, false};
    EXPECT_EQ(render(), "\x1b[2;4H\x1b[4 q\x1b[?25h");
    cursor.insert = true;
    EXPECT_EQ(render(), "\x1b[2 q");
    cursor.pos = {4, 1};
    EXPECT_EQ(render(), " "); // rewriting the blank under it moves it one cell, in one byte
    cursor.visible = false;
    EXPECT_EQ(render(), "\x1b[?25l");
}

TEST_F(RendererTest, MonochromeWritesNoColourAndBlanksInvisibleCells) {
    renderer.setStyle(TColorStyle::monochrome, false);
    put(0, 0, "ab", 0x70);
    put(3, 0, "zz", 0x00);
    std::string out = render();
    EXPECT_EQ(out, "\x1b[0m\x1b[2J\x1b[H\x1b[7mab\x1b[?25l");
}

TEST_F(RendererTest, AttributeZeroIsBlackOnBlackInEveryStyle) {
    // The desktop pattern under a palette whose entry is 0x00.
    const struct {
        TColorStyle style;
        const char* bytes;
    } cases[] = {
        {TColorStyle::ansi16, "\x1b[0;37;44m\x1b[2J\x1b[H\x1b[30;40m░░\x1b[?25l"},
        {TColorStyle::trueColor, "\x1b[0;38;2;170;170;170m\x1b[48;2;0;0;170m\x1b[2J"
                                 "\x1b[H\x1b[38;2;0;0;0;48;2;0;0;0m░░\x1b[?25l"},
        // Invisible on a monochrome adapter: blanks, which the clear has written already.
        {TColorStyle::monochrome, "\x1b[0m\x1b[2J\x1b[?25l"},
    };
    put(0, 0, "\xB0\xB0", 0x00);
    for (const auto& c : cases) {
        renderer.setStyle(c.style, false);
        EXPECT_EQ(render(), c.bytes) << int(c.style);
    }
}

TEST_F(RendererTest, OtherRgbColoursRepaintTheFrameInThem) {
    renderer.setStyle(TColorStyle::trueColor, false);
    put(0, 0, "ab", 0x1E);
    render();
    TRgbColours rgb = vgaRgbColours();
    rgb[1] = 0x102030;
    rgb[14] = 0x405060;
    renderer.setRgbColours(rgb);
    EXPECT_EQ(render(), "\x1b[0;38;2;170;170;170m\x1b[48;2;16;32;48m\x1b[2J"
                        "\x1b[H\x1b[38;2;64;80;96mab\x1b[?25l")
        << "the same cells, written whole in the new colours";
    renderer.setRgbColours(rgb);
    EXPECT_EQ(render(), "") << "the same colours again change nothing";
}

TEST_F(RendererTest, GlyphsAreUtf8AndControlBytesNeverReachTheTerminal) {
    cells[0] = makeCell(0x01, 0x17);
    cells[1] = makeCell(0x1B, 0x17);
    cells[2] = makeCell(0xF0, 0x17);
    cells[3] = makeCell(0x00, 0x17);
    std::string out = render();
    EXPECT_NE(out.find("☺←≡"), std::string::npos) << out;
    // Only escape sequences and the motions CR and LF: no glyph goes out as a control byte.
    for (size_t i = 0; i < out.size(); ++i) {
        if (uchar(out[i]) < 0x20) {
            ASSERT_TRUE(out[i] == '\x1b' || out[i] == '\r' || out[i] == '\n') << "at " << i;
        }
    }
}

TEST_F(RendererTest, AfterTheLastColumnACarriageReturnResetsTheColumn) {
    put(0, 0, "abcdef", 0x1F);
    put(0, 1, "ghijkl", 0x1F);
    std::string out = render();
    // After the last column the terminal's column is unsure: a carriage return resets it.
    EXPECT_NE(out.find("abcdef\r\nghijkl"), std::string::npos) << out;
}

TEST_F(RendererTest, ScreenSmallerThanTerminalIsFramedInBlack) {
    renderer.setTerminalSize(10, 5);
    std::string out = render();
    EXPECT_EQ(out.rfind("\x1b[0;37;40m\x1b[2J", 0), 0u) << out;
}

// A hidden cursor waits at the top-left corner between frames; the next frame moves on from
// there, and a shown cursor stays where it is shown.
TEST_F(RendererTest, AHiddenCursorIsParkedAtTheTopLeftCorner) {
    put(4, 2, "ab", 0x1E);
    std::string out = render();
    renderer.parkHiddenCursor(out);
    EXPECT_EQ(out.substr(out.size() - 3), "\x1b[H");
    out.clear();
    renderer.parkHiddenCursor(out);
    EXPECT_EQ(out, "");
    put(1, 0, "c", 0x1E);
    EXPECT_EQ(render(), " c"); // from the corner: the blank rewritten, cheaper than a move
    cursor.visible = true;
    cursor.pos = {3, 1};
    out = render();
    renderer.parkHiddenCursor(out);
    EXPECT_EQ(out.find("\x1b[H"), std::string::npos) << out;
}

TEST_F(RendererTest, OneByOneFrameWorks) {
    std::vector<ushort> one = {makeCell('x', 0x1F)};
    renderer.setTerminalSize(1, 1);
    std::string out;
    renderer.render(one.data(), 1, 1, cursor, false, nullptr, out);
    EXPECT_NE(out.find('x'), std::string::npos);
}
} // namespace

namespace {
// Rows of letters, each row one letter on from the one above, starting top rows down the
// alphabet; the rows that scrolling by top brings in from below are blank.
std::vector<ushort> letterRows(int w, int h, int top, bool blankBelow) {
    std::vector<ushort> cells;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cells.push_back(blankBelow && y + top >= h
                                ? makeCell(' ', 0x1E)
                                : makeCell(uchar('a' + (top + y + x) % 26), 0x1E));
    return cells;
}

// The bytes of the second of two frames.
std::string secondFrameBytes(TRenderer& renderer, const std::vector<ushort>& first,
                             const std::vector<ushort>& second, int w, int h) {
    std::string out;
    renderer.render(first.data(), w, h, TCursor{}, false, nullptr, out);
    out.clear();
    renderer.render(second.data(), w, h, TCursor{}, false, nullptr, out);
    return out;
}

// Text rows scrolled up by one: a line delete at the top brings them, and only the new last
// row is written; beside a narrower screen the lines would carry colour, so no move there.
TEST(RendererRowMoves, RowsScrolledUpAreMovedWithALineDeleteWhereTheScreenIsFullWidth) {
    constexpr int w = 20, h = 6;
    for (int columns : {w, w + 10}) {
        TRenderer renderer;
        renderer.setTerminalSize(columns, h);
        std::string out = secondFrameBytes(renderer, letterRows(w, h, 0, false),
                                           letterRows(w, h, 1, false), w, h);
        if (columns == w)
            EXPECT_EQ(out, "\x1b[H\x1b[M\x1b[6H" + std::string("ghijklmnopqrstuvwxyz"));
        else
            EXPECT_EQ(out.find("\x1b[M"), std::string::npos) << out;
    }
}
} // namespace

namespace {
// Blanks that replace text: erased to the line's end (EL) where they reach it, by count (ECH)
// where the run is long, written where it is short; never where an erase cannot show them
// (the Linux console's bright backgrounds).
TEST(RendererErases, RunsOfBlanksAreErasedWhereThatIsShorter) {
    constexpr int w = 30;
    const struct {
        const char* what;
        TColorStyle style;
        int from, to; // the blanks, columns [from, to)
        uchar attr;
        const char* erase; // expected in the bytes, or nullptr: no erase at all
    } cases[] = {
        {"to the line's end", TColorStyle::ansi16, 10, 30, 0x1E, "\x1b[K"},
        {"long, in the middle", TColorStyle::ansi16, 2, 20, 0x1E, "\x1b[18X"},
        {"short, in the middle", TColorStyle::ansi16, 2, 8, 0x1E, nullptr},
        {"bright background on the console", TColorStyle::linuxConsole, 10, 30, 0x9E, nullptr},
    };
    for (const auto& c : cases) {
        TRenderer renderer;
        renderer.setTerminalSize(w, 1);
        renderer.setStyle(c.style, false);
        std::vector<ushort> cells(w, makeCell('x', c.attr));
        std::string out;
        renderer.render(cells.data(), w, 1, TCursor{}, false, nullptr, out);
        std::fill(cells.begin() + c.from, cells.begin() + c.to, makeCell(' ', c.attr));
        out.clear();
        renderer.render(cells.data(), w, 1, TCursor{}, false, nullptr, out);
        if (c.erase)
            EXPECT_NE(out.find(c.erase), std::string::npos) << c.what << ": " << out;
        else
            EXPECT_EQ(out.find_first_of("KX"), std::string::npos) << c.what << ": " << out;
    }
}
} // namespace

namespace {
// A terminal without bce (GNU screen) erases in its own default background: colour blanks are
// written as spaces, the first frame's clear (in the default colours) is followed by every
// cell, and rows moved with line deletes (in the default colours) leave their vacated rows to
// be written. Monochrome blanks are the default, and are erased as before.
TEST(RendererErases, WithoutBackgroundEraseColourBlanksAreWritten) {
    constexpr int w = 30, h = 4;
    auto frames = [&](TRenderer& renderer, uchar attr) {
        renderer.setTerminalSize(w, h);
        std::vector<ushort> cells(size_t(w * h), makeCell(' ', attr));
        for (int x = 0; x < w; ++x)
            cells[size_t(x)] = makeCell('x', attr);
        std::string first;
        renderer.render(cells.data(), w, h, TCursor{}, false, nullptr, first);
        std::fill_n(cells.begin(), w, makeCell(' ', attr));
        std::string second;
        renderer.render(cells.data(), w, h, TCursor{}, false, nullptr, second);
        return std::make_pair(first, second);
    };
    {
        TRenderer bce;
        auto [first, second] = frames(bce, 0x70);
        EXPECT_EQ(first, "\x1b[0;37;47m\x1b[2J\x1b[H\x1b[30m" + std::string(w, 'x') + "\x1b[?25l");
        EXPECT_EQ(second, "\r\x1b[K");
    }
    {
        TRenderer screen;
        screen.setBackgroundErase(false);
        auto [first, second] = frames(screen, 0x70);
        // Every cell: the row of x, then each blank row in spaces, nothing erased.
        std::string expected = "\x1b[0m\x1b[2J\x1b[H\x1b[30;47m" + std::string(w, 'x');
        for (int y = 1; y < h; ++y)
            expected += "\r\n" + std::string(w, ' ');
        EXPECT_EQ(first, expected + "\x1b[?25l");
        EXPECT_EQ(second, "\x1b[H" + std::string(w, ' '));
    }
    {
        TRenderer screen;
        screen.setBackgroundErase(false);
        screen.setStyle(TColorStyle::monochrome, false);
        auto [first, second] = frames(screen, 0x07);
        EXPECT_EQ(first.find("  "), std::string::npos) << first;
        EXPECT_NE(second.find("\x1b[K"), std::string::npos) << second;
    }
}

TEST(RendererRowMoves, WithoutBackgroundEraseTheVacatedRowIsWritten) {
    constexpr int w = 20, h = 6;
    TRenderer renderer;
    renderer.setBackgroundErase(false);
    renderer.setTerminalSize(w, h);
    EXPECT_EQ(
        secondFrameBytes(renderer, letterRows(w, h, 0, true), letterRows(w, h, 1, true), w, h),
        "\x1b[0m\x1b[H\x1b[M\x1b[6H\x1b[30;44m" + std::string(w, ' '));
}
} // namespace

namespace {
// A run of equal cells: the glyph once, then REP for the rest, where the terminal has REP and
// that is shorter; never for a glyph of more than one byte, which not every terminal repeats.
TEST(RendererRepeats, RunsOfEqualCellsAreRepeatedWhereThatIsShorter) {
    constexpr int w = 30, h = 2;
    const struct {
        const char* what;
        bool repeats;
        bool lineDrawing;
        uchar glyph;
        int from, to; // the run on row 0, columns [from, to); row 1 is the run's glyph whole
        const char* expected;
    } cases[] = {
        {"long run", true, false, 'x', 2, 22, "x\x1b[19b"},
        {"no REP in terminfo", false, false, 'x', 2, 22, "xxxxxxxxxxxxxxxxxxxx"},
        {"six: REP is shorter", true, false, 'x', 2, 8, "x\x1b[5b"},
        {"five: REP is no shorter", true, false, 'x', 2, 7, "xxxxx\r\nx\x1b[29b"},
        {"to the row's end, then the next row", true, false, 'x', 10, 30, "x\x1b[19b\r\nx\x1b[29b"},
        {"UTF-8 line", true, false, 0xC4, 2, 22, "\xe2\x94\x80\xe2\x94\x80"},
        {"line-drawing set", true, true, 0xC4, 2, 22, "\x1b(0q\x1b[19b"},
    };
    for (const auto& c : cases) {
        TRenderer renderer;
        renderer.setTerminalSize(w, h);
        renderer.setRepeat(c.repeats);
        if (c.lineDrawing) renderer.setGlyphEncoder(TGlyphEncoder(TLineDrawingSet::vt100()));
        std::vector<ushort> cells(w * h, makeCell(' ', 0x1E));
        std::string out;
        renderer.render(cells.data(), w, h, TCursor{}, false, nullptr, out);
        std::fill(cells.begin() + c.from, cells.begin() + c.to, makeCell(c.glyph, 0x1E));
        std::fill(cells.begin() + w, cells.end(), makeCell(c.glyph, 0x1E));
        out.clear();
        renderer.render(cells.data(), w, h, TCursor{}, false, nullptr, out);
        EXPECT_NE(out.find(c.expected), std::string::npos) << c.what << ": " << out;
    }
}

// Cells of a run that the terminal shows already are left alone, not repeated over.
TEST(RendererRepeats, TheRunEndsAtTheLastCellThatChanged) {
    constexpr int w = 30;
    TRenderer renderer;
    renderer.setTerminalSize(w, 1);
    renderer.setRepeat(true);
    std::vector<ushort> cells(w, makeCell('x', 0x1E));
    std::fill(cells.begin(), cells.begin() + 10, makeCell('y', 0x1E));
    std::string out;
    renderer.render(cells.data(), w, 1, TCursor{}, false, nullptr, out);
    std::fill(cells.begin(), cells.begin() + 10, makeCell('x', 0x1E));
    out.clear();
    renderer.render(cells.data(), w, 1, TCursor{}, false, nullptr, out);
    EXPECT_NE(out.find("x\x1b[9b"), std::string::npos) << out;
}
} // namespace
