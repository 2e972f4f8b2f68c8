#include "tools/huepal/contrast_check.h"
#include "colour/colour_names.h"
#include "colour/palette_names.h"
#include "colour/variant.h"
#include "framework/screen/screen.h"
#include "tools/huepal/screen_options.h"
#include "tools/huepal/screen_runs.h"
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

// The drawn entries that the colour dialog offers no item for, by their group's first entry.
struct TUnofferedEntry {
    int index;
    int sameGroupAs;
    std::string_view item;
};
constexpr TUnofferedEntry unofferedEntries[] = {
    {62, 61, "Disabled cluster items (no item in the colour dialog)"},
    {94, 93, "Disabled cluster items (no item in the colour dialog)"},
    {126, 125, "Disabled cluster items (no item in the colour dialog)"},
};

// The foregrounds a suggestion may take: on a monochrome adapter the ones that differ in
// their look (normal, bold, underline, bold underline, and black for reverse), else all 16.
std::vector<int> candidateForegrounds(TAdapter adapter) {
    if (adapter == TAdapter::mono) return {7, 15, 1, 9, 0};
    std::vector<int> all;
    for (int c = 0; c < 16; ++c)
        all.push_back(c);
    return all;
}

// A change of underline or reverse weighs more than any change of colour.
constexpr double effectChangeWeight = 1e6;

std::pair<TContrast, bool> suggestionFor(uchar attr, TAdapter adapter,
                                         const TCheckSettings& settings) {
    const TSeen was = seen(attr, adapter, settings.vision);
    std::optional<TContrast> nearest, best;
    double nearestDistance = 0;
    for (int fg : candidateForegrounds(adapter)) {
        const uchar candidate = uchar((attr & 0xF0) | fg);
        if (candidate == attr) continue;
        const TContrast contrast = contrastOf(candidate, adapter, settings.vision);
        if (contrast.invisible) continue;
        if (!best || contrast.ratio > best->ratio) best = contrast;
        if (contrast.ratio < settings.minRatio) continue;
        const TSeen is = seen(candidate, adapter, settings.vision);
        // Of the colours a grey adapter shows alike, the grey itself is the one to write.
        const double distance =
            double(colourDistance(was.fg, is.fg)) +
            (was.effects != is.effects ? effectChangeWeight : 0) +
            (adapter == TAdapter::bw && greyAttribute(candidate) != candidate ? 0.5 : 0);
        if (!nearest || distance < nearestDistance) {
            nearest = contrast;
            nearestDistance = distance;
        }
    }
    if (nearest) return {*nearest, true};
    return {best.value_or(TContrast{}), false};
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (uchar(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", unsigned(uchar(c)));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string jsonContrast(const TContrast& contrast, TAdapter adapter) {
    return "\"colours\": " + jsonString(coloursOnly(contrast.attr)) +
           ", \"foreground\": " + jsonString(colourName(foregroundOf(contrast.attr))) +
           ", \"background\": " + jsonString(colourName(backgroundOf(contrast.attr))) +
           ", \"byte\": " + jsonString(hexByte(contrast.attr)) +
           ", \"shown\": " + jsonString(shownLook(contrast.attr, adapter)) +
           ", \"ratio\": " + ratioText(contrast.ratio);
}

std::string jsonFinding(const TUnreadableEntry& entry, const TEntryNames& names) {
    const std::string& name = names[size_t(entry.index)];
    const size_t slash = name.find(" / ");
    const std::string group = slash == std::string::npos ? name : name.substr(0, slash);
    const std::string item = slash == std::string::npos ? "" : name.substr(slash + 3);
    return "{\"palette\": " + jsonString(paletteNames[size_t(entry.palette)]) +
           ", \"entry\": " + std::to_string(entry.index) + ", \"group\": " + jsonString(group) +
           ", \"item\": " + jsonString(item) +
           ", \"adapter\": " + jsonString(adapterName(entry.adapter)) + ", " +
           jsonContrast(entry.found, entry.adapter) +
           ", \"reason\": " + jsonString(entry.found.invisible ? "invisible" : "low contrast") +
           ", \"suggestion\": {" + jsonContrast(entry.suggestion, entry.adapter) +
           ", \"meetsRatio\": " + (entry.meetsRatio ? "true" : "false") + "}}";
}

} // namespace

TAdapter judgingAdapter(short palette, const TCheckSettings& settings) {
    if (settings.adapter) return *settings.adapter;
    if (palette == 1) return TAdapter::bw;
    if (palette == 2) return TAdapter::mono;
    return TAdapter::color;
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
                                             std::optional<short> palette,
                                             const TCheckSettings& settings) {
    std::vector<TUnreadableEntry> found;
    for (short k = 0; k < applicationPaletteCount; ++k) {
        if (palette && *palette != k) continue;
        const TAdapter adapter = judgingAdapter(k, settings);
        for (int index = 1; index <= applicationPaletteLength; ++index) {
            if (!meantToShowNothing(index).empty()) continue;
            const uchar attr = configuration.palettes[size_t(k)][size_t(index - 1)];
            const TContrast contrast = contrastOf(attr, adapter, settings.vision);
            if (!contrast.invisible && contrast.ratio >= settings.minRatio) continue;
            const auto [suggestion, meets] = suggestionFor(attr, adapter, settings);
            found.push_back({k, index, adapter, contrast, suggestion, meets});
        }
    }
    return found;
}

TEntryNames reportedEntryNames(TEntryNames names) {
    for (const TUnofferedEntry& entry : unofferedEntries) {
        if (!names[size_t(entry.index)].empty()) continue;
        const std::string& neighbour = names[size_t(entry.sameGroupAs)];
        const std::string group = neighbour.substr(0, neighbour.find(" / "));
        names[size_t(entry.index)] = group + " / " + std::string(entry.item);
    }
    return names;
}

std::string describe(const TUnreadableEntry& entry, const TEntryNames& names) {
    std::string text = describeEntry(entry.palette, entry.index, names) + ": " +
                       (entry.found.invisible ? "invisible, " : "low contrast, ") +
                       describeShown(entry.found.attr, entry.adapter) + ", contrast " +
                       ratioText(entry.found.ratio);
    if (entry.suggestion.invisible) return text;
    return text + (entry.meetsRatio ? "; try " : "; at best ") +
           describeShown(entry.suggestion.attr, entry.adapter) + ", contrast " +
           ratioText(entry.suggestion.ratio);
}

std::string describeAsJson(const std::vector<TUnreadableEntry>& entries, const TEntryNames& names,
                           const TCheckSettings& settings) {
    std::string text = "{\"minRatio\": " + ratioText(settings.minRatio) +
                       ", \"vision\": " + jsonString(visionName(settings.vision)) +
                       ", \"findings\": [";
    for (size_t k = 0; k < entries.size(); ++k)
        text += std::string(k ? "," : "") + "\n  " + jsonFinding(entries[k], names);
    return text + (entries.empty() ? "]}\n" : "\n]}\n");
}
