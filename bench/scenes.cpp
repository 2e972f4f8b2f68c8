/*
 * Draws text-mode screens into cell arrays and packs them as frame sequences for the benchmark.
 * Canvas does the drawing: its calls overwrite cells, so what is drawn later lies on top, and a
 * shadow recolours whatever is already there. busyDesktop paints the common screen, which several
 * cases copy and alter, and line supplies the text. benchmarkScenes collects the cases in a fixed
 * order. The random cells come from a fixed seed, so the same screen size gives the same frames
 * again.
 */
#include "bench/scenes.h"
#include <cstdio>
#include <random>

namespace {
class Canvas {
public:
    // Cells start at zero, not as coloured blanks, so a case has to paint whatever area it wants
    // filled.
    Canvas(int width, int height) : w(width), h(height), cells(size_t(width * height)) {}

    // The rectangle is clipped to the canvas: a part outside is cut off, and one with no width or
    // height left draws nothing.
    void fill(int x, int y, int cw, int ch, uchar c, uchar attr) {
        for (int j = std::max(y, 0); j < std::min(y + ch, h); ++j)
            for (int i = std::max(x, 0); i < std::min(x + cw, w); ++i)
                cells[size_t(j * w + i)] = makeCell(c, attr);
    }
    // Characters left of column 0 are skipped one by one so that the rest keep their places: x =
    // -2 drops the first two. The right edge ends the loop.
    void text(int x, int y, const std::string& s, uchar attr) {
        for (size_t i = 0; i < s.size() && x + int(i) < w; ++i)
            if (y >= 0 && y < h && x + int(i) >= 0)
                cells[size_t(y * w + x + int(i))] = makeCell(uchar(s[i]), attr);
    }
    void shade(int x, int y, int cw, int ch) {
        for (int j = std::max(y, 0); j < std::min(y + ch, h); ++j)
            for (int i = std::max(x, 0); i < std::min(x + cw, w); ++i) {
                ushort& c = cells[size_t(j * w + i)];
                // The character stays and the attribute alone changes, so a shadow must be drawn
                // after what it falls on.
                c = makeCell(cellChar(c), 0x08);
            }
    }
    // A framed window with a title and a shadow, as the framework draws one.
    void window(int x, int y, int ww, int wh, uchar frame, uchar body, const std::string& title) {
        fill(x, y, ww, wh, ' ', body);
        fill(x, y, ww, 1, 0xCD, frame);
        fill(x, y + wh - 1, ww, 1, 0xCD, frame);
        fill(x, y, 1, wh, 0xBA, frame);
        fill(x + ww - 1, y, 1, wh, 0xBA, frame);
        // The corners come after the edges, which have already written to these four cells.
        fill(x, y, 1, 1, 0xC9, frame);
        fill(x + ww - 1, y, 1, 1, 0xBB, frame);
        fill(x, y + wh - 1, 1, 1, 0xC8, frame);
        fill(x + ww - 1, y + wh - 1, 1, 1, 0xBC, frame);
        // The -1 makes room for the added spaces: width 40 and "Sample 1" give 16 - 1 = 15, and
        // the ten cells then leave 15 free on either side.
        text(x + (ww - int(title.size())) / 2 - 1, y, " " + title + " ", frame);
        // The bottom strip ends two columns past the frame, where it meets the strip on the right.
        shade(x + 2, y + wh, ww, 1);
        shade(x + ww, y + 1, 2, wh - 1);
    }
    void menuBar(uchar attr) {
        fill(0, 0, w, 1, ' ', attr);
        text(2, 0, "File  Window  Options  Samples  Help", attr);
        text(2, 0, "F", 0x74);
    }
    void statusLine(uchar attr) {
        fill(0, h - 1, w, 1, ' ', attr);
        text(1, h - 1, "Alt-X Exit  F2 Save  F3 Open  F5 Zoom  F6 Next  F10 Menu", attr);
    }
    void desktop(uchar attr) { fill(0, 1, w, h - 2, 0xB0, attr); }

    int w, h;
    TFrame cells;
};

// The colours of two palettes, as a palette switch changes them.
struct Colours {
    uchar desk, menu, frame, body, dialog, dialogBody, button;
};
// Each field differs between the two rows, so whatever is painted from a field changes its
// attribute with the palette.
constexpr Colours palettes[2] = {{0x71, 0x70, 0x1F, 0x1E, 0x7F, 0x70, 0x2F},
                                 {0x17, 0x30, 0x4F, 0x4E, 0x3F, 0x30, 0x5F}};

// Builds a numbered line of exactly width characters: line(1, 12) is "1: palette s". n must not be
// negative, as the remainder would then index outside words.
std::string line(long n, int width) {
    static const char* words[] = {"colour", "palette", "window", "dialog", "frame",  "entry",
                                  "shadow", "button",  "label",  "menu",   "status", "scroll"};
    std::string s = std::to_string(n) + ":";
    // Only k mod 12 picks a word, and it steps on mod 12 alike: kept there, so that k never
    // overflows however wide the line.
    for (long k = n % 12; int(s.size()) < width; k = (k * 7 + 3) % 12)
        s += std::string(" ") + words[size_t(k)];
    // The loop has already reached width, so this cuts the last word rather than padding.
    s.resize(size_t(width), ' ');
    return s;
}

// A desktop with two windows and a dialog, the common screen of the program.
Canvas busyDesktop(int w, int h, const Colours& c) {
    Canvas s(w, h);
    s.desktop(c.desk);
    s.menuBar(c.menu);
    s.statusLine(c.menu);
    s.window(3, 2, 40, h - 11, c.frame, c.body, "Sample 1");
    for (int y = 3; y < h - 10; ++y)
        s.text(5, y, line(y, 34), c.body);
    // Order gives depth: this window covers part of the first, and the dialog then covers both.
    // With h = 25 it takes rows 8 to 20 and its text rows 9 to 19.
    s.window(30, 8, 44, h - 12, c.frame, c.body, "Sample 2");
    for (int y = 9; y < h - 5; ++y)
        s.text(32, y, line(y * 3, 38), c.body);
    s.window(20, 5, 36, 9, c.dialog, c.dialogBody, "Colours");
    s.text(23, 7, "Save changes to PALETTE.DEF?", c.dialogBody);
    s.text(25, 10, "   OK   ", c.button);
    s.text(35, 10, " Cancel ", c.button);
    return s;
}

TScene twoFrames(std::string name, const Canvas& a, const Canvas& b) {
    return {std::move(name), a.w, a.h, {a.cells, b.cells}};
}

TScene scattered(int w, int h, int count) {
    Canvas a = busyDesktop(w, h, palettes[0]), b = a;
    // The seed depends on count and h alone, so runs can be compared with each other.
    std::mt19937 random(unsigned(count * 1000 + h));
    for (int i = 0; i < count; ++i) {
        int x = int(random() % unsigned(w)), y = int(random() % unsigned(h));
        ushort& c = b.cells[size_t(y * w + x)];
        // Flipping an attribute bit makes the cell differ even when the random letter equals the
        // old one. A cell may be picked twice, so count is an upper limit.
        c = makeCell(uchar('A' + random() % 26), uchar(cellAttr(c) ^ 0x01));
    }
    return twoFrames(std::to_string(count) + " scattered cells", a, b);
}

// A text listing over the whole screen moving up by step rows a frame. The text repeats every
// period lines, so the frames form a cycle with no jump in it.
TScene fullWidthScroll(int w, int h, int step) {
    // step must be positive and divide this, or the last frame would not lead evenly into the
    // first: steps of 1 and 5 give 200 and 40 frames.
    constexpr int period = 200;
    TScene s{"full-width scroll by " + std::to_string(step), w, h, {}};
    for (int top = 0; top < period; top += step) {
        Canvas c(w, h);
        for (int y = 0; y < h; ++y)
            c.text(0, y, line((top + y) % period, w), y % 7 == 0 ? 0x1E : 0x17);
        s.frames.push_back(c.cells);
    }
    return s;
}

// A maximised window whose interior scrolls by one row, the scroll bar's thumb following.
TScene maximisedScroll(int w, int h) {
    constexpr int period = 120;
    TScene s{"maximised window scrolled by one row", w, h, {}};
    // The window takes rows 1 to h - 2, and its frame two of those.
    int rows = h - 4;
    for (int top = 0; top < period; ++top) {
        Canvas c(w, h);
        c.menuBar(0x70);
        c.statusLine(0x70);
        c.window(0, 1, w, h - 2, 0x1F, 0x1E, "Help");
        for (int y = 0; y < rows; ++y)
            c.text(1, 2 + y, line((top + y) % period, w - 2), (top + y) % 9 == 0 ? 0x1F : 0x1E);
        c.fill(w - 1, 2, 1, rows, 0xB1, 0x31);
        c.fill(w - 1, 2, 1, 1, 0x1E, 0x31);
        c.fill(w - 1, 1 + rows, 1, 1, 0x1F, 0x31);
        // Drawn last, over the track. With h = 25, rows is 21 and the thumb goes from row 3 at top
        // = 0 to row 20 at top = 119, between the arrows in rows 2 and 22.
        c.fill(w - 1, 3 + top * (rows - 3) / period, 1, 1, 0xFE, 0x31);
        s.frames.push_back(c.cells);
    }
    return s;
}

TScene windowMoved(int w, int h) {
    Canvas a(w, h);
    a.desktop(0x71);
    a.menuBar(0x70);
    a.statusLine(0x70);
    // Copied before a window is drawn, so the two frames share the backdrop and differ just by the
    // window's place.
    Canvas b = a;
    auto draw = [&](Canvas& c, int x, int y) {
        c.window(x, y, 44, h - 10, 0x1F, 0x1E, "Sample 1");
        for (int j = 1; j < h - 11; ++j)
            c.text(x + 2, y + j, line(j, 40), 0x1E);
    };
    draw(a, 10, 3);
    draw(b, 11, 4);
    return twoFrames("window moved down and right by one", a, b);
}

TScene menuOpened(int w, int h) {
    Canvas a = busyDesktop(w, h, palettes[0]), b = a;
    const char* items[] = {"~Cascade",  "~Tile",      "Close ~all", "~Next   F6",
                           "~Previous", "~Zoom   F5", "Si~ze/Move"};
    b.text(7, 0, " Window ", 0x20);
    b.fill(7, 1, 18, 9, ' ', 0x70);
    b.fill(7, 1, 18, 1, 0xC4, 0x70);
    b.fill(7, 9, 18, 1, 0xC4, 0x70);
    b.fill(7, 1, 1, 9, 0xB3, 0x70);
    b.fill(24, 1, 1, 9, 0xB3, 0x70);
    // Seven items fill rows 2 to 8 of a box in rows 1 to 9; another item means changing this
    // count, the box and its shadow together.
    for (int i = 0; i < 7; ++i)
        b.text(9, 2 + i, items[i], i == 0 ? 0x20 : 0x70);
    b.shade(9, 10, 18, 1);
    b.shade(25, 2, 2, 8);
    return twoFrames("menu opened and closed", a, b);
}
} // namespace

std::vector<TScene> benchmarkScenes(int w, int h) {
    std::vector<TScene> scenes;
    Canvas base = busyDesktop(w, h, palettes[0]);
    // With a single frame the cycle leads from the frame to itself, so no cell differs between
    // steps.
    scenes.push_back({"full redraw", w, h, {base.cells}});
    Canvas one = base;
    one.text(w / 2, h / 2, "#", 0x4E);
    scenes.push_back(twoFrames("one cell", base, one));
    scenes.push_back(scattered(w, h, 10));
    scenes.push_back(scattered(w, h, 100));
    Canvas row = base;
    // Replaces the text of the status line across the full width; base stays as it was for the
    // cases that follow.
    row.text(0, h - 1, line(12345, w), 0x70);
    scenes.push_back(twoFrames("one row", base, row));
    scenes.push_back(
        twoFrames("every cell (palette switch)", base, busyDesktop(w, h, palettes[1])));
    scenes.push_back(fullWidthScroll(w, h, 1));
    scenes.push_back(fullWidthScroll(w, h, 5));
    scenes.push_back(maximisedScroll(w, h));
    scenes.push_back(windowMoved(w, h));
    scenes.push_back(menuOpened(w, h));
    return scenes;
}
