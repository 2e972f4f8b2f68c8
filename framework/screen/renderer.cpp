#include "framework/screen/renderer.h"
#include "framework/screen/row_move.h"
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <tuple>

namespace {
constexpr ushort blankChar = ' ';
// What the terminal shows after an erase in its own default background: equal to no visual
// cell (these never carry 0x00), so that whatever the frame holds there is written.
constexpr ushort defaultBlank = makeCell(0x00, 0x00);

bool isBlankGlyph(uchar c) {
    return c == 0x00 || c == 0x20 || c == 0xFF;
}

// The attribute that stands for each set of mono effects, so that equal-looking cells compare
// equal.
constexpr uchar monoCanonical[8] = {0x07, 0x0F, 0x01, 0x09, 0x70, 0x78, 0x70, 0x78};

size_t decimalLength(int n) {
    size_t digits = 1;
    for (; n >= 10; n /= 10)
        ++digits;
    return digits;
}

// The length of CSI n final, n left out where it is 1.
size_t motionLength(int n) {
    return 3 + (n != 1 ? decimalLength(n) : 0);
}

// CSI n final, with n left out where it is 1 (the default of the motion sequences).
void appendMotion(std::string& out, int n, char final) {
    out += "\x1b[";
    if (n != 1) appendDecimal(out, unsigned(n));
    out += final;
}
} // namespace

TRenderer::TRenderer() {
    buildVisualTables();
}

void TRenderer::setTerminalSize(int columns, int rows) {
    if (columns != termColumns || rows != termRows) invalidate();
    termColumns = std::max(columns, 1);
    termRows = std::max(rows, 1);
}

void TRenderer::setStyle(TColorStyle newStyle, bool newGreys) {
    if (newStyle != style || newGreys != greys) invalidate();
    newGreys = newGreys && newStyle != TColorStyle::monochrome;
    if (newStyle == style && newGreys == greys) return; // the tables hold already
    style = newStyle;
    greys = newGreys;
    buildVisualTables();
}

void TRenderer::setRgbColours(const TRgbColours& rgb) {
    if (rgb == rgbColours) return;
    rgbColours = rgb;
    invalidate();
}

void TRenderer::setGlyphEncoder(const TGlyphEncoder& encoder) {
    glyphs = encoder;
    invalidate();
}

void TRenderer::setRepeat(bool terminalRepeats) {
    repeats = terminalRepeats;
}

void TRenderer::setBackgroundErase(bool erasesInBackground) {
    if (erasesInBackground != backgroundErase) invalidate();
    backgroundErase = erasesInBackground;
}

void TRenderer::invalidate() {
    shown.clear();
    glyphs.invalidate();
    attr = unknownAttr;
    curX = curY = -1;
    cursorShown = cursorInsert = -1;
}

// The cell as the terminal would show it: cells that look alike become equal, so that the
// diff skips them. A blank keeps only its background, whatever its foreground.
ushort TRenderer::slowVisualCell(ushort cell) const {
    uchar ch = cellChar(cell), a = cellAttr(cell);
    if (style == TColorStyle::monochrome) {
        uchar fx = monoEffects(a);
        if (fx & monoInvisible) return makeCell(blankChar, 0x07);
        if (!isBlankGlyph(ch)) return makeCell(ch, monoCanonical[fx & 7]);
        // Bold does not show on a blank; reverse and underline do.
        return makeCell(blankChar,
                        (fx & (monoReverse | monoUnderline)) ? monoCanonical[fx & 7] : 0x07);
    }
    if (greys) a = greyAttribute(a);
    if (isBlankGlyph(ch)) return makeCell(blankChar, a & 0xF0);
    return makeCell(ch, a);
}

void TRenderer::buildVisualTables() {
    visual.resize(0x10000);
    for (int a = 0; a < 256; ++a) {
        // Within an attribute only blank or not tells cells apart.
        ushort glyph = slowVisualCell(makeCell('A', uchar(a)));
        ushort blank = slowVisualCell(makeCell(blankChar, uchar(a)));
        bool hidden = cellChar(glyph) == blankChar;
        for (int c = 0; c < 256; ++c) {
            bool isBlank = hidden || isBlankGlyph(uchar(c));
            visual[size_t(makeCell(uchar(c), uchar(a)))] =
                isBlank ? blank : makeCell(uchar(c), cellAttr(glyph));
        }
    }
}

void TRenderer::render(const ushort* cells, int w, int h, const TCursor& cursor, bool whole,
                       const TDamage* damage, std::string& out) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    whole = whole || shown.empty() || w != width || h != height;
    bool all = whole || !damage || damage->rows() != h;
    if (whole) startWholeFrame(cells, w, h, out);
    next.resize(shown.size());
    nextFirst = 0;
    nextLast = -1;
    TRowMove moved = whole ? TRowMove{} : moveRows(cells, all ? nullptr : damage, out);
    for (int y = 0; y < h; ++y) {
        int x1 = 0, x2 = w;
        if (!all && !(y >= moved.top && y <= moved.bottom)) {
            const TDamage::Span& s = damage->row(y);
            x1 = std::max(s.begin, 0);
            x2 = std::min(s.end, w);
        }
        if (x1 >= x2) continue;
        if (y < nextFirst || y > nextLast) std::tie(x1, x2) = takeSpan(cells, y, x1, x2);
        if (x1 < x2) writeSpan(y, x1, x2, out);
    }
    placeCursor(cursor, out);
    glyphs.endFrame(out);
}

// Cells [x1, x2) of row y into next, as visual cells; the columns from the first that differs
// from what the terminal shows to the last (empty where none does), so that a long span
// around a few changed cells is not looked through again.
std::pair<int, int> TRenderer::takeSpan(const ushort* cells, int y, int x1, int x2) {
    size_t row = size_t(y) * size_t(width);
    int first = x2, last = x2;
    for (int x = x1; x < x2; ++x) {
        size_t i = row + size_t(x);
        next[i] = visualCell(cells[i]);
        if (next[i] == shown[i]) continue;
        if (first == x2) first = x;
        last = x + 1;
    }
    return {first, last};
}

// The rows a move can be looked for in: the longest block of consecutive written rows with at
// least three written across half their width or more (the rows a move rewrites), so that the
// search grows with the change, not with the screen. [first, last]; none: first > last.
std::pair<int, int> TRenderer::moveBlock(const TDamage* damage) const {
    if (!damage) return {0, height - 1};
    std::pair<int, int> best{0, -1};
    int bestWide = 2;
    for (int y = 0; y < height;) {
        if (damage->row(y).begin >= damage->row(y).end) {
            ++y;
            continue;
        }
        int top = y, wide = 0;
        for (; y < height && damage->row(y).begin < damage->row(y).end; ++y)
            wide += (damage->row(y).end - damage->row(y).begin) * 2 >= width;
        if (wide > bestWide) {
            bestWide = wide;
            best = {top, y - 1};
        }
    }
    return best;
}

// Moves rows that scrolled as a block with line deletes and inserts, so that the diff below
// writes only what the move did not bring. Plain VT102 (every terminal of interest has IL and
// DL); a delete then an insert stands for a scroll region, which would home the cursor. Where
// the terminal erases in its default background (GNU screen) the vacated rows are written.
TRowMove TRenderer::moveRows(const ushort* cells, const TDamage* damage, std::string& out) {
    // Lines are as wide as the terminal: beside a narrower screen, blanks would show colour.
    if (width != termColumns || height > termRows) return {};
    auto [first, last] = moveBlock(damage);
    if (first > last) return {};
    for (int y = first; y <= last; ++y) {
        size_t row = size_t(y) * size_t(width);
        int x1 = 0, x2 = width;
        if (damage) {
            x1 = std::max(damage->row(y).begin, 0);
            x2 = std::min(damage->row(y).end, width);
        }
        // Outside the written span the row is what the terminal shows.
        std::copy(&shown[row], &shown[row] + x1, &next[row]);
        std::copy(&shown[row] + x2, &shown[row] + width, &next[row] + x2);
        takeSpan(cells, y, x1, x2);
    }
    nextFirst = first;
    nextLast = last;
    uchar erase = eraseAttr();
    ushort blank = erasesInColour() ? blankOf(erase) : defaultBlank;
    TRowMove move = findRowMove(shown.data(), next.data(), width, first, last, blank);
    if (!move) return move;
    if (erasesInColour()) {
        useAttr(erase, out);
    } else {
        resetToDefault(out);
    }
    int n = std::abs(move.shift);
    // Up: delete at the top, insert below the region to put back what the delete pulled up.
    // Down: delete below the region first, then insert at the top.
    bool toBottom = move.bottom == termRows - 1;
    auto lines = [&](int y, char op) {
        moveTo(0, y, out);
        appendMotion(out, n, op);
    };
    if (move.shift < 0) {
        lines(move.top, 'M');
        if (!toBottom) lines(move.bottom - n + 1, 'L');
    } else {
        if (!toBottom) lines(move.bottom - n + 1, 'M');
        lines(move.top, 'L');
    }
    applyRowMove(move, shown.data(), width, blank);
    return move;
}

// The attribute the terminal erases in for a move: the one in force where it will do.
uchar TRenderer::eraseAttr() const {
    if (style == TColorStyle::monochrome || attr < 0) return 0x07;
    // The Linux console's bright backgrounds are its blink attribute, which erases leave out.
    if (style == TColorStyle::linuxConsole) return uchar(attr & 0x7F);
    return uchar(attr);
}

// SGR 0, so that an erase on a terminal without bce is in the default colours by any reading.
void TRenderer::resetToDefault(std::string& out) {
    if (attr == defaultAttr) return;
    out += "\x1b[0m";
    attr = defaultAttr;
}

// Takes the terminal to attribute a.
void TRenderer::useAttr(uchar a, std::string& out) {
    appendSgr(out, attr, a, style, rgbColours);
    attr = a;
}

// Monochrome erases in the normal attribute, the terminal's default, which every terminal
// erases in; colours only where the terminal erases in the background in force.
bool TRenderer::erasesInColour() const {
    return backgroundErase || style == TColorStyle::monochrome;
}

ushort TRenderer::blankOf(uchar eraseAttr) const {
    return style == TColorStyle::monochrome ? makeCell(blankChar, 0x07)
                                            : makeCell(blankChar, eraseAttr & 0xF0);
}

// Clears the terminal in the most common blank colour and treats it as the last frame, so the
// diff below writes only what differs from a cleared screen. A terminal that erases in its
// default background is cleared all the same (beside a smaller screen), and every cell is
// written.
void TRenderer::startWholeFrame(const ushort* cells, int w, int h, std::string& out) {
    width = w;
    height = h;
    if (!erasesInColour()) {
        resetToDefault(out);
        out += "\x1b[2J";
        shown.assign(size_t(w) * size_t(h), defaultBlank);
        return;
    }
    uchar fill = pickFillAttr(cells);
    useAttr(fill, out);
    out += "\x1b[2J";
    shown.assign(size_t(w) * size_t(h), blankOf(fill));
}

uchar TRenderer::pickFillAttr(const ushort* cells) const {
    // Beyond a smaller screen the terminal shows black, as around a PC screen.
    if (style == TColorStyle::monochrome || width < termColumns || height < termRows) return 0x07;
    std::array<int, 256> count{};
    // The Linux console's bright background is its blink attribute, which an erase may not
    // carry: fill there only with the eight plain backgrounds.
    bool plainOnly = style == TColorStyle::linuxConsole;
    for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i) {
        ushort c = visualCell(cells[i]);
        if (cellChar(c) == blankChar && !(plainOnly && (cellAttr(c) & 0x80))) ++count[cellAttr(c)];
    }
    int best = int(std::max_element(count.begin(), count.end()) - count.begin());
    return count[size_t(best)] == 0 ? 0x07 : uchar(best | 0x07);
}

// The first column in [x, x2) of row y where the frame differs from what the terminal shows,
// or x2: four cells a step, as most of a written row is often what the terminal shows.
int TRenderer::firstDifference(int y, int x, int x2) const {
    size_t row = size_t(y) * size_t(width);
    const ushort* now = &next[row];
    const ushort* was = &shown[row];
    for (; x + 4 <= x2; x += 4) {
        uint64_t a, b;
        std::memcpy(&a, now + x, sizeof a);
        std::memcpy(&b, was + x, sizeof b);
        if (a != b) break;
    }
    while (x < x2 && now[x] == was[x])
        ++x;
    return x;
}

// Writes the cells of [x1, x2) on row y that differ from what the terminal shows. A run of
// blanks or of equal cells that was found not worth erasing or repeating is not looked at
// again from each of its cells: from a later cell it would be worth it even less.
void TRenderer::writeSpan(int y, int x1, int x2, std::string& out) {
    size_t row = size_t(y) * size_t(width);
    int noEraseUntil = x1, noRepeatUntil = x1; // runs found not worth it end here
    for (int x = firstDifference(y, x1, x2); x < x2; x = firstDifference(y, x + 1, x2)) {
        ushort now = next[row + size_t(x)];
        if (cellChar(now) == blankChar && x >= noEraseUntil) {
            int end = eraseRun(y, x, x2, now, noEraseUntil, out);
            if (end > x) {
                x = end - 1;
                continue;
            }
        }
        shown[row + size_t(x)] = now;
        if (x != curX || y != curY) moveTo(x, y, out);
        writeCell(now, out);
        // The glyphs that follow and differ too, written on in one go while nothing else (an
        // erase, a repeat, a motion) could be shorter.
        for (ushort c; x + 1 < x2 &&
                       (c = next[row + size_t(x) + 1]) != shown[row + size_t(x) + 1] &&
                       cellChar(c) != blankChar && !(repeats && c == now);) {
            ++x;
            shown[row + size_t(x)] = now = c;
            writeCell(c, out);
        }
        bool runFollows = x + 1 < x2 && next[row + size_t(x) + 1] == now;
        if (!repeats || !runFollows || x < noRepeatUntil || !glyphs.isOneAsciiByte(cellChar(now)))
            continue;
        int run = runLength(y, x, x2, now);
        int repeated = run > 1 ? repeatRun(now, run, out) : 0;
        if (repeated == 0) {
            noRepeatUntil = x + run;
            continue;
        }
        std::fill_n(&shown[row + size_t(x)], repeated + 1, now);
        x += repeated;
    }
}

// The cells from x on, up to x2, equal to cell, up to the last the terminal does not show yet.
int TRenderer::runLength(int y, int x, int x2, ushort cell) const {
    size_t row = size_t(y) * size_t(width);
    int lastDiffering = x;
    for (int end = x + 1; end < x2 && next[row + size_t(end)] == cell; ++end)
        if (shown[row + size_t(end)] != cell) lastDiffering = end;
    return lastDiffering - x + 1;
}

// Repeats the cell just written with REP where that is shorter than writing the rest of its
// run; the cells repeated. REP follows the glyph directly, so that it repeats that glyph in
// its set and attribute.
int TRenderer::repeatRun(ushort cell, int run, std::string& out) {
    if (!glyphs.isOneAsciiByte(cellChar(cell))) return 0;
    std::string rep = "\x1b[";
    appendDecimal(rep, unsigned(run - 1));
    rep += 'b';
    if (rep.size() >= size_t(run - 1)) return 0;
    out += rep;
    curX += run - 1;
    return run - 1;
}

// A run of blanks that starts at x: erased to the end of the line (EL) where it reaches it,
// or by count (ECH) where it is long, instead of written blank by blank. Both erase in the
// background in force where the terminal has bce (xterm, rxvt, VTE, the Linux console, tmux);
// GNU screen erases in its default background, so there colour blanks are written. The
// column after what was erased, or x where writing is cheaper (runEnd: where the run ends).
int TRenderer::eraseRun(int y, int x, int x2, ushort blank, int& runEnd, std::string& out) {
    runEnd = x + 1;
    if (!erasesInColour()) {
        runEnd = x2;
        return x;
    }
    uchar erase;
    if (style == TColorStyle::monochrome) {
        if (blank != makeCell(blankChar, 0x07)) return x;
        erase = 0x07;
    } else {
        uchar bg = cellAttr(blank) & 0xF0;
        // The Linux console's bright backgrounds are its blink attribute, which erases leave out.
        if (style == TColorStyle::linuxConsole && (bg & 0x80)) return x;
        erase = uchar(bg | (attr >= 0 ? attr & 0x0F : 0x07));
    }
    size_t row = size_t(y) * size_t(width);
    int end = x, lastDiffering = x;
    for (; end < width; ++end) {
        // Beyond the damaged span the frame is what the terminal shows.
        ushort now = end >= x2 ? shown[row + size_t(end)] : next[row + size_t(end)];
        if (now != blank) break;
        if (shown[row + size_t(end)] != blank) lastDiffering = end;
    }
    runEnd = std::max(std::min(end, x2), x + 1);
    int written = lastDiffering - x + 1; // the bytes that writing the blanks would take
    bool toLineEnd = end == width && width == termColumns;
    if (toLineEnd && written > 4) {
        moveTo(x, y, out);
        useAttr(erase, out);
        out += "\x1b[K";
    } else if (written > 10) {
        end = lastDiffering + 1;
        moveTo(x, y, out);
        useAttr(erase, out);
        appendMotion(out, end - x, 'X');
    } else {
        return x;
    }
    std::fill(&shown[row + size_t(x)], &shown[row + size_t(end)], blank);
    return end;
}

// Emits the shortest way there: an absolute move, a relative one, a carriage return and line
// feeds, or on the same row rewriting the few cells in between. The candidates are weighed by
// their lengths; only the one chosen is written.
void TRenderer::moveTo(int x, int y, std::string& out) {
    if (x == curX && y == curY) return;
    enum { absolute, relative, fromStart } how = absolute;
    size_t best =
        3 + (y != 0 || x != 0 ? decimalLength(y + 1) : 0) + (x != 0 ? 1 + decimalLength(x + 1) : 0);
    int dy = y - curY;
    size_t vertical = dy > 4   ? motionLength(dy)
                      : dy > 0 ? size_t(dy)
                      : dy < 0 ? motionLength(-dy)
                               : 0;
    if (curY >= 0 && curX >= 0) {
        // A pending wrap makes the column unreliable; a carriage return resets it.
        if (curX < termColumns) {
            size_t length = vertical + (x != curX ? motionLength(std::abs(x - curX)) : 0);
            if (dy == 0 && x > curX && rewriteCheaper(x, length)) {
                for (int i = curX; i < x; ++i)
                    writeCell(shown[size_t(y) * size_t(width) + size_t(i)], out);
                return;
            }
            if (length < best) {
                best = length;
                how = relative;
            }
        }
        if (1 + vertical + (x > 0 ? motionLength(x) : 0) < best) how = fromStart;
    }
    if (how == absolute) {
        out += "\x1b[";
        if (y != 0 || x != 0) appendDecimal(out, unsigned(y + 1));
        if (x != 0) {
            out += ';';
            appendDecimal(out, unsigned(x + 1));
        }
        out += 'H';
    } else {
        if (how == fromStart) out += '\r';
        if (dy > 4) appendMotion(out, dy, 'B');
        if (dy > 0 && dy <= 4) out.append(size_t(dy), '\n');
        if (dy < 0) appendMotion(out, -dy, 'A');
        int from = how == fromStart ? 0 : curX;
        if (x > from) appendMotion(out, x - from, 'C');
        if (x < from) appendMotion(out, from - x, 'D');
    }
    curX = x;
    curY = y;
}

// Whether writing the cells between the cursor and x costs no more bytes than a motion of
// motionBytes.
bool TRenderer::rewriteCheaper(int x, size_t motionBytes) {
    if (x - curX > int(motionBytes)) return false;
    const ushort* row = &shown[size_t(curY) * size_t(width)];
    if (std::find(row + curX, row + x, defaultBlank) != row + x) return false; // not ours to write
    std::string scratch;
    int savedAttr = attr, savedX = curX;
    TGlyphEncoder::State savedGlyphs = glyphs.state();
    for (int i = curX; i < x && scratch.size() <= motionBytes; ++i)
        writeCell(shown[size_t(curY) * size_t(width) + size_t(i)], scratch);
    attr = savedAttr;
    curX = savedX;
    glyphs.restore(savedGlyphs);
    return scratch.size() <= motionBytes;
}

void TRenderer::writeCell(ushort cell, std::string& out) {
    uchar ch = cellChar(cell), a = cellAttr(cell);
    // A blank shows only its background: keep the foreground in force.
    if (ch == blankChar && style != TColorStyle::monochrome && attr >= 0)
        a = uchar((a & 0xF0) | (attr & 0x0F));
    if (a != attr) {
        useAttr(a, out);
    }
    glyphs.append(ch, out);
    ++curX;
}

void TRenderer::parkHiddenCursor(std::string& out) {
    if (cursorShown == 0 && !shown.empty()) moveTo(0, 0, out);
}

void TRenderer::placeCursor(const TCursor& cursor, std::string& out) {
    bool visible = cursor.visible && cursor.pos.x >= 0 && cursor.pos.x < width &&
                   cursor.pos.y >= 0 && cursor.pos.y < height;
    if (!visible) {
        if (cursorShown != 0) out += "\x1b[?25l";
        cursorShown = 0;
        return;
    }
    moveTo(cursor.pos.x, cursor.pos.y, out);
    if (cursorInsert != int(cursor.insert)) {
        // The Linux console has its own cursor shapes; the others know DECSCUSR.
        if (style == TColorStyle::linuxConsole)
            out += cursor.insert ? "\x1b[?8c" : "\x1b[?2c";
        else
            out += cursor.insert ? "\x1b[2 q" : "\x1b[4 q";
        cursorInsert = cursor.insert;
    }
    if (cursorShown != 1) out += "\x1b[?25h";
    cursorShown = 1;
}
