#include "colour/colour_dialog_names.h"
#include "framework/dialogs/coloritem.h"

TEntryNames entryNamesOf(const TColorGroup* groups) {
    TEntryNames names{};
    for (const TColorGroup* group = groups; group; group = group->next)
        for (const TColorItem* item = group->items; item; item = item->next)
            if (item->index >= 1 && item->index <= applicationPaletteLength)
                names[item->index] = std::string(group->name) + " / " + item->name;
    return names;
}
