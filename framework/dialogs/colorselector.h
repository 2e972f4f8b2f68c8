#pragma once
#include "framework/views/view.h"

// A grid of colour swatches, four to a row, each three cells wide: the 16
// foreground colours in four rows (csForeground) or the 8 background colours in
// two (csBackground). The chosen colour carries a mark. Arrows (and their
// control keys) move the choice, wrapping at the ends; a click or a drag
// chooses the swatch under the mouse. Every choice is broadcast to the owner
// (cmColorForegroundChanged / cmColorBackgroundChanged, infoByte the colour); a
// cmColorSet broadcast (infoByte an attribute) makes it show that attribute's
// half.
//
// The swatches are drawn in the colours themselves, not through the palette.
class TColorSelector : public TView {
public:
    enum ColorSel { csBackground = 0, csForeground = 1 };

    TColorSelector(const TRect& bounds, ColorSel aSelType);
    explicit TColorSelector(StreamableInit);

    void draw() override;
    void handleEvent(TEvent& event) override;

    // The number of colours offered: 16 or 8.
    int colorCount() const { return selType == csForeground ? 16 : 8; }

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    uchar color = 0;
    ColorSel selType = csForeground;

    static constexpr int columns = 4;
    static constexpr int swatchWidth = 3;
    static constexpr char swatch = '\xDB'; // a full block
    static constexpr char marker = '\x08'; // an inverse bullet

private:
    void colorChanged();
    void chooseColor(int newColor);
    void trackMouse(TEvent& event);
    bool moveByKey(ushort keyCode);
    void takeAttribute(uchar attr);
};
