/*
 * Reads the colour dialog from a resource file and walks its groups and their items, two linked
 * lists, to give each palette index a readable name.
 */
#include "tools/huepal/entry_names.h"
#include "framework/dialogs/colordialog.h"
#include "framework/dialogs/colorgrouplist.h"
#include "framework/dialogs/coloritem.h"
#include "framework/streams/resourcefile.h"

bool readEntryNames(TResourceFile& file, TEntryNames& names) {
    auto* dialog = file.get<TColorDialog>("ColorDlg");
    if (!dialog) return false;
    // Clearing comes after the test, so a failed read leaves the caller's names as they were.
    names = {};
    const TColorGroup* groups = dialog->groups ? dialog->groups->groups : nullptr;
    for (const TColorGroup* group = groups; group; group = group->next)
        for (const TColorItem* item = group->items; item; item = item->next)
            if (item->index >= 1 && item->index <= applicationPaletteLength)
                names[item->index] = std::string(group->name) + " / " + item->name;
    // The names are copies in strings by now, so they outlast the dialog.
    TObject::destroy(dialog);
    return true;
}
