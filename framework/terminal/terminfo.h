#pragma once
#include <string>

// Terminfo's answers for a terminal type. Each reads the database only; none writes anything
// to any terminal.

// The number of colours terminfo gives the terminal type, or -1 when it does not know it.
int terminfoColors(const char* term);

// The terminal's line-drawing capabilities; empty strings where terminfo has none.
struct TTerminfoLineDrawing {
    // Named apart from the capabilities, which term.h defines as macros.
    std::string pairs;  // acsc: a VT100 line-drawing character, the terminal's byte for it, ...
    std::string enter;  // smacs: into the line-drawing set
    std::string leave;  // rmacs: back out
    std::string enable; // enacs: makes the set available (where smacs is SO)
};
TTerminfoLineDrawing terminfoLineDrawing(const char* term);

// Whether the terminal repeats the last character written (rep, CSI n b).
bool terminfoRepeats(const char* term);

// Whether the terminal erases in the background in force (bce).
bool terminfoBackgroundErase(const char* term);
