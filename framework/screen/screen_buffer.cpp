/*
 * Sizes and blanks the cell array, and clips each row of cells written to it, marking just the
 * columns that were stored.
 */
#include "framework/screen/screen_buffer.h"
#include <algorithm>

void TScreenBuffer::resize(int width, int height) {
    columns = std::max(width, 0);
    rows = std::max(height, 0);
    cellData.assign(size_t(columns) * size_t(rows), makeCell(' ', 0x07));
    marks.resize(columns, rows);
}

void TScreenBuffer::copy(int x, int y, const ushort* from, int count, bool shadowed, uchar attr) {
    if (y < 0 || y >= rows) return;
    int x1 = std::max(x, 0);
    int x2 = std::min(x + count, columns);
    if (x1 >= x2) return;
    // Skips the source cells cut off at the left: x = -2 with count 5 stores from[2] to from[4] in
    // columns 0 to 2.
    from += x1 - x;
    ushort* to = &at(x1, y);
    if (shadowed)
        for (int i = 0; i < x2 - x1; ++i)
            to[i] = makeCell(cellChar(from[i]), attr);
    else
        std::copy(from, from + (x2 - x1), to);
    marks.mark(y, x1, x2);
}
