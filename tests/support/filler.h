#pragma once
#include "framework/views/view.h"

// A view that fills itself with one character in its colour 1.
class Filler : public TView {
public:
    Filler(const TRect& r, char c) : TView(r), fill(c) {}
    void draw() override {
        TDrawBuffer b;
        b.moveChar(0, fill, uchar(getColor(1)), size.x);
        writeLine(0, 0, size.x, size.y, b);
    }
    char fill;
};
