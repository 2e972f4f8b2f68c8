#pragma once
#include "tools/huepal/screen_capture.h"
#include <string>

// A run of cells of one attribute on one row.
struct TCellRun {
    int x, y, length;
    uchar attr;
    std::string text; // UTF-8
    bool blank() const { return text.find_first_not_of(' ') == std::string::npos; }
};

// Calls visit(run) for every run of the screen, row by row, left to right.
template <class Visit> void forEachRun(const TScreenCells& screen, Visit visit);

uchar cellAttribute(ushort cell);
// The character of cell as UTF-8.
std::string_view cellText(ushort cell);
// "#RRGGBB" of a PC colour 0-15.
std::string htmlColour(int pcColour);
// text with &, < and > escaped for XML and HTML.
std::string escapedForXml(const std::string& text);

template <class Visit> void forEachRun(const TScreenCells& screen, Visit visit) {
    for (int y = 0; y < screen.height; ++y) {
        int x = 0;
        while (x < screen.width) {
            TCellRun run{x, y, 0, cellAttribute(screen.at(x, y)), {}};
            while (x < screen.width && cellAttribute(screen.at(x, y)) == run.attr) {
                run.text += cellText(screen.at(x, y));
                ++run.length;
                ++x;
            }
            visit(run);
        }
    }
}
