#pragma once
#include "colour/cell_look.h"
#include "framework/screen/sgr.h"
#include "tools/huepal/screen_capture.h"
#include <array>
#include <string>

// The RGB value (0xRRGGBB) a picture gives each PC colour 0-15.
using TPictureColours = TRgbColours;
// The VGA's colours.
inline const TPictureColours& vgaColours() {
    return vgaRgbColours();
}

// A run of cells of one look, coloured by one palette entry, on one row.
struct TCellRun {
    int x, y, length;
    uchar attr; // the attribute of the run's first cell, as the program wrote it
    TCellLook look;
    std::string text; // UTF-8, as the adapter shows it (a hidden cell as a blank)
    uchar entry = 0;  // the palette entry that colours it (0: none, or not traced)
    bool blank() const { return text.find_first_not_of(' ') == std::string::npos; }
};

// Calls visit(run) for every run of the screen, row by row, left to right.
template <class Visit> void forEachRun(const TScreenCells& screen, Visit visit);

// "#RRGGBB" of a PC colour 0-15, by colours.
std::string htmlColour(int pcColour, const TPictureColours& colours = vgaColours());
// The squared distance of two RGB colours (0xRRGGBB).
int colourDistance(unsigned a, unsigned b);
// The PC colour whose VGA value lies nearest rgb (0xRRGGBB): what sixteen colours show of it.
int nearestPcColour(unsigned rgb);
// text with &, <, > and " escaped for XML and HTML, in text and in attributes.
std::string escapedForXml(const std::string& text);

template <class Visit> void forEachRun(const TScreenCells& screen, Visit visit) {
    for (int y = 0; y < screen.height; ++y) {
        int x = 0;
        while (x < screen.width) {
            const ushort first = screen.at(x, y);
            TCellRun run{x,
                         y,
                         0,
                         cellAttribute(first),
                         cellLook(first, screen.mode),
                         {},
                         screen.entryAt(x, y)};
            while (x < screen.width && cellLook(screen.at(x, y), screen.mode) == run.look &&
                   screen.entryAt(x, y) == run.entry) {
                run.text += shownText(screen.at(x, y), screen.mode);
                ++run.length;
                ++x;
            }
            visit(run);
        }
    }
}
