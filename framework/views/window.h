#pragma once
#include "framework/views/group.h"

class TFrame;
class TScrollBar;

// Window flags.
enum : uchar { wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08 };
// Window palettes (TWindow::palette).
enum : short { wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2 };
// A window without a number: none in the frame, no Alt+digit selection.
constexpr short wnNoNumber = 0;

// Holds the function that makes a window's frame; a virtual base of TWindow, so that the most
// derived class chooses the frame. The default makes the standard TFrame.
class TWindowInit {
public:
    TWindowInit();
    explicit TWindowInit(TFrame* (*cFrame)(TRect));

protected:
    TFrame* (*createFrame)(TRect);
};

// A framed group that moves, resizes, zooms and closes, casts a shadow and selects itself in
// front of its siblings. A notch of the wheel over its inside that no view there takes moves
// its frame's scroll bars. Owns its title.
//
// Palette (8 entries): 1 passive frame, 2 active frame, 3 frame icons, 4 scroll bar page,
// 5 scroll bar icons, 6 normal text, 7 selected text, 8 reserved. Colour k maps to application
// entry 7 + k (blue), 15 + k (cyan) or 23 + k (gray).
class TWindow : public TGroup, public virtual TWindowInit {
public:
    TWindow(const TRect& bounds, const char* aTitle, short aNumber);
    explicit TWindow(StreamableInit);
    ~TWindow() override;
    void shutDown() override;

    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(ushort aState, Boolean enable) override;
    void sizeLimits(TPoint& min, TPoint& max) override;
    // A window keeps the bounds its user chose whatever its owner's size: the owner's edge
    // cuts it, and one that would be wholly outside is brought in just far enough to show its
    // title bar, until there is room at its own place again.
    void calcBounds(TRect& bounds, TPoint delta) override;

    // Closes the window when valid(cmClose) agrees: it is destroyed.
    virtual void close();
    // The title shown in the frame (maxSize: the room the frame has, a hint).
    virtual const char* getTitle(short maxSize);
    // Toggles between the owner's full size and the bounds saved in zoomRect, grown as the
    // window grows with its owner where the owner changed size while it was zoomed.
    virtual void zoom();
    // Inserts a scroll bar on the right (sbVertical) or bottom edge of the frame;
    // sbHandleKeyboard lets it take keys while the window is selected.
    TScrollBar* standardScrollBar(ushort aOptions);
    // The bar that standardScrollBar(aOptions) put on the frame, while it is there; else null.
    TScrollBar* frameScrollBar(ushort aOptions);
    static TFrame* initFrame(TRect bounds);

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    uchar flags = wfMove | wfGrow | wfClose | wfZoom;
    TRect zoomRect;
    short number = wnNoNumber;
    short palette = wpBlueWindow;
    TFrame* frame = nullptr;
    const char* title = nullptr;

    static constexpr TPoint minWinSize = {16, 6};

private:
    TChosenBounds zoomChoice;     // the bounds of zoomRect as chosen, with the owner's size then
    bool zoomChoiceKnown = false; // zoomed in since made (not read from a stream)
    TRect standardScrollBarBounds(ushort aOptions);
    void wheelOverInside(TEvent& event);
};
