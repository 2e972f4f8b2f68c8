/*
 * Builds a table of the bytes that draw each of the 256 glyphs and tracks which character set the
 * terminal is in. The UTF-8 constructor leaves its glyphs in anySet, so append does not shift for
 * them. The line-drawing constructor tags glyphs with the set they need, and append calls shiftTo
 * only when that differs from the set in force. Frames finish with endFrame, and invalidate makes
 * the next tagged glyph shift afresh.
 */
#include "framework/screen/glyph_encoder.h"
#include "framework/core/cp437.h"
#include "framework/screen/cp437_ascii.h"
#include <algorithm>

namespace {
constexpr std::string_view vt100Characters = "`afgjklmnopqrstuvwxyz{|}~";

bool printableAscii(char c) {
    return c > 0x20 && c < 0x7F;
}

// The byte the terminal draws a VT100 line-drawing character with, or 0 when it has none
// that is safe to send (a control byte, or one above ASCII, could change its state).
char terminalByte(const TLineDrawingSet& set, char vt100) {
    // Pairs are read two bytes at a time, so an odd last byte is ignored; the first match decides.
    for (size_t i = 0; i + 1 < set.pairs.size(); i += 2)
        if (set.pairs[i] == vt100) return printableAscii(set.pairs[i + 1]) ? set.pairs[i + 1] : 0;
    return 0;
}

// terminfo strings may carry padding, $<n>, which is for the terminal's timing only.
std::string withoutPadding(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
            size_t end = s.find('>', i);
            // An unclosed $< is kept as text. Otherwise "ab$<5>c" gives "abc", the loop's ++i
            // stepping past the '>'.
            if (end != std::string_view::npos) {
                i = end;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}
} // namespace

TLineDrawingSet TLineDrawingSet::vt100() {
    TLineDrawingSet set{{}, "\x1b(0", "\x1b(B", {}};
    for (char c : vt100Characters) {
        set.pairs += c;
        set.pairs += c;
    }
    return set;
}

TLineDrawingSet TLineDrawingSet::fromTerminfo(std::string_view acsc, std::string_view smacs,
                                              std::string_view rmacs, std::string_view enacs) {
    TLineDrawingSet set = vt100();
    if (smacs.empty() || rmacs.empty()) return set;
    set.enable = withoutPadding(enacs);
    set.enter = withoutPadding(smacs);
    set.leave = withoutPadding(rmacs);
    // Replaces the identity pairs entirely: a character that acsc omits falls back to ASCII.
    if (!acsc.empty()) set.pairs = std::string(acsc);
    return set;
}

TGlyphEncoder::TGlyphEncoder() {
    for (int c = 0; c < 256; ++c) {
        std::string_view utf8 = cp437Utf8[c];
        Glyph& g = glyphs[size_t(c)];
        std::copy(utf8.begin(), utf8.end(), g.bytes.begin());
        g.length = uchar(utf8.size());
    }
}

TGlyphEncoder::TGlyphEncoder(const TLineDrawingSet& lines)
    : enableLines(lines.enable), enterLines(lines.enter), leaveLines(lines.leave) {
    for (int c = 0; c < 256; ++c) {
        Glyph& g = glyphs[size_t(c)];
        char drawn =
            cp437LineDrawing[size_t(c)] ? terminalByte(lines, cp437LineDrawing[size_t(c)]) : 0;
        g.bytes[0] = drawn ? drawn : cp437Ascii[size_t(c)];
        g.length = 1;
        // A blank looks the same in both sets.
        g.set = drawn ? linesSet : g.bytes[0] == ' ' ? anySet : normalSet;
    }
}

void TGlyphEncoder::invalidate() {
    // With UTF-8 the state stays normalSet, so endFrame has nothing to undo.
    if (usesLineDrawing()) shifted = unknownSet;
    enabled = false;
}

void TGlyphEncoder::shiftTo(signed char set, std::string& out) {
    if (set == linesSet && !enabled) {
        out += enableLines;
        enabled = true;
    }
    out += set == linesSet ? enterLines : leaveLines;
    shifted = set;
}
