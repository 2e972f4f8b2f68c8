#pragma once
#include "framework/dialogs/dialog.h"

class TColorDisplay;
class TColorGroup;
class TColorGroupList;
class TColorSelector;
class TLabel;
class TMonoSelector;
struct TColorIndex;

// The colour dialog: edits a copy of a palette (pal) entry by entry, by the
// groups and items it was built with. The group list picks a group, the item
// list one of its items, that is a palette index; the foreground selector sets
// the entry's low half, the background selector its high half, and the display
// shows the result. While markers are shown (monochrome presentation) the
// monochrome choices take the selectors' place. Nothing but the display shows
// the edited colours until the caller takes pal over.
//
// Its data record is a TPalette: setData copies it into pal, getData copies pal
// back.
class TColorDialog : public TDialog {
public:
    // The standard layout (61 x 18, "Colors"), editing a copy of aPalette (may be
    // null: then setData supplies it) by the chain aGroups, which the dialog
    // takes over.
    TColorDialog(TPalette* aPalette, TColorGroup* aGroups);
    explicit TColorDialog(StreamableInit);
    ~TColorDialog() override;

    ushort dataSize() override;
    void getData(void* rec) override;
    void handleEvent(TEvent& event) override;
    void setData(void* rec) override;
    void shutDown() override;

    // The focused group and the item focused in each group, to carry them to
    // another dialog; indexes is made (or remade for another number of groups) as
    // needed, the caller owns it.
    void getIndexes(TColorIndex*& indexes);
    void setIndexes(TColorIndex*& indexes);

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    uchar groupIndex = 0;
    TColorDisplay* display = nullptr;
    TColorGroupList* groups = nullptr;
    TLabel* forLabel = nullptr;
    TColorSelector* forSel = nullptr;
    TLabel* bakLabel = nullptr;
    TColorSelector* bakSel = nullptr;
    TLabel* monoLabel = nullptr;
    TMonoSelector* monoSel = nullptr;
    // The palette being edited; the dialog owns it. Valid until the dialog is
    // destroyed.
    TPalette* pal = nullptr;

private:
    void showFocusedGroup();
    void presentForMarkers();
};
