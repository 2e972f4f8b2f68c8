#pragma once
#include "colour/adapter.h"
#include "colour/vision.h"
#include "framework/screen/sgr.h"

// How readable an attribute's text is, as a display adapter shows it to a user of a colour
// vision: a colour adapter shows the VGA colours, a black-and-white one their greys, a
// monochrome one effects only (normal and bold text on black, underline, reverse).

// How readable one attribute is.
struct TContrast {
    uchar attr = 0;
    double ratio = 1.0;
    bool invisible = true;          // nothing of the text shows
    Vision vision = Vision::normal; // the vision it was judged for
};

// What a user of vision sees of attr on adapter: the text's colour, the background's, and the
// monochrome effects other than bold. terminal: the RGB the terminal shows each PC colour in
// (a terminal palette; the VGA's by default), before the vision.
struct TSeen {
    unsigned fg, bg;
    uchar effects;
};
TSeen seen(uchar attr, TAdapter adapter, Vision vision,
           const TRgbColours& terminal = vgaRgbColours());

// How readable attr is on adapter to a user of vision: the contrast ratio (WCAG) of its text
// on its own background.
TContrast contrastOf(uchar attr, TAdapter adapter, Vision vision,
                     const TRgbColours& terminal = vgaRgbColours());
