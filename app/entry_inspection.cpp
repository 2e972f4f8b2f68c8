// F8: the inspector. The screen as it stands is traced for the palette entry of each cell and
// shown again under the inspector; a chosen entry opens the colour dialog on it.
#include "app/demo_state.h"
#include "app/entry_inspector.h"
#include "app/palette_demo_app.h"
#include "framework/dialogs/colordialog.h"
#include "framework/dialogs/colorgrouplist.h"
#include "framework/streams/resourcefile.h"

namespace {

// The names of the resource file's colour dialog (none without one).
TEntryNames colourDialogNames() {
    auto* dialog = resourceFile ? resourceFile->get<TColorDialog>("ColorDlg") : nullptr;
    if (!dialog) return {};
    TEntryNames names = entryNamesOf(dialog->groups ? dialog->groups->groups : nullptr);
    TObject::destroy(dialog);
    return names;
}

} // namespace

void TPaletteDemoApp::inspectEntries() {
    const TEntryNames offered = colourDialogNames();
    TPaletteEntries entries = tracePaletteEntries(*this);
    auto* inspector = new TEntryInspector(getExtent(), screen().cells(), std::move(entries),
                                          offered, reportedEntryNames(offered), appPalette);
    inspecting = true;
    const bool chosen = execView(inspector) == cmOK;
    inspecting = false;
    const int entry = inspector->markedEntry();
    TObject::destroy(inspector);
    // Within the colour dialog the entry is one of its own lists' away: no second dialog.
    if (chosen && !readout) editColors(entry);
}
