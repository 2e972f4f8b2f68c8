/*
 * Turns the colour dialog's linked groups and items into a table of names indexed by application
 * palette entry, then completes it for a few entries that the dialog leaves out.
 * reportedEntryNames needs a table already filled in the "Group / Item" form that entryNamesOf
 * builds, because it borrows the group part from a neighbouring entry's name.
 */
#include "colour/colour_dialog_names.h"
#include "framework/dialogs/coloritem.h"
#include <string_view>

namespace {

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

} // namespace

TEntryNames entryNamesOf(const TColorGroup* groups) {
    // Slot 0 stays empty, and an item whose index is outside the palette is passed over. If two
    // items share an index, the later one in the lists wins.
    TEntryNames names{};
    for (const TColorGroup* group = groups; group; group = group->next)
        for (const TColorItem* item = group->items; item; item = item->next)
            if (item->index >= 1 && item->index <= applicationPaletteLength)
                names[item->index] = std::string(group->name) + " / " + item->name;
    return names;
}

TEntryNames reportedEntryNames(TEntryNames names) {
    for (const TUnofferedEntry& entry : unofferedEntries) {
        // A name that the dialog did give is kept.
        if (!names[size_t(entry.index)].empty()) continue;
        const std::string& neighbour = names[size_t(entry.sameGroupAs)];
        const std::string group = neighbour.substr(0, neighbour.find(" / "));
        names[size_t(entry.index)] = group + " / " + std::string(entry.item);
    }
    return names;
}
