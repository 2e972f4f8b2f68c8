/*
 * Shows on one row which palette entry a colour dialog is editing. Drawing works the entry and its
 * attribute out from the dialog's live pointers and remembers both, and update compares fresh
 * values with those to redraw only on a difference. The dialog is held by reference, so it must
 * outlive this view.
 */
#include "app/colour_readout.h"
#include "colour/entry_readout.h"
#include "framework/core/drawbuffer.h"
#include "framework/dialogs/colordialog.h"
#include "framework/dialogs/colordisplay.h"
#include "framework/screen/screen.h"

namespace {
// The readout's own colours, the inspector's line's: black on light grey, reverse on a
// monochrome adapter.
constexpr uchar readoutAttribute = 0x70;
} // namespace

TColourReadout::TColourReadout(const TRect& bounds, const TColorDialog& dialog,
                               const TEntryNames& names, short palette)
    : TView(bounds), dialog(dialog), names(names), palette(palette) {}

int TColourReadout::editedEntry() const {
    if (!dialog.display || !dialog.display->color || !dialog.pal) return 0;
    // The display points into the palette's own bytes, so the distance is the entry: data + 5
    // gives 5.
    const ptrdiff_t entry = dialog.display->color - dialog.pal->data;
    return entry >= 1 && entry <= dialog.pal->length() ? int(entry) : 0;
}

uchar TColourReadout::editedAttribute() const {
    return editedEntry() ? *dialog.display->color : 0;
}

void TColourReadout::draw() {
    TDrawBuffer b;
    b.moveChar(0, ' ', readoutAttribute, size.x);
    shownEntry = editedEntry();
    shownAttr = editedAttribute();
    if (shownEntry)
        b.moveStr(1,
                  entryReadout(palette, shownEntry, uchar(shownAttr),
                               adapterOfMode(TScreen::screenMode), names, size.x - 2)
                      .c_str(),
                  readoutAttribute);
    writeLine(0, 0, size.x, 1, b);
}

void TColourReadout::update() {
    // Before the first drawing the remembered values are -1, which neither function returns.
    if (editedEntry() != shownEntry || editedAttribute() != shownAttr) drawView();
}
