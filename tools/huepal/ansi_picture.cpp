#include "framework/screen/sgr.h"
#include "tools/huepal/pictures.h"
#include "tools/huepal/screen_runs.h"

std::string ansiPicture(const TScreenCells& screen) {
    std::string out = "\x1b[0m";
    int shown = defaultAttr;
    forEachRun(screen, [&](const TCellRun& run) {
        appendSgr(out, shown, run.attr, TColorStyle::trueColor);
        shown = run.attr;
        out += run.text;
        if (run.x + run.length < screen.width) return;
        // No line end after the last row: a terminal of the screen's height keeps it whole.
        out += "\x1b[0m";
        if (run.y + 1 < screen.height) out += "\n";
        shown = defaultAttr;
    });
    return out;
}
