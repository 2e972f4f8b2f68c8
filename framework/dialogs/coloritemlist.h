#pragma once
#include "framework/controls/listviewer.h"

class TColorGroup;
class TColorItem;

// The colour dialog's list of the items of the focused group: it follows
// cmNewColorItem. Focusing an item tells the owner its place (cmSaveColorIndex)
// and the palette index it edits (cmNewColorIndex). The items belong to the
// group list.
class TColorItemList : public TListViewer {
public:
    TColorItemList(const TRect& bounds, TScrollBar* aScrollBar, TColorItem* aItems);
    explicit TColorItemList(StreamableInit);

    void focusItem(short item) override;
    void getText(char* dest, short item, short maxLen) override;
    void handleEvent(TEvent& event) override;

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    TColorItem* items = nullptr;

private:
    void showGroup(const TColorGroup* group);
};
