/*
 * Checks how CP437 glyphs become terminal bytes, either as UTF-8 or as ASCII with a line-drawing
 * set that is shifted in and out. A small terminal model reads the renderer's output back into
 * cells, so whole frames are compared by what they show and not by their exact bytes. The model
 * and the renderer both keep state from one frame to the next, which lets a second frame be tested
 * as a diff. Other tests call the encoder directly and compare the bytes, shifts included.
 */
#include "framework/core/cp437.h"
#include "framework/screen/cp437_ascii.h"
#include "framework/screen/glyph_encoder.h"
#include "framework/screen/renderer.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// What a VT100-like terminal shows after the renderer's bytes: per cell the byte drawn and
// whether the line-drawing set was in force. Knows the few sequences the renderer sends and
// fails on any other byte, so that a stray control or C1 byte shows.
class ShiftingTerminal {
public:
    struct Cell {
        char byte = ' ';
        bool lines = false;
        // Compares the set as well as the byte: the letter q and the horizontal line sent as q are
        // different cells.
        friend bool operator==(const Cell&, const Cell&) = default;
    };

    ShiftingTerminal(int width, int height, const TLineDrawingSet& set)
        : w(width), h(height), cells(size_t(width * height)), set(set) {}

    void feed(std::string_view s) {
        for (size_t i = 0; i < s.size();) {
            // Shifts must be recognised before the general checks: "\x1b(0" would fail below as an
            // unknown escape, and SO or SI as a control byte.
            if (startsWith(s, i, set.enable) || startsWith(s, i, set.enter) ||
                startsWith(s, i, set.leave)) {
                i += consumeShift(s, i);
                continue;
            }
            uchar b = uchar(s[i]);
            // A fatal check leaves only this function; the calling test goes on and compares the
            // cells drawn so far.
            ASSERT_FALSE(b >= 0x80) << "byte " << int(b) << " at " << i;
            if (b == '\x1b') {
                ASSERT_LT(i + 1, s.size());
                ASSERT_EQ(s[i + 1], '[') << "unknown escape at " << i;
                i = csi(s, i + 2);
            } else if (b == '\r') {
                x = 0, ++i;
            } else if (b == '\n') {
                // A line feed keeps the column, so only a carriage return or a cursor move brings
                // it back to the left.
                ++y, ++i;
            } else {
                ASSERT_GE(b, 0x20) << "control byte " << int(b) << " at " << i;
                ASSERT_NE(b, 0x7F);
                // Nothing wraps: after 16 characters on a 16-column row x is 16, and more text is
                // dropped until the cursor is moved.
                if (x < w && y < h) cells[size_t(y * w + x)] = {char(b), shifted};
                ++x, ++i;
            }
        }
    }
    Cell at(int cx, int cy) const { return cells[size_t(cy * w + cx)]; }
    bool inLines() const { return shifted; }

private:
    static bool startsWith(std::string_view s, size_t i, std::string_view what) {
        // An empty sequence must not match. A set without an enable string would otherwise match
        // at every position and consume no bytes, so feed would never advance.
        return !what.empty() && s.substr(i, what.size()) == what;
    }
    // The longest of enable, enter and leave that starts here (enable may begin like leave).
    size_t consumeShift(std::string_view s, size_t i) {
        // Tried before leave, because an enable such as "\x1b(B\x1b)0" starts with the VT100 leave
        // "\x1b(B"; taking that part alone would strand "\x1b)0" as an unknown escape.
        if (startsWith(s, i, set.enable) && set.enable.size() >= set.enter.size()) {
            enabled = true;
            return set.enable.size();
        }
        if (startsWith(s, i, set.enter)) {
            EXPECT_TRUE(set.enable.empty() || enabled) << "shifted in before enabling the set";
            shifted = true;
            return set.enter.size();
        }
        shifted = false;
        return set.leave.size();
    }
    // Takes the index just after "\x1b[" and returns the one after the final byte. "\x1b[2;5H"
    // gives the parameters 2 and 5, and so y = 1 and x = 4, counted from 0.
    size_t csi(std::string_view s, size_t i) {
        // Starts with one zero, so params[0] exists even for a bare "\x1b[H".
        std::vector<int> params{0};
        if (i < s.size() && s[i] == '?') ++i;
        for (; i < s.size(); ++i) {
            char c = s[i];
            if (c >= '0' && c <= '9')
                params.back() = params.back() * 10 + (c - '0');
            else if (c == ';')
                params.push_back(0);
            else if (c != ' ')
                break;
        }
        // A missing or zero parameter counts as 1: "\x1b[C" moves one column, and "\x1b[H" goes to
        // the corner.
        int n = std::max(params[0], 1);
        // A sequence cut off by the end of the input yields 0 here and is reported by the default
        // branch.
        switch (i < s.size() ? s[i] : 0) {
        case 'H':
            y = n - 1;
            x = std::max(params.size() > 1 ? params[1] : 0, 1) - 1;
            break;
        case 'A':
            y -= n;
            break;
        case 'B':
            y += n;
            break;
        case 'C':
            x += n;
            break;
        case 'D':
            x -= n;
            break;
        case 'J':
            // Clears the whole screen whatever the parameter, and leaves the cursor where it is.
            cells.assign(cells.size(), Cell{});
            break;
        // Colours, modes and cursor shapes are accepted but not kept, as a cell records neither.
        case 'm':
        case 'l':
        case 'h':
        case 'q':
            break;
        default:
            ADD_FAILURE() << "unknown CSI final at " << i;
        }
        return i + 1;
    }

    int w, h, x = 0, y = 0;
    std::vector<Cell> cells;
    TLineDrawingSet set;
    // Both last from one feed to the next, so a diff frame starts in the state the frame before it
    // left.
    bool shifted = false, enabled = false;
};

// What each glyph must look like in ASCII mode.
ShiftingTerminal::Cell expectedAscii(int glyph) {
    char line = cp437LineDrawing[size_t(glyph)];
    if (line) return {line, true};
    return {cp437Ascii[size_t(glyph)], false};
}

// A 16 x 16 screen holding all 256 glyphs, glyph 16 * y + x at (x, y).
std::vector<ushort> everyGlyph() {
    std::vector<ushort> cells;
    for (int c = 0; c < 256; ++c)
        cells.push_back(makeCell(uchar(c), 0x1F));
    return cells;
}

std::string renderFrame(TRenderer& renderer, const std::vector<ushort>& cells) {
    std::string out;
    // The whole flag is false, so a second call on the same renderer sends only what changed.
    renderer.render(cells.data(), 16, 16, TCursor{}, false, nullptr, out);
    return out;
}

TEST(GlyphEncoder, AsciiModeShowsEveryGlyphAsItsStandInWithoutAnyByteAboveAscii) {
    const TLineDrawingSet sets[] = {
        TLineDrawingSet::vt100(),
        // screen and tmux: SO/SI, after enacs has put the line-drawing set into G1
        TLineDrawingSet::fromTerminfo("``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x0e",
                                      "\x0f", "\x1b(B\x1b)0"),
    };
    for (const TLineDrawingSet& set : sets) {
        TRenderer renderer;
        renderer.setTerminalSize(16, 16);
        renderer.setGlyphEncoder(TGlyphEncoder(set));
        ShiftingTerminal term(16, 16, set);
        std::vector<ushort> cells = everyGlyph();
        term.feed(renderFrame(renderer, cells));
        for (int c = 0; c < 256; ++c)
            EXPECT_EQ(term.at(c % 16, c / 16), expectedAscii(c)) << "glyph " << c;
        EXPECT_FALSE(term.inLines()) << "a frame ends in the normal set";

        // A diff that mixes the sets: every changed cell shifts as it needs to, the rewrites of
        // short gaps included.
        for (int c = 0; c < 256; c += 3)
            cells[size_t(c)] = makeCell(uchar(255 - c), 0x1F);
        // Every third cell has changed, cell 0 to glyph 255 and cell 3 to glyph 252, with two
        // unchanged cells between. The same terminal model is fed, so those must have survived.
        term.feed(renderFrame(renderer, cells));
        for (int c = 0; c < 256; ++c)
            EXPECT_EQ(term.at(c % 16, c / 16), expectedAscii(cellChar(cells[size_t(c)])))
                << "glyph " << c;
        EXPECT_FALSE(term.inLines());
    }
}

TEST(GlyphEncoder, StandInsAreCloseAndQuestionMarksRare) {
    struct Case {
        uchar glyph;
        char standIn;
    };
    const Case cases[] = {{0x07, '*'}, {0xDB, '#'}, {0xB1, '%'}, {0xC4, '-'}, {0xCD, '='},
                          {0xBA, '|'}, {0xC9, '+'}, {0x82, 'e'}, {0x9C, 'L'}, {0xE1, 'B'},
                          {0xFB, 'v'}, {0x18, '^'}, {0x1A, '>'}, {0xAE, '<'}, {0x00, ' '}};
    for (const Case& c : cases)
        EXPECT_EQ(cp437Ascii[c.glyph], c.standIn) << int(c.glyph);
    int questionMarks = 0;
    for (int c = 0; c < 256; ++c) {
        char a = cp437Ascii[size_t(c)];
        EXPECT_TRUE(a >= 0x20 && a < 0x7F) << c;
        // Adds 1 for each glyph that falls back to a question mark, leaving out the question mark
        // itself.
        questionMarks += a == '?' && c != '?' && c != 0xA8; // 0xA8 is the inverted question mark
    }
    EXPECT_LE(questionMarks, 2); // the male and female signs
}

TEST(GlyphEncoder, LineDrawingBytesTheTerminalCannotTakeSafelyFallBackToAscii) {
    // A set that maps the horizontal line to a control byte and the vertical one above ASCII.
    TLineDrawingSet set = TLineDrawingSet::fromTerminfo("q\x01x\x9blk", "\x1b(0", "\x1b(B", "");
    TGlyphEncoder encoder(set);
    std::string out;
    for (uchar g : {uchar(0xC4), uchar(0xB3), uchar(0xDA)})
        encoder.append(g, out);
    encoder.endFrame(out);
    // The two lines go out as "-" and "|" without any shift. Only the corner, mapped from l to k,
    // needs the set, and endFrame shifts back out.
    EXPECT_EQ(out, "-|\x1b(0k\x1b(B");
}

TEST(GlyphEncoder, TerminfoSetsAndTheirFallback) {
    TLineDrawingSet none = TLineDrawingSet::fromTerminfo("", "", "", "");
    EXPECT_EQ(none.enter, "\x1b(0");
    EXPECT_EQ(none.leave, "\x1b(B");
    // "$<2>" is terminfo's notation for a delay, not bytes to send, so it must be gone from enter.
    // The empty map falls back to the VT100 pairs.
    TLineDrawingSet padded = TLineDrawingSet::fromTerminfo("", "\x0e$<2>", "\x0f", "\x1b)0");
    EXPECT_EQ(padded.enter, "\x0e");
    EXPECT_EQ(padded.enable, "\x1b)0");
    EXPECT_EQ(padded.pairs, TLineDrawingSet::vt100().pairs);
}

TEST(GlyphEncoder, Utf8ModeSendsNoC1CodePoint) {
    TGlyphEncoder encoder;
    for (int c = 0; c < 256; ++c) {
        std::string out;
        encoder.append(uchar(c), out);
        EXPECT_EQ(out, cp437Utf8[c]) << c;
        // Two-byte UTF-8 C2 80..C2 9F is U+0080..U+009F, the C1 controls.
        EXPECT_FALSE(out.size() == 2 && uchar(out[0]) == 0xC2 && uchar(out[1]) < 0xA0) << c;
        // CP437 has glyphs at the control positions too; none may go out as the raw control byte.
        EXPECT_FALSE(out.size() == 1 && (uchar(out[0]) < 0x20 || out[0] == 0x7F)) << c;
    }
}

TEST(GlyphEncoder, AfterTheTerminalWasGivenAwayTheSetIsShiftedAndEnabledAgain) {
    const std::string enable = "\x1b)0", in = "\x0e", out = "\x0f";
    TGlyphEncoder encoder(TLineDrawingSet::fromTerminfo("qq", in, out, enable));
    std::string bytes;
    encoder.append(0xC4, bytes);
    encoder.append(0xC4, bytes);
    encoder.append('a', bytes);
    // The set is enabled once, before its first use, and two lines in a row share one shift in.
    EXPECT_EQ(bytes, enable + in + "qq" + out + "a");
    encoder.invalidate();
    bytes.clear();
    encoder.append('a', bytes);
    encoder.append(0xC4, bytes);
    encoder.endFrame(bytes);
    // After invalidate the encoder cannot know which set is in force, so even a plain letter is
    // preceded by a shift out, and the next line enables the set anew.
    EXPECT_EQ(bytes, out + "a" + enable + in + "q" + out);
}
} // namespace
