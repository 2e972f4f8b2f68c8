#pragma once
#include "colour/colour_words.h"
#include "colour/contrast.h"
#include "colour/vision.h"
#include "persist/configuration_record.h"
#include "tools/huepal/entry_names.h"
#include "tools/huepal/entry_roles.h"
#include "tools/huepal/screen_capture.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Palette entries whose text would be unreadable: foreground and background that look the
// same, or a contrast ratio (WCAG) below a minimum, as a display adapter shows the entry to a
// user of a colour vision. A colour adapter shows the VGA colours, a black-and-white one their
// greys, a monochrome one effects only: normal and bold text on black, underline, reverse.

// Inactive items and decorative cells may look faint (as WCAG exempts them): they are judged
// at inactiveRatio, or at minRatio where that is lower, unless strict.
struct TCheckSettings {
    double minRatio = 3.0;
    double inactiveRatio = 3.0;
    bool strict = false;
    std::optional<TAdapter> adapter; // empty: each palette on the adapter that chooses it
    std::vector<Vision> visions = {Vision::normal}; // every one of them must read the text
    double mergeDistance = 10.0; // ΔE below which a control's background merges with its area
    // The terminal palette the colours show in, and its name in the findings (empty: none
    // asked for, the VGA's).
    TRgbColours terminal = vgaRgbColours();
    std::string terminalName;
    // Every terminal palette asked for: a suggestion reads in each (empty: terminal alone).
    std::vector<TRgbColours> suggestionTerminals;
};

// The ratio that entry index must reach.
double requiredRatio(int index, const TCheckSettings& settings);

struct TUnreadableEntry {
    short palette;
    int index;
    TAdapter adapter; // the adapter it was judged on
    TEntryRole role;
    double required; // the ratio it was judged at
    TContrast found;
    // What to write instead (repairFor): readable under every vision, or, when nothing is
    // (meetsRatio false), the colours found.
    TContrast suggestion;
    bool meetsRatio;
    bool changesBackground;      // no foreground on the background reaches the ratio
    std::string terminalPalette; // the terminal palette it fails on; empty: none asked for
};

// The adapter palette is judged on: the settings' one, or the one that chooses the palette
// (AllBlackWhite black-and-white, AllMonochrome monochrome, the others colour).
TAdapter judgingAdapter(short palette, const TCheckSettings& settings);

// How readable attr is to the user of visions who reads it worst.
TContrast worstContrastOf(uchar attr, TAdapter adapter, const std::vector<Vision>& visions,
                          const TRgbColours& terminal = vgaRgbColours());

// Why no view of this variant shows text in entry index, or empty when views do.
std::string_view meantToShowNothing(int index);

// The unreadable entries of palette only (or of all four); entries meant to show nothing are
// left out.
std::vector<TUnreadableEntry> findUnreadable(const TConfiguration& configuration,
                                             std::optional<short> palette,
                                             const TCheckSettings& settings);

// "AllColor 4 Menus / Shortcut key: low contrast, Brown on LightGray (76), contrast 2.26;
// try Red on LightGray (74), contrast 3.34"; the entry number alone without a name; the
// terminal palette after the palette's name where one was asked for ("AllColor [xterm] 4 ...").
std::string describe(const TUnreadableEntry& entry, const TEntryNames& names,
                     const TCheckSettings& settings);
// The findings as one JSON document, one finding a line; more: findings of other rules,
// each already one JSON object.
std::string describeAsJson(const std::vector<TUnreadableEntry>& entries, const TEntryNames& names,
                           const TCheckSettings& settings,
                           const std::vector<std::string>& more = {});

// "\"palette\": \"AllColor\", \"entry\": 6, \"group\": \"Menus\", \"item\": \"Selected disabled\""
std::string jsonEntry(short palette, int index, const TEntryNames& names);
// "\"colours\": ..., \"foreground\": ..., \"background\": ..., \"byte\": ..., \"shown\": ...,
// \"ratio\": ..." of contrast as adapter shows it.
std::string jsonContrast(const TContrast& contrast, TAdapter adapter);

// "1.78", or "3.68 under deuteranopia" where several visions are judged.
std::string describeRatio(const TContrast& contrast, const TCheckSettings& settings);
// The visions by name, joined by commas: "normal,deuteranopia".
std::string visionsText(const std::vector<Vision>& visions);
