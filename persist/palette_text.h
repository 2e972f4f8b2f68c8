#pragma once
#include "persist/configuration_record.h"
#include "persist/write_result.h"
#include <string>

// The palette export: the four palettes of configuration as C preprocessor source text, one
// #define of hexadecimal string literals per palette, lines ending in CR LF. The standard part
// of each palette (to entry 135, in huedemox 144) ends an item line of its own.
std::string paletteSourceText(const TConfiguration& configuration);

// Writes that text to path the safe way, so that a failed export leaves an earlier file whole.
TWriteResult writePaletteText(const std::string& path, const TConfiguration& configuration);
