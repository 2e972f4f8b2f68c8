#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

// One line of a laid-out text: length characters of the text from start, shown from column
// indent. A blank line has length 0.
struct ColorTextLine {
    int indent = 0;
    std::size_t start = 0;
    std::size_t length = 0;
};

// Lays text out in width columns and height lines (exactly height lines come back): words are
// separated by spaces only and wrap whole, a word wider than the view is cut at the width,
// '\n' ends a line, and the character 3 at the start of a line centres that line and every
// line wrapped from it up to the next '\n'. The spaces at a break are dropped.
std::vector<ColorTextLine> layoutColorText(std::string_view text, int width, int height);
