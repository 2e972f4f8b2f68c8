#pragma once
#include "framework/views/view.h"

// A scroll bar: vertical when one column wide, else horizontal. Arrows step by arrowStep, the
// page area by pageStep, the thumb is dragged; with ofPostProcess (sbHandleKeyboard) it takes
// the arrow and page keys; the wheel over it moves it by three arrow steps. Every change of
// value broadcasts cmScrollBarChanged to the owner.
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
    // Moves the value as three clicks on an arrow would: back for a notch up or left.
    void wheelScroll(const TEvent& event);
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

// Arrow steps, rows or columns that a notch of the wheel scrolls.
constexpr int wheelArrowSteps = 3;

// The way a notch of the wheel (evMouseWheel) points: -1 or 1 on one axis, back for up or
// left. Shift turns an up or down notch sideways.
TPoint wheelDirection(const TEvent& event);

// Which of a view's bars (either may be null, each vertical or horizontal by its shape) a
// notch of the wheel moves: a sideways notch the horizontal bar, any other notch the vertical
// bar, or the horizontal one where there is no vertical bar. Null for none.
TScrollBar* wheelTarget(const TEvent& event, TScrollBar* a, TScrollBar* b);
