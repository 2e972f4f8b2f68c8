#pragma once
#include "framework/streams/stringcollection.h"
#include "framework/views/view.h"
#include <cstdint>

class TSItem;

// A group of items with a marker each, laid out down columns as wide as their longest text
// plus 6. Arrows move the selected item (skipping disabled ones), Space presses it, an
// item's shortcut letter presses it with Alt from anywhere in the dialog and without Alt
// when the cluster is focused or the focused control leaves letters alone; a click presses
// the item released on. Items whose bit of enableMask is clear are disabled; with no item
// enabled the cluster cannot be selected. The data record is value (a 16-bit word).
//
// Palette (standard 4 entries, dialog entries 16-18): 1 normal text, 2 selected text,
// 3 normal shortcut, 4 selected shortcut; a 5th entry, where a palette has it, colours
// disabled items (text and shortcut), which are otherwise drawn as normal ones.
class TCluster : public TView {
public:
    TCluster(const TRect& bounds, TSItem* aStrings);
    explicit TCluster(StreamableInit);
    ~TCluster() override;

    ushort dataSize() override;
    // Draws the items with icon (5 cells, '~' for the shortcut colour) and, in its middle
    // cell, marker[multiMark(item)].
    void drawBox(const char* icon, char marker);
    void drawMultiBox(const char* icon, const char* marker);
    void getData(void* rec) override;
    ushort getHelpCtx() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    virtual Boolean mark(int item);
    virtual uchar multiMark(int item);
    virtual void press(int item);
    virtual void movedTo(int item);
    void setData(void* rec) override;
    void setState(ushort aState, Boolean enable) override;
    // Enables or disables the items whose bits are set in aMask.
    virtual void setButtonState(std::uint32_t aMask, Boolean enable);
    Boolean buttonState(int item);

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    ushort value = 0;
    short sel = 0;
    std::uint32_t enableMask = 0xFFFFFFFF;
    TStringCollection* strings = nullptr;

protected:
    int itemCount() const;
    const char* itemText(int item) const;

private:
    int column(int item);
    int row(int item) const { return item % size.y; }
    int findSel(TPoint p);
    void moveSel(int steps, int s);
    void itemColors(ushort& normal, ushort& selected, ushort& disabled);
    void handleMouse(TEvent& event);
    bool handleKey(TEvent& event);
    bool pressByLetter(TEvent& event);
    int stepVertically(int s, int delta);
    int stepRight(int s);
    int stepLeft(int s);
};
