// Colour editing: the framework's colour dialog, read fresh from the resource
// file, edits a copy of the palette in effect, with the entry being edited read out
// on the status line's row; accepted, the copy replaces it and the screen is drawn
// again.
#include "app/colour_readout.h"
#include "app/demo_state.h"
#include "app/palette_demo_app.h"
#include "framework/dialogs/colordialog.h"
#include "framework/dialogs/colorgrouplist.h"
#include "framework/dialogs/coloritem.h"
#include "framework/program/desktop.h"
#include "framework/screen/screen.h"
#include "framework/streams/resourcefile.h"

namespace {

// Makes the dialog open on the group and item that edit entry, when it has one.
void openOn(TColorDialog& dialog, int entry) {
    if (!dialog.groups || entry == 0) return;
    uchar g = 0;
    for (const TColorGroup* group = dialog.groups->groups; group; group = group->next, ++g) {
        uchar i = 0;
        for (const TColorItem* item = group->items; item; item = item->next, ++i)
            if (item->index == entry) {
                dialog.groups->setGroupIndex(g, i);
                dialog.groupIndex = g;
                return;
            }
    }
}

} // namespace

void TPaletteDemoApp::editColors(int entry) {
    auto* dialog = resourceFile ? resourceFile->get<TColorDialog>("ColorDlg") : nullptr;
    dialog = static_cast<TColorDialog*>(validView(dialog));
    if (dialog == nullptr) return;
    openOn(*dialog, entry);
    TPalette& inEffect = getPalette();
    dialog->setData(&inEffect);
    TRect row = getExtent();
    row.a.y = row.b.y - 1;
    readout = new TColourReadout(
        row, *dialog,
        reportedEntryNames(entryNamesOf(dialog->groups ? dialog->groups->groups : nullptr)),
        appPalette);
    insert(readout);
    const ushort ended = deskTop->execView(dialog);
    destroy(readout);
    readout = nullptr;
    if (ended != cmCancel && dialog->pal != nullptr) {
        // Assigned in place: the same palette object keeps serving getPalette.
        inEffect = *dialog->pal;
        setScreenMode(TScreen::screenMode);
    }
    TObject::destroy(dialog);
}
