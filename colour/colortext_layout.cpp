#include "colour/colortext_layout.h"
#include <algorithm>

namespace {
constexpr char centreMark = 3;

struct Cursor {
    std::string_view s;
    std::size_t p = 0;

    bool atEnd() const { return p >= s.size(); }
    bool at(char c) const { return !atEnd() && s[p] == c; }
    void skipSpaces() {
        while (at(' '))
            ++p;
    }
    void skipWord() {
        while (!atEnd() && s[p] != ' ' && s[p] != '\n')
            ++p;
    }
};

// Advances over the words that fit from the line start i; the last word that does not fit
// is left for the next line, and a single word wider than the view is cut at the width.
void takeWords(Cursor& c, std::size_t i, std::size_t width) {
    std::size_t lastFit;
    do {
        lastFit = c.p;
        c.skipSpaces();
        c.skipWord();
    } while (!c.atEnd() && c.p < i + width && !c.at('\n'));
    if (c.p > i + width) c.p = lastFit > i ? lastFit : i + width;
}
} // namespace

std::vector<ColorTextLine> layoutColorText(std::string_view text, int width, int height) {
    const std::size_t columns = std::size_t(std::max(width, 0));
    std::vector<ColorTextLine> lines(std::size_t(std::max(height, 0)));
    Cursor c{text};
    bool centre = false;
    for (ColorTextLine& line : lines) {
        if (c.atEnd()) break;
        if (c.at(centreMark)) {
            centre = true;
            ++c.p;
        }
        const std::size_t i = c.p;
        takeWords(c, i, columns);
        line.start = i;
        line.length = c.p - i;
        line.indent = centre ? int(columns - line.length) / 2 : 0;
        c.skipSpaces();
        if (c.at('\n')) {
            centre = false;
            ++c.p;
        }
    }
    return lines;
}
