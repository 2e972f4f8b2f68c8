#pragma once
#include "persist/configuration_record.h"
#include "tools/huepal/line_errors.h"
#include <string_view>

// Reads the four palettes back from C source as the palette export writes it: a "#define
// AllColor", "AllBlackWhite", "AllMonochrome" and "AllOther_3", each followed by string
// literals of "\xHH" escapes continued from line to line by a backslash, 158 entries in all,
// in any line layout (huedemo's and huedemox's). Any other lines, such as the rest of a header
// the definitions were pasted into, are passed over, and so are comments (a "#define" inside
// "/* */" defines nothing).

// Fills palettes from text; false with the faults in errors, palettes unchanged.
bool readPaletteSource(std::string_view text, decltype(TConfiguration::palettes)& palettes,
                       TLineErrors& errors);
