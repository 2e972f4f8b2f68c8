#pragma once
#include "framework/core/types.h"

// Rows of a frame that moved up or down as a block since the last frame: the region
// [top, bottom] scrolled by shift rows (negative: up), the rows it vacates filled with blanks.
struct TRowMove {
    int top = 0, bottom = -1;
    int shift = 0;
    explicit operator bool() const { return shift != 0; }
};

// Finds the move within rows [first, last] of two frames of width-cell rows that saves the
// most cells to write, or none when no move saves enough to pay for its sequences. shown is
// what the terminal shows, next what it is to show (rows first to last), blank the cell the
// terminal fills vacated rows with.
TRowMove findRowMove(const ushort* shown, const ushort* next, int width, int first, int last,
                     ushort blank);

// Applies the move to the frame, as the terminal will apply it to what it shows.
void applyRowMove(const TRowMove& move, ushort* cells, int width, ushort blank);
