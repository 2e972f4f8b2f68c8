#pragma once
#include "framework/screen/display.h"
#include "framework/screen/glyph_encoder.h"
#include "framework/screen/row_move.h"
#include "framework/screen/sgr.h"
#include <array>
#include <string>
#include <utility>
#include <vector>

// Turns frames of PC cells into terminal bytes: only what changed since the last frame, runs
// joined, one SGR per attribute change, the shortest cursor motion. Knows nothing of the
// terminal device, so that tests and benchmarks call it directly.
class TRenderer {
public:
    TRenderer();
    // The terminal's size: the renderer must know where the terminal wraps.
    void setTerminalSize(int columns, int rows);
    // How attributes are shown; greys: as a black-and-white adapter (colour styles only).
    void setStyle(TColorStyle style, bool greys);
    // The RGB values that trueColor sends for the PC colours (the VGA's by default).
    void setRgbColours(const TRgbColours& rgb);
    // How glyphs become bytes: UTF-8 (the default), or ASCII with line drawing.
    void setGlyphEncoder(const TGlyphEncoder& encoder);
    // Whether the terminal repeats the last character written (REP, terminfo's rep).
    void setRepeat(bool repeats);
    // Whether the terminal erases (ED, EL, ECH, IL, DL) in the background in force, as
    // terminfo's bce says (the default); otherwise erases give the terminal's own default
    // background, which no colour of ours is, and blanks in colour are written as spaces.
    void setBackgroundErase(bool erasesInBackground);
    // Forgets what the terminal shows: the next frame is written whole.
    void invalidate();
    // Appends the bytes that make the terminal show the frame and the cursor. Only the cells
    // in damage can differ from the last frame (null: any cell can).
    void render(const ushort* cells, int width, int height, const TCursor& cursor, bool whole,
                const TDamage* damage, std::string& out);
    // Appends the move of a hidden cursor to the top-left corner, for a terminal that waits
    // between frames: xterm drops lines of the normal screen when its window shrinks below the
    // cursor's row while the alternate screen is shown.
    void parkHiddenCursor(std::string& out);

private:
    ushort slowVisualCell(ushort cell) const;
    void buildVisualTables();
    // By a table of every cell: one load, no branch (text mixes blanks and glyphs in no order
    // a branch could learn), and every changed cell of every frame goes through it.
    ushort visualCell(ushort cell) const { return visual[cell]; }
    std::pair<int, int> takeSpan(const ushort* cells, int y, int x1, int x2);
    std::pair<int, int> moveBlock(const TDamage* damage) const;
    TRowMove moveRows(const ushort* cells, const TDamage* damage, std::string& out);
    uchar eraseAttr() const;
    ushort blankOf(uchar eraseAttr) const;
    bool erasesInColour() const;
    void resetToDefault(std::string& out);
    void useAttr(uchar a, std::string& out);
    void startWholeFrame(const ushort* cells, int width, int height, std::string& out);
    uchar pickFillAttr(const ushort* cells) const;
    int eraseRun(int y, int x, int x2, ushort blank, int& runEnd, std::string& out);
    int firstDifference(int y, int x, int x2) const;
    void writeSpan(int y, int x1, int x2, std::string& out);
    int runLength(int y, int x, int x2, ushort cell) const;
    int repeatRun(ushort cell, int run, std::string& out);
    void moveTo(int x, int y, std::string& out);
    bool rewriteCheaper(int x, size_t motionBytes);
    void writeCell(ushort cell, std::string& out);
    void placeCursor(const TCursor& cursor, std::string& out);

    TColorStyle style = TColorStyle::ansi16;
    TRgbColours rgbColours = vgaRgbColours();
    TGlyphEncoder glyphs;
    bool greys = false;
    bool repeats = false;
    bool backgroundErase = true;
    int termColumns = 80, termRows = 25;
    int width = 0, height = 0;
    std::vector<ushort> visual;       // each cell as the terminal shows it (slowVisualCell)
    std::vector<ushort> shown;        // what the terminal shows, as visual cells
    std::vector<ushort> next;         // the cells of the frame being written, as visual cells
    int nextFirst = 0, nextLast = -1; // rows of next taken whole (for the row-move search)
    int attr = unknownAttr;           // the terminal's SGR state
    int curX = -1,
        curY = -1;         // the terminal's cursor; -1: unknown; curX == termColumns: wrap pending
    int cursorShown = -1;  // -1 unknown, 0 hidden, 1 shown
    int cursorInsert = -1; // shape last set: -1 unknown, 0 underline, 1 block
};
