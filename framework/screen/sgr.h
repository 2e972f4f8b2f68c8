#pragma once
#include "framework/core/types.h"
#include <array>
#include <initializer_list>
#include <string>

// How PC attributes become terminal attributes.
enum class TColorStyle : uchar {
    ansi16,       // 30-37/90-97 foreground, 40-47/100-107 background
    linuxConsole, // as ansi16, but blink (5) stands for the bright background it lacks
    trueColor,    // 38;2 and 48;2 with the VGA's RGB values
    monochrome,   // bold, underline, reverse only: no colour at all
    color256,     // 38;5 and 48;5: the colour of xterm's 256 nearest each RGB value
};

// The attribute state of a terminal that has not been told any (start, after a repaint).
constexpr int unknownAttr = -1;
// The state right after SGR 0: the terminal's own default colours, no effects.
constexpr int defaultAttr = -2;

// Appends the SGR sequence that takes the terminal from attribute oldAttr (or unknownAttr,
// defaultAttr) to newAttr; nothing when the two look the same in that style.
void appendSgr(std::string& out, int oldAttr, uchar newAttr, TColorStyle style);

// The RGB values (0xRRGGBB) that trueColor (and color256, by the nearest) sends for the PC
// colours 0-15.
using TRgbColours = std::array<unsigned, 16>;
// The VGA's, which trueColor sends unless it is given others.
const TRgbColours& vgaRgbColours();
// As appendSgr, with rgb for the colours that trueColor and color256 send (a terminal's own
// palette, or how a user with a colour-vision deficiency sees the colours).
void appendSgr(std::string& out, int oldAttr, uchar newAttr, TColorStyle style,
               const TRgbColours& rgb);

// The SGR parameter of PC colour 0-15 as a foreground (30-37, 90-97) and as a background
// (40-47, 100-107).
unsigned ansiForeground(int pc);
unsigned ansiBackground(int pc);

// Appends n in decimal, as escape sequences write their parameters.
void appendDecimal(std::string& out, unsigned n);

// The most parameters one SGR sequence carries: mlterm ignores a longer one whole.
constexpr int mostSgrParameters = 10;

// Writes SGR sequences parameter by parameter; where one would carry more than
// mostSgrParameters another one begins, never inside a colour's parameters (38;2;R;G;B).
class TSgrParameters {
public:
    explicit TSgrParameters(std::string& out) : out(out) {}
    TSgrParameters(const TSgrParameters&) = delete;
    TSgrParameters& operator=(const TSgrParameters&) = delete;
    ~TSgrParameters() { end(); }
    void add(unsigned n) { addGroup({n}); }
    // selector 38 (foreground) or 48 (background): 2;R;G;B of rgb (0xRRGGBB).
    void addRgb(unsigned selector, unsigned rgb);
    // selector 38 or 48: 5;index, a colour of xterm's 256.
    void addIndexed(unsigned selector, unsigned index);
    // Ends the sequence begun, if any.
    void end();

private:
    void addGroup(std::initializer_list<unsigned> group);
    std::string& out;
    int count = 0; // parameters of the sequence begun
};

// The squared distance of two RGB colours (0xRRGGBB), by which the nearest colour is chosen.
int rgbDistance(unsigned a, unsigned b);

// The colour of xterm's 256 (16-231 its 6x6x6 cube, 232-255 its grey ramp) nearest rgb
// (0xRRGGBB), for a terminal of 256 colours without 24-bit ones.
unsigned nearest256Colour(unsigned rgb);

// How a monochrome adapter shows an attribute: the bits of the visible effects.
enum : uchar { monoBold = 1, monoUnderline = 2, monoReverse = 4, monoInvisible = 8 };
uchar monoEffects(uchar attr);

// The attribute a black-and-white adapter shows for a colour attribute: every colour becomes
// black, dark grey, light grey or white by its brightness, and text stays readable.
uchar greyAttribute(uchar attr);

// The VGA's RGB value (0xRRGGBB) of a PC colour 0-15.
unsigned vgaRgb(int pcColor);
