#pragma once
#include "framework/controls/editor.h"

// An editor for dialogs. Its data record is the text's length (16 bits) followed by bufSize
// bytes of text, zero-filled after its end. Tab is left to the dialog, so it moves the focus.
//
// Palette (2 entries, dialog entries 26-27): 1 normal text ("Normal list item"), 2 selected
// text ("Focused list item").
class TMemo : public TEditor {
public:
    TMemo(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
          TIndicator* aIndicator, ushort aBufSize);
    explicit TMemo(StreamableInit);

    ushort dataSize() override;
    void getData(void* rec) override;
    // Takes at most bufSize bytes of the record's text.
    void setData(void* rec) override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;
};
