#pragma once
#include "framework/screen/sgr.h"
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A terminal's sixteen colours: the RGB value each PC colour shows as on that terminal, in the
// PC's order (Black, Blue, Green, Cyan, Red, Magenta, Brown, LightGray, DarkGray, ...). The PC's
// colour is sent as the ANSI colour of its meaning (Blue as ANSI 4, Brown as ANSI 3, yellow),
// so PC colour c shows as the terminal's ANSI colour ansiColourOfPc(c).
struct TTerminalPalette {
    std::string name; // a preset's name, or the file's as the user gave it
    TRgbColours rgb{};
};

// The ANSI colour 0-15 (0-7 normal, 8-15 bright) that PC colour 0-15 is sent as.
int ansiColourOfPc(int pcColour);

// The presets, vga (the VGA's own colours, the default) first; docs/huepal/terminal-palettes.md
// gives each one's source.
std::span<const TTerminalPalette> terminalPalettePresets();
// The preset of that name (letter case ignored), or null.
const TTerminalPalette* terminalPalettePreset(std::string_view name);
// "vga, xterm, tango, ...", for help and error texts.
std::string terminalPaletteNames();

// A fault of a palette file, by line (1-based; the line after the last for something missing).
struct TPaletteFault {
    int line = 0;
    std::string reason;
};

// At most this many faults are reported: past them, more tell little.
constexpr size_t mostPaletteFaults = 20;

// Reads a palette file: 16 lines of #RRGGBB in the PC's order, or lines of NAME #RRGGBB in any
// order (the PC colours' names, letter case ignored), each colour once. Blank lines and lines
// whose first word is a lone # are skipped. The colours, or empty with the faults.
std::optional<TRgbColours> readTerminalPalette(std::string_view text,
                                               std::vector<TPaletteFault>& faults);
