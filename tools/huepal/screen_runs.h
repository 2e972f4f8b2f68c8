#pragma once
#include "framework/screen/sgr.h"
#include "tools/huepal/screen_capture.h"
#include <array>
#include <string>

// How a cell shows on the adapter its screen was drawn for, as the live program's renderer
// sends it: colours (a black-and-white adapter's greys), or on a monochrome adapter effects
// only, with the colours a picture stands them in by (light grey, white for bold, on black).
struct TCellLook {
    int fg = 7, bg = 0; // PC colours 0-15
    bool mono = false;  // a monochrome adapter: the terminal's own colours and the effects
    uchar effects = 0;  // monoBold, monoUnderline, monoReverse (sgr.h), on a monochrome adapter
    friend bool operator==(const TCellLook&, const TCellLook&) = default;
};

// The RGB value (0xRRGGBB) a picture gives each PC colour 0-15.
using TPictureColours = TRgbColours;
// The VGA's colours.
inline const TPictureColours& vgaColours() {
    return vgaRgbColours();
}

// A run of cells of one look on one row.
struct TCellRun {
    int x, y, length;
    uchar attr; // the attribute of the run's first cell, as the program wrote it
    TCellLook look;
    std::string text; // UTF-8, as the adapter shows it (a hidden cell as a blank)
    bool blank() const { return text.find_first_not_of(' ') == std::string::npos; }
};

// Calls visit(run) for every run of the screen, row by row, left to right.
template <class Visit> void forEachRun(const TScreenCells& screen, Visit visit);

uchar cellAttribute(ushort cell);
// The character of cell as UTF-8.
std::string_view cellText(ushort cell);
// How cell shows on the adapter of video mode mode, and its text as shown.
TCellLook cellLook(ushort cell, ushort mode);
std::string_view shownText(ushort cell, ushort mode);
// "#RRGGBB" of a PC colour 0-15, by colours.
std::string htmlColour(int pcColour, const TPictureColours& colours = vgaColours());
// The squared distance of two RGB colours (0xRRGGBB).
int colourDistance(unsigned a, unsigned b);
// The PC colour whose VGA value lies nearest rgb (0xRRGGBB): what sixteen colours show of it.
int nearestPcColour(unsigned rgb);
// text with &, < and > escaped for XML and HTML.
std::string escapedForXml(const std::string& text);

template <class Visit> void forEachRun(const TScreenCells& screen, Visit visit) {
    for (int y = 0; y < screen.height; ++y) {
        int x = 0;
        while (x < screen.width) {
            const ushort first = screen.at(x, y);
            TCellRun run{x, y, 0, cellAttribute(first), cellLook(first, screen.mode), {}};
            while (x < screen.width && cellLook(screen.at(x, y), screen.mode) == run.look) {
                run.text += shownText(screen.at(x, y), screen.mode);
                ++run.length;
                ++x;
            }
            visit(run);
        }
    }
}
