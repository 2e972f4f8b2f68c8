#pragma once
#include "colour/terminal_palette.h"
#include <optional>
#include <string>

// What the environment asks of the colours the program sends, checked before the screen comes
// up: HUEDEMO_COLORS (16, 256 or 24bit), which the terminal's capabilities then follow, and
// HUEDEMO_RGB (a terminal palette's name or file), whose colours go out instead of the VGA's
// where colours are sent by their RGB values (24-bit, or the nearest of 256).
struct TTerminalColourRequest {
    std::optional<TTerminalPalette> palette; // HUEDEMO_RGB's, when it is set
    std::string fault; // "HUEDEMO_RGB=NAME: reason" for a value that cannot serve
};

// The request of the two variables' values (null or empty: unset).
TTerminalColourRequest terminalColourRequest(const char* rgb, const char* colors);
