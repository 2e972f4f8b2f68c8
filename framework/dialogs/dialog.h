#pragma once
#include "framework/views/window.h"

// Dialog palettes (TDialog::palette).
enum : short { dpBlueDialog = 0, dpCyanDialog = 1, dpGrayDialog = 2 };

// A window of controls that moves and closes but does not grow or zoom. Esc gives cmCancel,
// Enter presses the default button (cmDefault broadcast); cmOK, cmCancel, cmYes and cmNo end
// it when it runs modally.
//
// Palette (32 entries): application entries 32-63 (gray), 64-95 (blue), 96-127 (cyan); any
// other palette number uses the gray one.
class TDialog : public TWindow {
public:
    TDialog(const TRect& bounds, const char* aTitle);
    explicit TDialog(StreamableInit);

    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    // cmCancel is always valid; anything else asks the controls.
    Boolean valid(ushort command) override;

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;
};
