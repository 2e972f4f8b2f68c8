/*
 * Fills one line of cells, each a character with its attribute. The move and put methods test each
 * column with inside, so the parts of a text left or right of the line are dropped while the rest
 * keeps its place.
 */
#include "framework/core/drawbuffer.h"

namespace {
inline bool inside(int i) {
    return i >= 0 && i < maxViewWidth;
}
} // namespace

TDrawBuffer::TDrawBuffer() {
    for (auto& cell : data)
        cell = makeCell(' ', 0x07);
}

void TDrawBuffer::moveBuf(int indent, const void* source, uchar attr, int count) {
    auto* s = static_cast<const uchar*>(source);
    for (int i = 0; i < count; ++i)
        if (inside(indent + i)) data[indent + i] = makeCell(s[i], attr);
}

void TDrawBuffer::moveChar(int indent, char c, uchar attr, int count) {
    for (int i = indent; i < indent + count; ++i) {
        if (!inside(i)) continue;
        uchar ch = c != 0 ? uchar(c) : cellChar(data[i]);
        data[i] = makeCell(ch, attr);
    }
}

int TDrawBuffer::moveStr(int indent, const char* str, uchar attr) {
    int n = 0;
    for (; str[n] != 0; ++n)
        if (inside(indent + n)) data[indent + n] = makeCell(uchar(str[n]), attr);
    // Characters that fell outside the line are counted too, so a caller can go on from indent +
    // n.
    return n;
}

int TDrawBuffer::moveCStr(int indent, const char* str, ushort attrs) {
    bool highlight = false;
    int n = 0;
    for (const char* p = str; *p != 0; ++p) {
        if (*p == '~') {
            // With attrs 0x1F07, "~O~K" puts O in 0x1F and K in 0x07 and gives 2.
            highlight = !highlight;
            continue;
        }
        if (inside(indent + n))
            data[indent + n] = makeCell(uchar(*p), highlight ? uchar(attrs >> 8) : uchar(attrs));
        ++n;
    }
    return n;
}

void TDrawBuffer::putAttribute(int indent, uchar attr) {
    if (inside(indent)) data[indent] = makeCell(cellChar(data[indent]), attr);
}

void TDrawBuffer::putChar(int indent, char c) {
    if (inside(indent)) data[indent] = makeCell(uchar(c), cellAttr(data[indent]));
}
