#pragma once
#include "colour/application_palettes.h"
#include <array>
#include <string>
#include <string_view>

// The contents of a configuration file: the entries 1-158 of the four application palettes
// (entry i at [i - 1]), the screen mode word and the palette selector.
struct TConfiguration {
    using Entries = std::array<uchar, applicationPaletteLength>;
    std::array<Entries, applicationPaletteCount> palettes{};
    ushort screenMode = 0;
    short selector = 0;

    bool operator==(const TConfiguration&) const = default;
};

// The file is one flat record: per palette its length byte (158) and its entries, then the
// mode word and the selector word, little-endian; no signature.
constexpr std::size_t configurationFileSize =
    applicationPaletteCount * (applicationPaletteLength + 1) + 4;
static_assert(configurationFileSize == 640);

// Reads the record that bytes hold. False, with the reason in reason, for bytes that are not
// a whole record this program can apply: another size, a palette of another length, or a
// selector outside -1 to 3 (-1 requests nothing and is harmless).
bool readConfiguration(std::string_view bytes, TConfiguration& configuration, std::string& reason);
// The record of configuration as the file holds it, configurationFileSize bytes.
std::string configurationBytes(const TConfiguration& configuration);
// The built-in palettes of this variant, in the colour mode with palette 0 in effect.
TConfiguration builtInConfiguration();
