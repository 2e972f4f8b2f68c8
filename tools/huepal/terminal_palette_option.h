#pragma once
#include "colour/terminal_palette.h"
#include "tools/huepal/arguments.h"
#include <vector>

// --terminal-palette: the sixteen colours of a terminal that the pictures and the check use
// instead of the VGA's. A word is a preset's name (docs/huepal/terminal-palettes.md), else a
// palette file ("-" for standard input).

// The palette the word names; throws TInputError for a file that cannot be read or holds no
// palette (one line per fault, as the text form's).
TTerminalPalette terminalPaletteNamed(const std::string& word);
// --terminal-palette NAME|FILE: its palette, empty when not given.
std::optional<TTerminalPalette> terminalPaletteOption(const TArguments& arguments);
// --terminal-palette NAME|FILE[,NAME|FILE...] or all (every preset): the palettes, each
// once, in the order given; empty when not given.
std::vector<TTerminalPalette> terminalPalettesOption(const TArguments& arguments);
