/*
 * Fills the view with its pattern: one buffer row in palette colour 1 is written to all size.y
 * rows.
 */
#include "framework/views/background.h"

TBackground::TBackground(const TRect& bounds, char aPattern) : TView(bounds), pattern(aPattern) {
    growMode = gfGrowHiX | gfGrowHiY;
}

TPalette& TBackground::getPalette() const {
    static TPalette palette("\x01", 1);
    return palette;
}

void TBackground::draw() {
    TDrawBuffer b;
    b.moveChar(0, pattern, uchar(getColor(1)), size.x);
    writeLine(0, 0, size.x, size.y, b);
}
