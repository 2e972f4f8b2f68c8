/*
 * Lays out a string in the view's rows. draw() takes a bounded copy through the virtual getText(),
 * then one index p moves through it row by row, while the centring flag lasts until a line break.
 * Rows past the text's end are blanked.
 */
#include "framework/controls/statictext.h"
#include "framework/views/class_palettes.h"
#include <algorithm>
#include <cstring>
#include <string_view>

namespace {
constexpr char cpStaticText[] = "\x06";
constexpr char centreMark = 3;
} // namespace

TStaticText::TStaticText(const TRect& bounds, const char* aText)
    : TView(bounds), text(newStr(aText)) {}

TStaticText::~TStaticText() {
    delete[] text;
}

TPalette& TStaticText::getPalette() const {
    return classPalette(cpStaticText);
}

void TStaticText::getText(char* s) {
    if (text == nullptr) {
        *s = 0;
        return;
    }
    std::strncpy(s, text, 255);
    // strncpy adds no terminator when the text has 255 characters or more; s needs 256 bytes.
    s[255] = 0;
}

void TStaticText::draw() {
    uchar attr = uchar(getColor(1));
    char s[256];
    getText(s);
    std::string_view str(s);
    const int width = std::max(size.x, 0);
    const size_t cols = size_t(width);
    const size_t l = str.size();
    size_t p = 0;
    bool centre = false;
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, ' ', attr, width);
        if (p < l) {
            if (str[p] == centreMark) {
                centre = true;
                ++p;
            }
            // Take whole words while they fit; a word wider than the view is cut.
            size_t start = p;
            size_t lastFit;
            do {
                lastFit = p;
                while (p < l && str[p] == ' ')
                    ++p;
                while (p < l && str[p] != ' ' && str[p] != '\n')
                    ++p;
            } while (p < l && p < start + cols && str[p] != '\n');
            // Back up to the last whole word: at width 10, "hello big world" overshoots to 15 and
            // returns to 9, showing "hello big".
            if (p > start + cols) p = lastFit > start ? lastFit : start + cols;
            int shown = int(p - start);
            int indent = centre ? (width - shown) / 2 : 0;
            b.moveBuf(indent, s + start, attr, shown);
            // Dropping these spaces starts the next row on a word and lets a following '\n' end
            // this row.
            while (p < l && str[p] == ' ')
                ++p;
            if (p < l && str[p] == '\n') {
                centre = false;
                ++p;
            }
        }
        writeLine(0, y, width, 1, b);
    }
}
