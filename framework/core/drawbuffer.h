#pragma once
#include "framework/core/types.h"

constexpr int maxViewWidth = 256;

// One line of cells, filled by a view's draw() and written with TView::writeLine/writeBuf.
// A 0 character argument of moveChar leaves the characters unchanged. Attributes are always
// written: 0x00 is black on black, a colour a palette may hold like any other.
class TDrawBuffer {
public:
    TDrawBuffer();

    void moveBuf(int indent, const void* source, uchar attr, int count);
    void moveChar(int indent, char c, uchar attr, int count);
    // Writes str in attr; returns the number of cells written.
    int moveStr(int indent, const char* str, uchar attr);
    // Like moveStr, but '~' toggles between the low byte (normal) and high byte (highlight)
    // of attrs; the tildes take no cell.
    int moveCStr(int indent, const char* str, ushort attrs);
    void putAttribute(int indent, uchar attr);
    void putChar(int indent, char c);

    ushort data[maxViewWidth];
};
