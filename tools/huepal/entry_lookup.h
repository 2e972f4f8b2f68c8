#pragma once
#include "tools/huepal/entry_names.h"
#include <optional>
#include <string_view>

// An application palette entry as a user names it on the command line: "6", "AllColor 6",
// "Menus / Selected disabled" or "AllColor Menus / Selected disabled" (group and item as the
// colour dialog names them, letter case and runs of spaces aside), or an item or a piece of a
// name alone when only one entry's name holds it.
struct TEntryRef {
    short palette;
    int index;
};

// The entry text names; palette gives the palette where text names none (AllColor without
// it). Throws TUsageError for a name of no entry or of several, with the candidates.
TEntryRef entryNamed(std::string_view text, std::optional<short> palette, const TEntryNames& names);
