#pragma once
#include "framework/views/view.h"

// Button flags.
enum : uchar {
    bfNormal = 0x00,
    bfDefault = 0x01,   // pressed by Enter anywhere in the dialog
    bfLeftJust = 0x02,  // title at the left instead of centred
    bfBroadcast = 0x04, // the command goes out as a broadcast to the owner
    bfGrabFocus = 0x08, // kept for the files that set it: a click focuses every button
};

// A push button with a title, a command and a shadow of its own. Space or Enter when focused,
// a click (which focuses it first, so that it is drawn selected while held), or its shortcut letter
// (with Alt from anywhere in the dialog, without Alt when the focused control does not take
// letters) presses it. Disabled while its command is.
//
// Palette (8 entries): 1 normal text, 2 default text, 3 selected text, 4 disabled text,
// 5 normal shortcut, 6 default shortcut, 7 selected shortcut, 8 shadow.
class TButton : public TView {
public:
    TButton(const TRect& bounds, const char* aTitle, ushort aCommand, ushort aFlags);
    explicit TButton(StreamableInit);
    ~TButton() override;

    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(ushort aState, Boolean enable) override;

    // Draws the button, shifted into its shadow while down.
    void drawState(Boolean down);
    // Becomes (or stops being) the button that Enter presses, telling the owner's default
    // button with cmGrabDefault / cmReleaseDefault.
    void makeDefault(Boolean enable);
    // Sends the command (to the owner as a broadcast with bfBroadcast, else as a command).
    virtual void press();

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    const char* title = nullptr;
    ushort command = 0;
    uchar flags = 0;
    Boolean amDefault = False;

private:
    ushort faceColor();
    void drawTitle(TDrawBuffer& b, int faceX, int faceWidth, ushort cButton);
    void drawMarkers(TDrawBuffer& b, int faceX, int faceWidth);
    bool faceContains(TPoint p) const;
    void pressByMouse(TEvent& event);
    bool takesKey(TEvent& event);
    void handleBroadcast(TEvent& event);
};
