#pragma once
#include "framework/controls/listviewer.h"

class TColorGroup;

// The colour dialog's list of groups. Focusing a group tells the owner
// (cmNewColorItem, infoPtr the group), so that the item list shows its items;
// each group remembers the item focused in it last (cmSaveColorIndex). Owns the
// chain of groups with their items.
class TColorGroupList : public TListViewer {
public:
    TColorGroupList(const TRect& bounds, TScrollBar* aScrollBar, TColorGroup* aGroups);
    explicit TColorGroupList(StreamableInit);
    ~TColorGroupList() override;

    void focusItem(short item) override;
    void getText(char* dest, short item, short maxLen) override;
    void handleEvent(TEvent& event) override;

    // The item remembered for group groupNum (0 when there is no such group).
    uchar getGroupIndex(uchar groupNum);
    void setGroupIndex(uchar groupNum, uchar itemNum);
    uchar getNumGroups();

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    TColorGroup* groups = nullptr;
};
