#pragma once
#include "framework/core/types.h"
#include "framework/screen/damage.h"
#include "framework/screen/display.h"
#include <vector>

// One screen: its cells (character in the low byte, attribute in the high byte), its size, the
// cells written since the last frame and the cursor, kept together so that they cannot
// disagree. The program's screen is TScreen::buffer; the root of a view tree may own one of its
// own (TView::setScreen), which its views then draw into, as tests do.
class TScreenBuffer {
public:
    // width x height blank cells, every one marked.
    TScreenBuffer(int width = 80, int height = 25) { resize(width, height); }

    // New size, every cell blank (' ' on light grey) and marked.
    void resize(int width, int height);
    int width() const { return columns; }
    int height() const { return rows; }
    // The cell at (x, y), inside the screen. Writing through it marks nothing: views write
    // with put().
    ushort& at(int x, int y) { return cellData[size_t(y) * size_t(columns) + size_t(x)]; }
    ushort at(int x, int y) const { return cellData[size_t(y) * size_t(columns) + size_t(x)]; }
    // The cells row by row.
    const std::vector<ushort>& cells() const { return cellData; }
    // Writes count cells at (x, y) and marks them; the part outside the screen is dropped.
    void put(int x, int y, const ushort* from, int count) { copy(x, y, from, count, false, 0); }
    // The same in a shadow: the characters are written with attribute attr.
    void putShadowed(int x, int y, const ushort* from, int count, uchar attr) {
        copy(x, y, from, count, true, attr);
    }
    TDamage& damage() { return marks; }
    const TDamage& damage() const { return marks; }

    TCursor cursor;

private:
    void copy(int x, int y, const ushort* from, int count, bool shadowed, uchar attr);

    std::vector<ushort> cellData;
    TDamage marks;
    int columns = 0;
    int rows = 0;
};
