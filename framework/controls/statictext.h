#pragma once
#include "framework/core/textutil.h"
#include "framework/views/view.h"

// Text laid out in the view: wrapped at spaces, '\n' breaks a line, and a line that starts
// with the character 3 is centred, as are the lines wrapped from it up to the next '\n'.
// Holds its own copy of the text. Palette: 1 entry, 0x06 (the container's normal text).
class TStaticText : public TView {
public:
    TStaticText(const TRect& bounds, const char* aText);
    explicit TStaticText(StreamableInit);
    ~TStaticText() override;

    void draw() override;
    TPalette& getPalette() const override;
    // Copies at most 255 characters of the text into s (with the terminator).
    virtual void getText(char* s);

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    const char* text = nullptr;
};
