// Colour editing: the framework's colour dialog, read fresh from the resource
// file, edits a copy of the palette in effect; accepted, the copy replaces it
// and the screen is drawn again.
#include "app/globals.h"
#include "app/palette_demo_app.h"
#include "framework/dialogs/colordialog.h"
#include "framework/program/desktop.h"
#include "framework/screen/screen.h"
#include "framework/streams/resourcefile.h"

void TPaletteDemoApp::editColors() {
    auto* dialog = resourceFile ? resourceFile->get<TColorDialog>("ColorDlg") : nullptr;
    dialog = static_cast<TColorDialog*>(validView(dialog));
    if (dialog == nullptr) return;
    TPalette& inEffect = getPalette();
    dialog->setData(&inEffect);
    if (deskTop->execView(dialog) != cmCancel && dialog->pal != nullptr) {
        // Assigned in place: the same palette object keeps serving getPalette.
        inEffect = *dialog->pal;
        setScreenMode(TScreen::screenMode);
    }
    TObject::destroy(dialog);
}
