/*
 * Helpers for drawing a screen's cells as pictures: matching colours to the sixteen PC colours,
 * and writing colours and text for markup.
 */
#include "tools/huepal/screen_runs.h"
#include "colour/colour_names.h"
#include "framework/core/cp437.h"
#include "framework/screen/screen.h"
#include "framework/screen/sgr.h"
#include <cstdio>

int colourDistance(unsigned a, unsigned b) {
    return rgbDistance(a, b);
}

int nearestPcColour(unsigned rgb) {
    int best = 0;
    // The strict comparison keeps the lower number when two colours are equally near.
    for (int c = 1; c < 16; ++c)
        if (colourDistance(vgaRgb(c), rgb) < colourDistance(vgaRgb(best), rgb)) best = c;
    return best;
}

std::string htmlColour(int pcColour, const TPictureColours& colours) {
    // Room for #, six digits and the closing null.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", colours[size_t(pcColour & 0x0F)]);
    return text;
}

std::string escapedForXml(const std::string& text) {
    // One pass, so the & of an inserted &lt; is not escaped again.
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}
