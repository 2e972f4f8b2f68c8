#pragma once
#include "framework/controls/listviewer.h"

class TCollection;

// The data record of a list box: its list and the focused item.
struct TListBoxRec {
    TCollection* items;
    ushort selection;
};

// A list viewer over a collection of strings (char arrays). newList replaces the list and
// frees the previous one; the list box does not free its last list when it goes, since
// getData hands the pointer out (whoever set it releases it, or calls newList(nullptr)).
class TListBox : public TListViewer {
public:
    TListBox(const TRect& bounds, ushort aNumCols, TScrollBar* aScrollBar);
    explicit TListBox(StreamableInit);

    ushort dataSize() override;
    void getData(void* rec) override;
    void getText(char* dest, short item, short maxLen) override;
    virtual void newList(TCollection* aList);
    void setData(void* rec) override;
    TCollection* list() { return items; }

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

protected:
    TCollection* items = nullptr;
};
