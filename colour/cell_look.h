#pragma once
#include "framework/core/types.h"
#include <string_view>

// How a cell shows on the adapter its screen was drawn for, as the live program's renderer
// sends it: colours (a black-and-white adapter's greys), or on a monochrome adapter effects
// only, with the colours a picture stands them in by (light grey, white for bold, on black).
struct TCellLook {
    int fg = 7, bg = 0; // PC colours 0-15
    bool mono = false;  // a monochrome adapter: the terminal's own colours and the effects
    uchar effects = 0;  // monoBold, monoUnderline, monoReverse (sgr.h), on a monochrome adapter
    friend bool operator==(const TCellLook&, const TCellLook&) = default;
};

uchar cellAttribute(ushort cell);
// The character of cell as UTF-8.
std::string_view cellText(ushort cell);
// How cell shows on the adapter of video mode mode, and its text as shown.
TCellLook cellLook(ushort cell, ushort mode);
std::string_view shownText(ushort cell, ushort mode);
