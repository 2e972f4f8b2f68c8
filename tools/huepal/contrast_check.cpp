/*
 * Judges the palette entries by contrast and puts the failures into words or JSON. findUnreadable
 * goes through the palettes: meantToShowNothing excludes entries, judgingAdapter and requiredRatio
 * set the conditions, worstContrastOf measures, and repairFor supplies a suggestion for what
 * fails. describe and describeAsJson only format the resulting records, so they need the settings
 * the search was made with. Entry numbers start at 1, while the palette arrays start at 0.
 */
#include "tools/huepal/contrast_check.h"
#include "colour/colour_names.h"
#include "colour/palette_names.h"
#include "colour/variant.h"
#include "framework/screen/screen.h"
#include "tools/huepal/json_text.h"
#include "tools/huepal/repair_choice.h"
#include "tools/huepal/screen_options.h"
#include "tools/huepal/screen_runs.h"
#include <algorithm>
#include <cstdio>

namespace {

// Both ends belong to the range. The reason must not be empty, because meantToShowNothing returns
// an empty text for entries that are to be judged.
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
// Kept out of the table because it applies only when extendedVariant() is false, which is asked at
// run time.
constexpr TSilentEntries extendedDialogColours = {
    136, 144, "the extended dialog colours, which only huedemox draws"};

// The vision that reads the colours worst, where several are judged.
std::string jsonVision(const TContrast& contrast, const TCheckSettings& settings) {
    // With a single vision there is no worst one to name and the member is left out. The text
    // brings its own leading comma, so callers can append it either way.
    if (settings.visions.size() < 2) return "";
    return ", \"worstVision\": " + jsonString(visionName(contrast.vision));
}

} // namespace

// Gives bare members without braces, for the caller to put into its object. The name is cut at the
// first " / ": "A / B / C" gives group "A" and item "B / C"; a name without a separator is all
// group, with an empty item.
std::string jsonEntry(short palette, int index, const TEntryNames& names) {
    const std::string& name = names[size_t(index)];
    const size_t slash = name.find(" / ");
    const std::string group = slash == std::string::npos ? name : name.substr(0, slash);
    const std::string item = slash == std::string::npos ? "" : name.substr(slash + 3);
    return "\"palette\": " + jsonString(paletteNames[size_t(palette)]) +
           ", \"entry\": " + std::to_string(index) + ", \"group\": " + jsonString(group) +
           ", \"item\": " + jsonString(item);
}

// Serves the colours found and the suggested ones alike, so both objects have the same members.
std::string jsonContrast(const TContrast& contrast, TAdapter adapter) {
    return "\"colours\": " + jsonString(coloursOnly(contrast.attr)) +
           ", \"foreground\": " + jsonString(colourName(foregroundOf(contrast.attr))) +
           ", \"background\": " + jsonString(colourName(backgroundOf(contrast.attr))) +
           ", \"byte\": " + jsonString(hexByte(contrast.attr)) +
           ", \"shown\": " + jsonString(shownLook(contrast.attr, adapter)) +
           ", \"ratio\": " + ratioText(contrast.ratio);
}

namespace {

// The result must stay on one line and end with the finding's own brace, as withSightings in the
// check command edits it by line. An empty terminal palette is written as "vga", the same default
// TFindingKey has.
std::string jsonFinding(const TUnreadableEntry& entry, const TEntryNames& names,
                        const TCheckSettings& settings) {
    return "{" + jsonEntry(entry.palette, entry.index, names) +
           ", \"adapter\": " + jsonString(adapterName(entry.adapter)) + ", \"terminalPalette\": " +
           jsonString(entry.terminalPalette.empty() ? "vga" : entry.terminalPalette) + ", " +
           jsonContrast(entry.found, entry.adapter) + jsonVision(entry.found, settings) +
           ", \"reason\": " + jsonString(entry.found.invisible ? "invisible" : "low contrast") +
           ", \"role\": " + jsonString(roleName(entry.role)) +
           ", \"requiredRatio\": " + ratioText(entry.required) + ", \"suggestion\": {" +
           jsonContrast(entry.suggestion, entry.adapter) + jsonVision(entry.suggestion, settings) +
           ", \"meetsRatio\": " + (entry.meetsRatio ? "true" : "false") +
           ", \"changesBackground\": " + (entry.changesBackground ? "true" : "false") + "}}";
}

// The entry, with the terminal palette after the palette's name where one was asked for.
std::string entryWithTerminal(const TUnreadableEntry& entry, const TEntryNames& names) {
    std::string text = describeEntry(entry.palette, entry.index, names);
    // Relies on describeEntry starting with the palette's name: the insertion point is that name's
    // length, so "AllColor 4" becomes "AllColor [xterm] 4".
    if (!entry.terminalPalette.empty())
        text.insert(paletteNames[size_t(entry.palette)].size(), " [" + entry.terminalPalette + "]");
    return text;
}

} // namespace

// An adapter asked for overrules the palette; otherwise palettes 0 and 3 both fall through to
// colour.
TAdapter judgingAdapter(short palette, const TCheckSettings& settings) {
    if (settings.adapter) return *settings.adapter;
    if (palette == 1) return TAdapter::bw;
    if (palette == 2) return TAdapter::mono;
    return TAdapter::color;
}

double requiredRatio(int index, const TCheckSettings& settings) {
    if (settings.strict || roleOf(index) == TEntryRole::text) return settings.minRatio;
    // The smaller of the two, so that an inactive item is not held to more than text is: with
    // --min-ratio 2 and an inactive ratio of 3, both need 2.
    return std::min(settings.minRatio, settings.inactiveRatio);
}

TContrast worstContrastOf(uchar attr, TAdapter adapter, const std::vector<Vision>& visions,
                          const TRgbColours& terminal) {
    std::optional<TContrast> worst;
    for (Vision vision : visions) {
        const TContrast contrast = contrastOf(attr, adapter, vision, terminal);
        // Invisible outranks any ratio; between two of the same kind the lower ratio wins. With
        // 4.1 under normal and 2.8 under protanopia the second is kept. The comparison is strict,
        // so on a tie the vision named first stays.
        if (!worst || (contrast.invisible && !worst->invisible) ||
            (contrast.invisible == worst->invisible && contrast.ratio < worst->ratio))
            worst = contrast;
    }
    // An empty list of visions is judged as normal vision.
    return worst.value_or(contrastOf(attr, adapter, Vision::normal, terminal));
}

// Gives the reason an entry is left out of the judging, or an empty text if it is to be judged.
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
            // The entry number is one more than its place in the array: entry 1 is stored at 0.
            const uchar attr = configuration.palettes[size_t(k)][size_t(index - 1)];
            const double required = requiredRatio(index, settings);
            const TContrast contrast =
                worstContrastOf(attr, adapter, settings.visions, settings.terminal);
            // An invisible entry is a finding whatever its ratio; a visible one passes when it
            // exactly meets the required ratio.
            if (!contrast.invisible && contrast.ratio >= required) continue;
            // The repair is held to the same ratio and visions as the judgement, and to all the
            // terminal palettes asked for. Without any, the list is empty and the palette just
            // judged takes its place.
            const TRepair repair = repairFor(attr, adapter, required, settings.visions,
                                             settings.suggestionTerminals.empty()
                                                 ? std::vector<TRgbColours>{settings.terminal}
                                                 : settings.suggestionTerminals);
            found.push_back({k, index, adapter, roleOf(index), required, contrast, repair.result,
                             repair.meetsRatio, repair.changesBackground, settings.terminalName});
        }
    }
    // Text first; inactive items and decorative cells, judged at their own ratio, after it.
    std::stable_partition(found.begin(), found.end(), [](const TUnreadableEntry& entry) {
        // The stable form keeps palette and entry order within both groups: inactive 3, text 5,
        // text 8 becomes 5, 8, 3.
        return entry.role == TEntryRole::text;
    });
    return found;
}

std::string describeRatio(const TContrast& contrast, const TCheckSettings& settings) {
    std::string text = ratioText(contrast.ratio);
    if (settings.visions.size() > 1) text += " under " + std::string(visionName(contrast.vision));
    return text;
}

std::string visionsText(const std::vector<Vision>& visions) {
    std::string text;
    // The comma goes before each name but the first, so one vision gives no comma.
    for (Vision vision : visions)
        text += std::string(text.empty() ? "" : ",") + std::string(visionName(vision));
    return text;
}

std::string describe(const TUnreadableEntry& entry, const TEntryNames& names,
                     const TCheckSettings& settings) {
    // The role opens a parenthesis that the text below closes after the ratio it was judged at.
    // For plain text both parts are empty, so the brackets stay paired.
    const std::string_view role = entry.role == TEntryRole::inactive     ? " (inactive item"
                                  : entry.role == TEntryRole::decorative ? " (decorative cell"
                                                                         : "";
    std::string text = entryWithTerminal(entry, names) + ": " +
                       (entry.found.invisible ? "invisible" : "low contrast") + std::string(role) +
                       (role.empty() ? "" : ", judged at " + ratioText(entry.required) + ")") +
                       ", " + describeShown(entry.found.attr, entry.adapter) + ", contrast " +
                       describeRatio(entry.found, settings);
    // Here the suggestion is not shown, as it misses the ratio as well; the JSON form still
    // carries it, with meetsRatio false.
    if (!entry.meetsRatio)
        return text + "; nothing on this adapter reaches " + ratioText(entry.required);
    return text +
           (entry.changesBackground
                ? "; no foreground on " + std::string(colourName(backgroundOf(entry.found.attr))) +
                      " reaches " + ratioText(entry.required) + ", try "
                : "; try ") +
           describeShown(entry.suggestion.attr, entry.adapter) + ", contrast " +
           describeRatio(entry.suggestion, settings);
}

// The strings in more are finished JSON objects and go in unescaped after the entries.
std::string describeAsJson(const std::vector<TUnreadableEntry>& entries, const TEntryNames& names,
                           const TCheckSettings& settings, const std::vector<std::string>& more) {
    // Under strict the inactive ratio plays no part, so the document gives minRatio in its place.
    std::string text = "{\"minRatio\": " + ratioText(settings.minRatio) + ", \"inactiveRatio\": " +
                       ratioText(settings.strict ? settings.minRatio : settings.inactiveRatio) +
                       ", \"vision\": " + jsonString(visionsText(settings.visions)) +
                       ", \"findings\": [";
    std::vector<std::string> all;
    for (const TUnreadableEntry& entry : entries)
        all.push_back(jsonFinding(entry, names, settings));
    all.insert(all.end(), more.begin(), more.end());
    // The comma closes the previous line and each finding starts a new one with two spaces.
    // withSightings recognises findings by that indent, so the layout cannot change here alone.
    for (size_t k = 0; k < all.size(); ++k)
        text += std::string(k ? "," : "") + "\n  " + all[k];
    // Without findings the brackets close on the settings line, giving a document of one line.
    return text + (all.empty() ? "]}\n" : "\n]}\n");
}
