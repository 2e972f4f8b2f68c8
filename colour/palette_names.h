#pragma once
#include "colour/application_palettes.h"
#include <array>
#include <optional>
#include <string_view>

// The four application palettes by the names of the palette export, in selector order.
constexpr std::array<std::string_view, applicationPaletteCount> paletteNames = {
    "AllColor", "AllBlackWhite", "AllMonochrome", "AllOther_3"};

// The selector that text names: a palette name (letter case ignored) or its number 0-3.
std::optional<short> paletteByName(std::string_view text);
// The selector of the palette named exactly text, as files write the names.
std::optional<short> paletteNamedExactly(std::string_view text);
