/*
 * Turns a captured screen into text with ANSI escape sequences. The screen is walked as runs of
 * cells with one look, and each run is written as a full colour or effect sequence followed by its
 * text, with colours reduced to the depth asked for.
 */
#include "framework/screen/sgr.h"
#include "tools/huepal/pictures.h"

namespace {

// selector is the SGR code 38 for foreground or 48 for background. The 16-colour form has separate
// codes for the two, so there it only picks the function.
void addColour(TSgrParameters& sgr, unsigned selector, unsigned rgb, TAnsiColours depth) {
    if (depth == TAnsiColours::ansi16) {
        const int pc = nearestPcColour(rgb);
        sgr.add(selector == 48 ? ansiBackground(pc) : ansiForeground(pc));
    } else if (depth == TAnsiColours::ansi256) {
        sgr.addIndexed(selector, nearest256Colour(rgb));
    } else {
        sgr.addRgb(selector, rgb);
    }
}

// The whole state of a look from the reset: effects, or the colours.
std::string sgrOf(const TCellLook& look, TAnsiColours depth, const TPictureColours& colours) {
    std::string out;
    TSgrParameters sgr(out);
    sgr.add(0);
    if (look.mono) {
        if (look.effects & monoBold) sgr.add(1);
        if (look.effects & monoUnderline) sgr.add(4);
        if (look.effects & monoReverse) sgr.add(7);
    } else {
        addColour(sgr, 38, colours[size_t(look.fg)], depth);
        addColour(sgr, 48, colours[size_t(look.bg)], depth);
    }
    sgr.end();
    return out;
}

} // namespace

std::string ansiPicture(const TScreenCells& screen, TAnsiColours depth,
                        const TPictureColours& colours) {
    std::string out;
    forEachRun(screen, [&](const TCellRun& run) {
        out += sgrOf(run.look, depth, colours) + run.text;
        // Resetting before the newline keeps the background from spilling into the next line. At
        // width 80, a run at 70 of length 10 ends its row.
        if (run.x + run.length == screen.width) out += "\x1b[0m\n";
    });
    return out;
}
