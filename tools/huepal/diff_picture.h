#pragma once
#include "tools/huepal/pictures.h"
#include <string>
#include <vector>

// Two schemes' drawings of the same screens side by side, each cell whose attribute differs
// between them outlined on both sides, for the review of a scheme change.

struct TScreenPair {
    std::string screen; // "dialogs"
    TScreenCells a, b;
};

// The cells (x, y) whose attribute differs between a and b, row by row.
std::vector<std::pair<int, int>> differingCells(const TScreenCells& a, const TScreenCells& b);

// SVG: each pair a row, A on the left and B on the right under their names, every differing
// cell outlined by a <rect class="changed"> of its own on each side.
std::string svgDiffPicture(const std::vector<TScreenPair>& pairs, const std::string& nameA,
                           const std::string& nameB, const TPictureColours& colours);
// HTML: a page with the same picture.
std::string htmlDiffPicture(const std::vector<TScreenPair>& pairs, const std::string& nameA,
                            const std::string& nameB, const TPictureColours& colours);
