#pragma once
#include "colour/colour_words.h"
#include "colour/contrast.h"
#include "colour/vision.h"
#include "persist/configuration_record.h"
#include "tools/huepal/entry_names.h"
#include "tools/huepal/screen_capture.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Palette entries whose text would be unreadable: foreground and background that look the
// same, or a contrast ratio (WCAG) below a minimum, as a display adapter shows the entry to a
// user of a colour vision. A colour adapter shows the VGA colours, a black-and-white one their
// greys, a monochrome one effects only: normal and bold text on black, underline, reverse.

struct TCheckSettings {
    double minRatio = 3.0;
    std::optional<TAdapter> adapter; // empty: each palette on the adapter that chooses it
    Vision vision = Vision::normal;
};

struct TUnreadableEntry {
    short palette;
    int index;
    TAdapter adapter; // the adapter it was judged on
    TContrast found;
    // The nearest foreground on the same background that is readable, or the most readable
    // one when none reaches the minimum (meetsRatio false).
    TContrast suggestion;
    bool meetsRatio;
};

// The adapter palette is judged on: the settings' one, or the one that chooses the palette
// (AllBlackWhite black-and-white, AllMonochrome monochrome, the others colour).
TAdapter judgingAdapter(short palette, const TCheckSettings& settings);

// Why no view of this variant shows text in entry index, or empty when views do.
std::string_view meantToShowNothing(int index);

// The unreadable entries of palette only (or of all four); entries meant to show nothing are
// left out.
std::vector<TUnreadableEntry> findUnreadable(const TConfiguration& configuration,
                                             std::optional<short> palette,
                                             const TCheckSettings& settings);

// names with a name for the entries that are drawn but that the colour dialog does not offer.
TEntryNames reportedEntryNames(TEntryNames names);

// "AllColor 6 Menus / Selected disabled: low contrast, DarkGray on Blue (18), contrast 1.78;
// try LightGray on Blue (17), contrast 5.02"; the entry number alone without a name.
std::string describe(const TUnreadableEntry& entry, const TEntryNames& names);
// The findings as one JSON document, one finding a line.
std::string describeAsJson(const std::vector<TUnreadableEntry>& entries, const TEntryNames& names,
                           const TCheckSettings& settings);
