/*
 * Translates a change from one PC attribute byte to another into SGR escape sequences for the
 * chosen terminal style. appendSgr drops equal attributes, then hands monochrome to appendMonoSgr
 * and the other styles to appendColourSgr, which compare old and new state to decide what to send.
 * Both write through TSgrParameters, which adds the closing m when it is ended or destroyed, so
 * its lifetime decides when the output is complete.
 */
#include "framework/screen/sgr.h"
#include <algorithm>
#include <array>
#include <cstdlib>

namespace {
// PC colour order is blue-green-red in bits 0-2; ANSI's is red-green-blue.
constexpr uchar ansiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr TRgbColours vgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The grey (black 0, dark grey 8, light grey 7, white 15) nearest each colour's luminance.
constexpr uchar greyOfPc[16] = {0, 0, 8, 8, 8, 8, 8, 7, 8, 8, 7, 7, 7, 7, 15, 15};

int foreground(uchar attr) {
    return attr & 0x0F;
}
// Bit 7 is a bright background, never blink.
int background(uchar attr) {
    // Gives 0-15: 0x9E has 1 in bits 4-6 and bit 7 set, so its background is 9.
    return ((attr >> 4) & 0x07) | ((attr & 0x80) ? 8 : 0);
}

// ansi16 and linuxConsole share the last branch, which sends a fixed colour number and ignores
// rgb.
void addColour(TSgrParameters& p, unsigned selector, int pc, TColorStyle style,
               const TRgbColours& rgb) {
    if (style == TColorStyle::trueColor)
        p.addRgb(selector, rgb[size_t(pc)]);
    else if (style == TColorStyle::color256)
        p.addIndexed(selector, nearest256Colour(rgb[size_t(pc)]));
    else
        p.add(selector == 38 ? ansiForeground(pc) : ansiBackground(pc));
}

// On linuxConsole, going from 0x07 to 0x9E gives 93 (foreground 14), 44 (background 1) and 5, all
// in one sequence.
void appendColourSgr(std::string& out, int oldAttr, uchar attr, TColorStyle style,
                     const TRgbColours& rgb) {
    bool known = oldAttr >= 0;
    uchar old = known ? uchar(oldAttr) : 0;
    bool linux = style == TColorStyle::linuxConsole;
    int fg = foreground(attr), bg = background(attr);
    // The Linux console has no 100-107: its blink attribute is the bright background.
    if (linux) bg &= 7;
    TSgrParameters p(out);
    // Only an unknown state needs the reset; after defaultAttr no effects are on, so sending both
    // colours is enough.
    if (oldAttr == unknownAttr) p.add(0);
    if (!known || fg != foreground(old)) addColour(p, 38, fg, style, rgb);
    // Masked like bg, so a change of bit 7 alone sends just 5 or 25 and not the same background
    // again.
    int oldBg = linux ? background(old) & 7 : background(old);
    if (!known || bg != oldBg) addColour(p, 48, bg, style, rgb);
    // With a negative oldAttr, old is 0 here, so 5 is sent when needed and 25 is not: blink is
    // already off.
    if (linux && (attr & 0x80) && !(old & 0x80))
        p.add(5);
    else if (linux && !(attr & 0x80) && (old & 0x80))
        p.add(25);
}

// Which SGR parameter switches each mono effect on and off.
struct MonoSgr {
    uchar effect;
    uchar on, off;
};
constexpr MonoSgr monoSgr[] = {{monoBold, 1, 22}, {monoUnderline, 4, 24}, {monoReverse, 7, 27}};

// The parameters that take the effects `had` to `want`, switching each one on or off.
void addMonoChanges(TSgrParameters& p, uchar had, uchar want) {
    for (const MonoSgr& m : monoSgr) {
        if ((want & m.effect) && !(had & m.effect))
            p.add(m.on);
        else if (!(want & m.effect) && (had & m.effect))
            p.add(m.off);
    }
}

void appendMonoSgr(std::string& out, int oldAttr, uchar attr) {
    // Invisible cells are written as blanks in the normal attribute.
    uchar want = monoEffects(attr) & ~monoInvisible;
    if (oldAttr != unknownAttr) {
        // defaultAttr must be tested before the cast, which would turn -2 into the attribute 0xFE.
        uchar had = oldAttr == defaultAttr ? 0 : monoEffects(uchar(oldAttr)) & ~monoInvisible;
        if (want == had) return;
        // Both routes are built and the shorter one wins. From bold and underline to nothing,
        // 22;24 loses to a plain 0; from bold to bold and underline, a lone 4 beats 0;1;4.
        std::string offs, reset;
        {
            // The inner block ends p, and so writes its m, before the two lengths are compared.
            TSgrParameters p(offs);
            addMonoChanges(p, had, want);
        }
        {
            TSgrParameters p(reset);
            p.add(0);
            addMonoChanges(p, 0, want);
        }
        out += offs.size() <= reset.size() ? offs : reset;
        return;
    }
    TSgrParameters p(out);
    p.add(0);
    addMonoChanges(p, 0, want);
}
} // namespace

// PC red is 4, which maps to ANSI 1: 31, or 91 for bright red (12).
unsigned ansiForeground(int pc) {
    return (pc & 8 ? 90 : 30) + ansiOfPc[pc & 7];
}
unsigned ansiBackground(int pc) {
    return (pc & 8 ? 100 : 40) + ansiOfPc[pc & 7];
}

void TSgrParameters::addGroup(std::initializer_list<unsigned> group) {
    // A group is kept whole by closing the sequence before it. In trueColor from an unknown state,
    // 0 and the foreground take 6 parameters; the background's 5 would make 11, so they start a
    // second sequence.
    if (count > 0 && count + int(group.size()) > mostSgrParameters) end();
    for (unsigned n : group) {
        out += count == 0 ? "\x1b[" : ";";
        ++count;
        appendDecimal(out, n);
    }
}

void TSgrParameters::addRgb(unsigned selector, unsigned rgb) {
    addGroup({selector, 2, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF});
}

void TSgrParameters::addIndexed(unsigned selector, unsigned index) {
    addGroup({selector, 5, index});
}

// Clearing count makes a second call harmless, such as the destructor's, and lets the next add
// open a new sequence.
void TSgrParameters::end() {
    if (count > 0) out += 'm';
    count = 0;
}

int rgbDistance(unsigned a, unsigned b) {
    int sum = 0;
    for (int shift : {16, 8, 0}) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        sum += d * d;
    }
    return sum;
}

// Finds the best cube colour and the best grey separately, then compares them; the cube wins a
// tie. 0x555555 has cube candidate 95,95,95 at distance 300 and grey 88 (step 8) at 27, so the
// result is 240.
unsigned nearest256Colour(unsigned rgb) {
    constexpr int levels[6] = {0, 95, 135, 175, 215, 255};
    auto channel = [rgb](int shift) { return int((rgb >> shift) & 0xFF); };
    auto level = [&](int shift) {
        int best = 0;
        for (int i = 1; i < 6; ++i)
            if (std::abs(levels[i] - channel(shift)) < std::abs(levels[best] - channel(shift)))
                best = i;
        return best;
    };
    const int r = level(16), g = level(8), b = level(0);
    const unsigned cube = unsigned(16 + 36 * r + 6 * g + b);
    const unsigned cubeRgb = unsigned(levels[r] << 16 | levels[g] << 8 | levels[b]);
    const int mean = (channel(16) + channel(8) + channel(0)) / 3;
    // Rounds the mean to the ramp 8, 18 ... 238; the clamp keeps white, which would give 25, at
    // the last step.
    const int step = std::clamp((mean - 3) / 10, 0, 23);
    const unsigned grey = unsigned(8 + 10 * step);
    return rgbDistance(grey << 16 | grey << 8 | grey, rgb) < rgbDistance(cubeRgb, rgb)
               ? unsigned(232 + step)
               : cube;
}

void appendDecimal(std::string& out, unsigned n) {
    // Ten digits hold the largest 32-bit value. They are produced lowest first and so copied out
    // backwards, and the do loop makes 0 give one digit.
    char digits[10];
    int len = 0;
    do {
        digits[len++] = char('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (len > 0)
        out += digits[--len];
}

// Bit 7 is ignored, and black on black is invisible even with the bold bit. Pairs not listed, such
// as 0x71, show as normal text.
uchar monoEffects(uchar attr) {
    int fg = attr & 0x07, bg = (attr >> 4) & 0x07;
    uchar bold = (attr & 0x08) ? monoBold : 0;
    if (fg == 0 && bg == 0) return monoInvisible;
    if (fg == 0 && bg == 7) return monoReverse | bold;
    if (fg == 1 && bg == 0) return monoUnderline | bold;
    return bold;
}

uchar greyAttribute(uchar attr) {
    int fg = greyOfPc[attr & 0x0F];
    // 0x42 (green on red) maps to dark grey on dark grey, so the text turns white and the result
    // is 0x8F. Text whose two colours were already equal stays hidden.
    int bg = greyOfPc[background(attr)];
    // Two colours that fall on one grey would hide the text: keep it readable.
    if (fg == bg && (attr & 0x0F) != background(attr)) fg = (bg == 7 || bg == 15) ? 0 : 15;
    return uchar(fg | ((bg & 7) << 4) | ((bg & 8) ? 0x80 : 0));
}

unsigned vgaRgb(int pcColor) {
    return vgaPalette[size_t(pcColor & 0x0F)];
}

const TRgbColours& vgaRgbColours() {
    return vgaPalette;
}

void appendSgr(std::string& out, int oldAttr, uchar newAttr, TColorStyle style) {
    appendSgr(out, oldAttr, newAttr, style, vgaPalette);
}

void appendSgr(std::string& out, int oldAttr, uchar newAttr, TColorStyle style,
               const TRgbColours& rgb) {
    // The negative states never equal a uchar, so they get past this test.
    if (oldAttr == newAttr) return;
    if (style == TColorStyle::monochrome)
        appendMonoSgr(out, oldAttr, newAttr);
    else
        appendColourSgr(out, oldAttr, newAttr, style, rgb);
}
