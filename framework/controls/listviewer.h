#pragma once
#include "framework/views/view.h"

class TScrollBar;

// A list of items in one or more columns, numbered from 0 to range - 1 down each column and
// then across. One item is focused; a vertical scroll bar follows the focused item and a
// horizontal one shifts the text of every column. Enter-like choice (Space or a double
// click) broadcasts cmListItemSelected to the owner through selectItem. A notch of the wheel
// over it moves a bar as three clicks on its arrow would (without bars, the focus three
// rows). Subclasses give the text of an item (getText) and say which items are selected
// (isSelected).
//
// Palette (5 entries, dialog entries 26-29): 1 text while active, 2 text while inactive,
// 3 focused item, 4 selected item, 5 divider between the columns.
class TListViewer : public TView {
public:
    TListViewer(const TRect& bounds, ushort aNumCols, TScrollBar* aHScrollBar,
                TScrollBar* aVScrollBar);
    explicit TListViewer(StreamableInit);

    void changeBounds(const TRect& bounds) override;
    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(ushort aState, Boolean enable) override;
    void shutDown() override;

    // Makes item the focused one and scrolls it into view (no range check).
    virtual void focusItem(short item);
    // focusItem with item clamped to the range; nothing when the list is empty.
    virtual void focusItemNum(short item);
    // The text of item, at most maxLen characters with the terminator, into dest.
    virtual void getText(char* dest, short item, short maxLen);
    virtual Boolean isSelected(short item);
    // The user chose item: tells the owner (cmListItemSelected, this).
    virtual void selectItem(short item);
    // The number of items; the focus and the vertical scroll bar follow.
    void setRange(short aRange);

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    TScrollBar* hScrollBar = nullptr;
    TScrollBar* vScrollBar = nullptr;
    short numCols = 1;
    short topItem = 0;
    short focused = 0;
    short range = 0;

    static constexpr char separatorChar = '\xB3';

private:
    int colWidth() const { return size.x / numCols + 1; }
    short itemAt(TPoint local) const;
    short itemTowards(const TEvent& event);
    void trackMouse(TEvent& event);
    bool keyTarget(TEvent& event, int& newItem);
    void wheelScroll(const TEvent& event);
    void handleBroadcast(TEvent& event);
    void showScrollBar(TScrollBar* bar);
    bool isPeer(const TScrollBar* bar) const;
};
