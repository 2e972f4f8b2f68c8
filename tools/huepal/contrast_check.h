#pragma once
#include "persist/configuration_record.h"
#include "tools/huepal/entry_names.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Palette entries whose text would be unreadable: foreground equal to background, or a
// contrast ratio below a minimum, with the VGA colours.

struct TUnreadableEntry {
    short palette;
    int index;
    uchar attr;
    double ratio;
    bool invisible() const;
};

// Why no view of this variant shows text in entry index, or empty when views do.
std::string_view meantToShowNothing(int index);

// The unreadable entries of palette only (or of all four), minRatio the lowest readable
// contrast; entries meant to show nothing are left out.
std::vector<TUnreadableEntry> findUnreadable(const TConfiguration& configuration,
                                             std::optional<short> palette, double minRatio);

// "AllColor 6 Menus / Selected disabled: DarkGray on Blue (18), contrast 2.16"; the entry
// number alone where the colour dialog has no item for it.
std::string describe(const TUnreadableEntry& entry, const TEntryNames& names);

// "Black on LightGray (70)"
std::string describeColours(uchar attr);
// "AllColor 37 Gray Dialog Box / Normal text", or "AllColor 63" without a name.
std::string describeEntry(short palette, int index, const TEntryNames& names);
