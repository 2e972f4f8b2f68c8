/*
 * Finds a palette's selector by scanning paletteNames, where the position is the selector. One
 * lookup ignores letter case and takes a digit too, the other wants the exact name.
 */
#include "colour/palette_names.h"
#include <algorithm>
#include <cctype>

std::optional<short> paletteByName(std::string_view text) {
    for (short k = 0; k < applicationPaletteCount; ++k) {
        const std::string_view name = paletteNames[size_t(k)];
        const bool named =
            std::equal(text.begin(), text.end(), name.begin(), name.end(), [](char a, char b) {
                return std::tolower(uchar(a)) == std::tolower(uchar(b));
            });
        // "2" gives selector 2, while "4" and "02" match nothing.
        if (named || (text.size() == 1 && text[0] == char('0' + k))) return k;
    }
    return std::nullopt;
}

std::optional<short> paletteNamedExactly(std::string_view text) {
    for (short k = 0; k < applicationPaletteCount; ++k)
        if (text == paletteNames[size_t(k)]) return k;
    return std::nullopt;
}
