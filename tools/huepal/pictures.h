#pragma once
#include "tools/huepal/screen_capture.h"
#include "tools/huepal/screen_runs.h"
#include <string>

// A captured screen as a picture, as the adapter it was drawn for shows it. Each row is
// written as runs of cells of one look; colours are the picture colours of the PC colours
// (the VGA's unless a colour vision is simulated), characters code page 437 as UTF-8.

// SVG: a cell is 9 by 16 pixels; one <rect> and one <text> (in a monospace font, stretched
// to the run's width) per run, no <text> for a run of blanks; an underline is a rect of its own.
std::string svgPicture(const TScreenCells& screen, const TPictureColours& colours = vgaColours());
// HTML: a page with the screen as a <pre> of coloured <span>s.
std::string htmlPicture(const TScreenCells& screen, const TPictureColours& colours = vgaColours());
// The <pre> of htmlPicture alone, for a page of many screens.
std::string htmlScreen(const TScreenCells& screen, const TPictureColours& colours);

// How many colours an ANSI picture's sequences use.
enum class TAnsiColours { ansi16, ansi256, trueColor };
// ANSI: one line per row, each ended by a colour reset and a newline. A monochrome screen
// sends effects (bold, underline, reverse) only, as the program does on such a terminal.
// ansi16 and ansi256 take the nearest colour the terminal has.
std::string ansiPicture(const TScreenCells& screen, TAnsiColours depth = TAnsiColours::trueColor,
                        const TPictureColours& colours = vgaColours());
