#pragma once
#include "framework/controls/statictext.h"

// Static text in one of five colours: textColor 0 the container's normal text, 1 information,
// 2 notification, 3 warning, 4 error (application entries 145-148, the global notice colours,
// reached from any window or dialog). Laid out as TStaticText lays out its text.
//
// Palette (5 entries, cpColorText): 06 91 92 93 94; textColor k draws with entry k + 1, and a
// textColor outside 0-4 draws in the error attribute.
class TColorText : public TStaticText {
public:
    TColorText(const TRect& bounds, const char* aText, int aColor);
    explicit TColorText(StreamableInit);

    void draw() override;
    TPalette& getPalette() const override;

    // Stream record: the TStaticText record, then textColor as a 16-bit word.
    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    short textColor = 0;
};
