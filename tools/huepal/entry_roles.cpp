/*
 * Knows by number what the palette entries are for and which of them belong together. The three
 * dialog palettes share one layout, so shortcutPairs and controlAreas describe it once and shift
 * it to each base with entryOf. Both ask for the variant on every call, as it decides whether the
 * extra shortcut entries take part.
 */
#include "tools/huepal/entry_roles.h"
#include "colour/variant.h"
#include <algorithm>
#include <array>

namespace {

// Entry 1 of each dialog palette: gray, blue and cyan dialog boxes.
constexpr std::array<int, 3> dialogBases = {32, 64, 96};
// The dialog palette's own numbers (1-32), the base's entry being 1.
constexpr int frameActive = 2, normalLabel = 7, selectedLabel = 8, labelShortcut = 9,
              normalButton = 10, defaultButton = 11, selectedButton = 12, disabledButton = 13,
              buttonShortcut = 14, buttonShadow = 15, clusterNormal = 16, clusterSelected = 17,
              clusterShortcut = 18, inputNormal = 19, inputSelected = 20, inputArrow = 21,
              listNormal = 26, listFocused = 27, listSelected = 28, listDivider = 29,
              disabledCluster = 31;

// Both numberings start at 1, hence the 1 taken off: button shortcut 14 in the dialog at base 64
// is entry 77.
int entryOf(int base, int dialogColour) {
    return base + dialogColour - 1;
}

constexpr std::array<int, 2> inactiveMenuEntries = {3, 6}; // disabled text, selected disabled

// huedemox: default button, selected button, selected label shortcuts, three per dialog.
constexpr int firstExtendedShortcut = 136;

} // namespace

// Whatever the tables don't name counts as text, and the index is not checked for range. In the
// dialog at base 32, entries 44 and 62 are inactive and 46 is decorative.
TEntryRole roleOf(int index) {
    if (std::find(inactiveMenuEntries.begin(), inactiveMenuEntries.end(), index) !=
        inactiveMenuEntries.end())
        return TEntryRole::inactive;
    for (int base : dialogBases) {
        if (index == entryOf(base, disabledButton) || index == entryOf(base, disabledCluster))
            return TEntryRole::inactive;
        if (index == entryOf(base, buttonShadow)) return TEntryRole::decorative;
    }
    return TEntryRole::text;
}

std::string_view roleName(TEntryRole role) {
    switch (role) {
    case TEntryRole::inactive:
        return "inactive";
    case TEntryRole::decorative:
        return "decorative";
    case TEntryRole::text:
        // Leaves the switch for the return below it, so the function ends in a return whatever
        // value it is given.
        break;
    }
    return "text";
}

std::vector<TShortcutPair> shortcutPairs() {
    std::vector<TShortcutPair> pairs = {{4, 2}, {7, 5}}; // the menus
    for (size_t k = 0; k < dialogBases.size(); ++k) {
        const int base = dialogBases[k];
        const auto at = [base](int colour) { return entryOf(base, colour); };
        // Three entries per dialog, so the dialogs start at 136, 139 and 142. Within each, 0 is
        // the default button, 1 the selected button and 2 the selected label.
        const int extended = firstExtendedShortcut + 3 * int(k);
        const bool own = extendedVariant();
        pairs.push_back({at(labelShortcut), at(normalLabel)});
        // Without the variant the selected label shares the normal label's shortcut entry: the
        // first dialog gives 40 on 39, and with the variant 138 on 39.
        pairs.push_back({own ? extended + 2 : at(labelShortcut), at(selectedLabel)});
        pairs.push_back({at(buttonShortcut), at(normalButton)});
        pairs.push_back({own ? extended : at(buttonShortcut), at(defaultButton)});
        pairs.push_back({own ? extended + 1 : at(buttonShortcut), at(selectedButton)});
        // One shortcut entry serves both cluster states, so it appears in two pairs and has to
        // suit both backgrounds.
        pairs.push_back({at(clusterShortcut), at(clusterNormal)});
        pairs.push_back({at(clusterShortcut), at(clusterSelected)});
    }
    return pairs;
}

std::vector<TControlArea> controlAreas() {
    std::vector<TControlArea> areas;
    for (size_t k = 0; k < dialogBases.size(); ++k) {
        const int base = dialogBases[k];
        const auto at = [base](int colour) { return entryOf(base, colour); };
        const int extended = firstExtendedShortcut + 3 * int(k);
        std::vector<int> button = {at(defaultButton), at(selectedButton), at(disabledButton),
                                   at(buttonShortcut)};
        // Only the two button shortcuts join in; the third extra entry belongs to the selected
        // label, which is no part of a button.
        if (extendedVariant()) button.insert(button.end(), {extended, extended + 1});
        // Each of the four kinds of control sits on the active frame's entry, which is 33 in the
        // first dialog.
        areas.push_back({at(normalButton), button, at(frameActive)});
        areas.push_back({at(clusterNormal),
                         {at(clusterSelected), at(clusterShortcut), at(disabledCluster)},
                         at(frameActive)});
        areas.push_back({at(inputNormal), {at(inputSelected), at(inputArrow)}, at(frameActive)});
        areas.push_back({at(listNormal),
                         {at(listFocused), at(listSelected), at(listDivider)},
                         at(frameActive)});
    }
    return areas;
}
