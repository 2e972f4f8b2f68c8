#pragma once
#include "framework/core/types.h"
#include <vector>

class TGroup;

// Which entry of a view tree's topmost palette (the application palette of a program) colours
// each cell of its screen. Found on demand: the tree is drawn twice into a screen of its own,
// with the top palette's entries replaced by two numberings of them; a cell that shows entry
// n's number both times is coloured by entry n, whatever chain of palettes led there. A cell
// written with an attribute of its own (a shadow, the error attribute, a direct colour) shows
// the same byte both times and has no entry. The drawing path carries nothing for it, and
// nothing of the two drawings reaches the tree's real screen.
struct TPaletteEntries {
    int width = 0, height = 0;
    std::vector<uchar> entries; // row by row; 0: no entry colours the cell
    uchar at(int x, int y) const { return entries[size_t(y) * size_t(width) + size_t(x)]; }
};

// The entries of root's screen as root and its views draw it now. root is the top of its tree.
TPaletteEntries tracePaletteEntries(TGroup& root);
