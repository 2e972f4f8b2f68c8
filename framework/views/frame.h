#pragma once
#include "framework/views/view.h"

// The border of a window: single line while the window is passive, double while active, with
// the title centred on the top row, the close icon at the left, the zoom icon and the window
// number at the right, and the resize corner at the lower right. Its mouse clicks move,
// resize, close and zoom the window. Always the first subview inserted into its TWindow.
//
// Palette (5 entries, window entries 1-3): 1 passive frame, 2 passive title, 3 active frame,
// 4 active title, 5 icons.
class TFrame : public TView {
public:
    explicit TFrame(const TRect& bounds);
    explicit TFrame(StreamableInit);

    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(ushort aState, Boolean enable) override;

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    static constexpr const char* closeIcon = "[~\xFE~]";
    static constexpr const char* zoomIcon = "[~\x18~]";
    static constexpr const char* unZoomIcon = "[~\x12~]";
    static constexpr const char* dragIcon = "~\xC4\xD9~";

private:
    void drawTopRow(TDrawBuffer& b, ushort cFrame, ushort cTitle, bool doubled);
    bool trackIcon(TEvent& event, int iconX);
    void dragWindow(TEvent& event, uchar mode);
};
