#include "tools/huepal/contrast_check.h"
#include "colour/variant.h"
#include "tools/huepal/colour_names.h"
#include "tools/huepal/palette_names.h"
#include <cstdio>

namespace {

struct TSilentEntries {
    int first, last;
    std::string_view reason;
};

// Entries that hold a colour but colour no text, so that their contrast does not matter.
constexpr TSilentEntries silentEntries[] = {
    {15, 15, "no view draws the eighth colour of a window palette"},
    {23, 23, "no view draws the eighth colour of a window palette"},
    {31, 31, "no view draws the eighth colour of a window palette"},
    {63, 63, "reserved, the 32nd colour of a dialog palette"},
    {95, 95, "reserved, the 32nd colour of a dialog palette"},
    {127, 127, "reserved, the 32nd colour of a dialog palette"},
    {149, 158, "global colours that no view draws"},
};
constexpr TSilentEntries extendedDialogColours = {
    136, 144, "the extended dialog colours, which only huedemox draws"};

} // namespace

bool TUnreadableEntry::invisible() const {
    return foregroundOf(attr) == backgroundOf(attr);
}

std::string_view meantToShowNothing(int index) {
    for (const TSilentEntries& silent : silentEntries)
        if (index >= silent.first && index <= silent.last) return silent.reason;
    const TSilentEntries& extended = extendedDialogColours;
    if (!extendedVariant() && index >= extended.first && index <= extended.last)
        return extended.reason;
    return {};
}

std::vector<TUnreadableEntry> findUnreadable(const TConfiguration& configuration,
                                             std::optional<short> palette, double minRatio) {
    std::vector<TUnreadableEntry> found;
    for (short k = 0; k < applicationPaletteCount; ++k) {
        if (palette && *palette != k) continue;
        for (int index = 1; index <= applicationPaletteLength; ++index) {
            if (!meantToShowNothing(index).empty()) continue;
            const uchar attr = configuration.palettes[size_t(k)][size_t(index - 1)];
            const TUnreadableEntry entry{k, index, attr,
                                         contrastRatio(foregroundOf(attr), backgroundOf(attr))};
            if (entry.invisible() || entry.ratio < minRatio) found.push_back(entry);
        }
    }
    return found;
}

std::string describeColours(uchar attr) {
    char byte[8];
    std::snprintf(byte, sizeof byte, "%02X", attr);
    return std::string(colourName(foregroundOf(attr))) + " on " +
           std::string(colourName(backgroundOf(attr))) + " (" + byte + ")";
}

std::string describeEntry(short palette, int index, const TEntryNames& names) {
    std::string text = std::string(paletteNames[size_t(palette)]) + " " + std::to_string(index);
    if (!names[size_t(index)].empty()) text += " " + names[size_t(index)];
    return text;
}

std::string describe(const TUnreadableEntry& entry, const TEntryNames& names) {
    char ratio[16];
    std::snprintf(ratio, sizeof ratio, "%.2f", entry.ratio);
    return describeEntry(entry.palette, entry.index, names) + ": " +
           (entry.invisible() ? "invisible, " : "low contrast, ") + describeColours(entry.attr) +
           ", contrast " + ratio;
}
