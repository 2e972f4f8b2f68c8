#pragma once
#include "framework/views/view.h"

// A scroll bar: vertical when one column wide, else horizontal. Arrows step by arrowStep, the
// page area by pageStep, the thumb is dragged; with ofPostProcess (sbHandleKeyboard) it takes
// the arrow and page keys. Every change of value broadcasts cmScrollBarChanged to the owner.
//
// Palette (3 entries, window entries 4-5): 1 page area, 2 arrows, 3 thumb.
class TScrollBar : public TView {
public:
    explicit TScrollBar(const TRect& bounds);
    explicit TScrollBar(StreamableInit);

    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;

    // Tells the owner that the value changed (cmScrollBarChanged).
    virtual void scrollDraw();
    // The change of value for a part (sbUpArrow, sbPageDown ...).
    virtual int scrollStep(int part);
    void setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep);
    void setRange(int aMin, int aMax);
    void setStep(int aPgStep, int aArStep);
    void setValue(int aValue);
    // Draws the thumb at cell pos of the bar.
    void drawPos(int pos);
    // The thumb's cell for the current value.
    int getPos();
    // The bar's length in cells (at least 3).
    int getSize();

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    int value = 0;
    // Up/left arrow, down/right arrow, page area, thumb, page area without a range.
    char chars[5];
    int minVal = 0;
    int maxVal = 0;
    int pageStep = 1;
    int arrowStep = 1;

    static constexpr char vChars[5] = {'\x1E', '\x1F', '\xB1', '\xFE', '\xB2'};
    static constexpr char hChars[5] = {'\x11', '\x10', '\xB1', '\xFE', '\xB2'};

private:
    int partAt(TPoint mouse);
    void trackThumb(TEvent& event);
    bool keyPart(ushort keyCode, int& part, int& newValue);
};
