#include "framework/screen/sgr.h"
#include "tools/huepal/pictures.h"
#include <algorithm>
#include <cstdlib>

namespace {

int channel(unsigned rgb, int shift) {
    return int((rgb >> shift) & 0xFF);
}

// The xterm 256-colour index nearest rgb, from its 6x6x6 cube and its grey ramp.
int nearest256(unsigned rgb) {
    constexpr int levels[6] = {0, 95, 135, 175, 215, 255};
    auto level = [&](int shift) {
        int best = 0;
        for (int i = 1; i < 6; ++i)
            if (std::abs(levels[i] - channel(rgb, shift)) <
                std::abs(levels[best] - channel(rgb, shift)))
                best = i;
        return best;
    };
    const int r = level(16), g = level(8), b = level(0);
    const int cube = 16 + 36 * r + 6 * g + b;
    const unsigned cubeRgb = unsigned(levels[r] << 16 | levels[g] << 8 | levels[b]);
    const int mean = (channel(rgb, 16) + channel(rgb, 8) + channel(rgb, 0)) / 3;
    const int step = std::clamp((mean - 3) / 10, 0, 23);
    const unsigned grey = unsigned(8 + 10 * step);
    return colourDistance(grey << 16 | grey << 8 | grey, rgb) < colourDistance(cubeRgb, rgb)
               ? 232 + step
               : cube;
}

void addColour(std::string& sgr, bool background, unsigned rgb, TAnsiColours depth) {
    sgr += ';';
    if (depth == TAnsiColours::ansi16) {
        const int pc = nearestPcColour(rgb);
        appendDecimal(sgr, background ? ansiBackground(pc) : ansiForeground(pc));
        return;
    }
    sgr += background ? "48" : "38";
    if (depth == TAnsiColours::ansi256) {
        sgr += ";5;";
        appendDecimal(sgr, unsigned(nearest256(rgb)));
        return;
    }
    sgr += ";2";
    for (int shift : {16, 8, 0}) {
        sgr += ';';
        appendDecimal(sgr, unsigned(channel(rgb, shift)));
    }
}

// The whole state of a look from the reset: effects, or the colours.
std::string sgrOf(const TCellLook& look, TAnsiColours depth, const TPictureColours& colours) {
    std::string sgr = "\x1b[0";
    if (look.mono) {
        if (look.effects & monoBold) sgr += ";1";
        if (look.effects & monoUnderline) sgr += ";4";
        if (look.effects & monoReverse) sgr += ";7";
    } else {
        addColour(sgr, false, colours[size_t(look.fg)], depth);
        addColour(sgr, true, colours[size_t(look.bg)], depth);
    }
    return sgr + "m";
}

} // namespace

std::string ansiPicture(const TScreenCells& screen, TAnsiColours depth,
                        const TPictureColours& colours) {
    std::string out;
    forEachRun(screen, [&](const TCellRun& run) {
        out += sgrOf(run.look, depth, colours) + run.text;
        if (run.x + run.length == screen.width) out += "\x1b[0m\n";
    });
    return out;
}
