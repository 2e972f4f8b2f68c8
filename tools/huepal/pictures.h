#pragma once
#include "tools/huepal/screen_capture.h"
#include <string>

// A captured screen as a picture. Each row is written as runs of cells of one attribute;
// colours are the VGA's, the background of an attribute its high half (bit 7 a bright
// background, as the terminal shows it), characters code page 437 as UTF-8.

// SVG: a cell is 9 by 16 pixels; one <rect> and one <text> (in a monospace font, stretched
// to the run's width) per run, no <text> for a run of blanks.
std::string svgPicture(const TScreenCells& screen);
// HTML: a page with the screen as a <pre> of coloured <span>s.
std::string htmlPicture(const TScreenCells& screen);
// ANSI: one line per row with 24-bit colour sequences, the colours reset at each line end.
std::string ansiPicture(const TScreenCells& screen);
