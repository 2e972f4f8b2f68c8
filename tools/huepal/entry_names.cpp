/*
 * Loads the colour dialog from a resource file just to take its entry names, and destroys it
 * afterwards.
 */
#include "tools/huepal/entry_names.h"
#include "framework/dialogs/colordialog.h"
#include "framework/dialogs/colorgrouplist.h"
#include "framework/streams/resourcefile.h"

bool readEntryNames(TResourceFile& file, TEntryNames& names) {
    auto* dialog = file.get<TColorDialog>("ColorDlg");
    if (!dialog) return false;
    names = entryNamesOf(dialog->groups ? dialog->groups->groups : nullptr);
    TObject::destroy(dialog);
    return true;
}
