#pragma once
#include "colour/colour_dialog_names.h"
#include "framework/views/view.h"
#include <string>

class TColorDialog;

// The status line's row while the colour dialog runs: the entry being edited with its
// colours, byte and contrast (entryReadout), followed as the dialog's selectors move.
class TColourReadout : public TView {
public:
    TColourReadout(const TRect& bounds, const TColorDialog& dialog, const TEntryNames& names,
                   short palette);

    void draw() override;
    // Draws again when the entry being edited or its colours changed since the last drawing.
    void update();

private:
    int editedEntry() const;
    uchar editedAttribute() const;

    const TColorDialog& dialog;
    TEntryNames names;
    short palette;
    int shownEntry = -1;
    int shownAttr = -1;
};
