#pragma once
#include "framework/core/types.h"
#include <array>
#include <string>
#include <string_view>

// A terminal's line-drawing set: how to make it available, how to shift into it and back, and
// which byte draws each VT100 line-drawing character there (terminfo's enacs, smacs, rmacs and
// acsc).
struct TLineDrawingSet {
    std::string enable; // sent once before the first shift in (terminals that shift with SO/SI)
    std::string enter;
    std::string leave;
    std::string pairs; // a VT100 character, then the terminal's byte for it, and so on

    // The VT100 set: ESC ( 0 and ESC ( B, every character its own byte.
    static TLineDrawingSet vt100();
    // The terminal's set where terminfo names one (smacs and rmacs), the VT100 set otherwise.
    static TLineDrawingSet fromTerminfo(std::string_view acsc, std::string_view smacs,
                                        std::string_view rmacs, std::string_view enacs);
};

// Turns code page 437 glyphs into the bytes a terminal shows them with, chosen once for the
// terminal's locale: UTF-8, or plain ASCII with the line-drawing set for shades, lines and
// frames and a close ASCII stand-in for every other glyph. Neither form ever holds a C1
// control (a byte 0x80-0x9F outside UTF-8, a code point U+0080-U+009F in it).
class TGlyphEncoder {
public:
    // UTF-8: each glyph as its Unicode character.
    TGlyphEncoder();
    // ASCII, with the line-drawing set.
    explicit TGlyphEncoder(const TLineDrawingSet& lines);

    void append(uchar glyph, std::string& out) {
        const Glyph& g = glyphs[glyph];
        if (g.set != anySet && g.set != shifted) shiftTo(g.set, out);
        out.append(g.bytes.data(), g.length);
    }
    // Back to the normal set, so that nothing written after a frame is drawn in lines.
    void endFrame(std::string& out) {
        if (shifted != normalSet) shiftTo(normalSet, out);
    }
    // The terminal's set is no longer known (the terminal was given away).
    void invalidate();
    bool usesLineDrawing() const { return !enterLines.empty(); }
    // Whether the glyph is one ASCII byte, the only kind REP repeats everywhere (tmux repeats
    // nothing after a multi-byte character).
    bool isOneAsciiByte(uchar glyph) const {
        return glyphs[glyph].length == 1 && uchar(glyphs[glyph].bytes[0]) < 0x80;
    }

    // For a caller that writes glyphs on trial and throws the bytes away.
    struct State {
        signed char shifted;
        bool enabled;
    };
    State state() const { return {shifted, enabled}; }
    void restore(State s) {
        shifted = s.shifted;
        enabled = s.enabled;
    }

private:
    enum : signed char { unknownSet = -1, normalSet = 0, linesSet = 1, anySet = 2 };
    struct Glyph {
        std::array<char, 4> bytes{};
        uchar length = 0;
        signed char set = anySet;
    };
    void shiftTo(signed char set, std::string& out);

    std::array<Glyph, 256> glyphs{};
    std::string enableLines, enterLines, leaveLines;
    signed char shifted = normalSet;
    bool enabled = false; // enableLines was sent since the terminal was last given away
};
