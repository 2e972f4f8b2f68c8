#pragma once
#include "framework/dialogs/searchrec.h"
#include "framework/views/view.h"

// The two lines at the foot of the file dialog: the directory and pattern listed, then the
// name, size (or "Directory") and modification time of the entry focused in the file list.
//
// Palette (1 entry, dialog entry 30): the pane.
class TFileInfoPane : public TView {
public:
    explicit TFileInfoPane(const TRect& bounds);

    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;

    // The entry shown.
    TSearchRec fileBlock;
};
