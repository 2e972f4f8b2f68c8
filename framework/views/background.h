#pragma once
#include "framework/views/view.h"

// The desktop's backdrop: the whole view filled with one pattern character.
//
// Palette (1 entry, application entry 1): 1 pattern.
class TBackground : public TView {
public:
    TBackground(const TRect& bounds, char aPattern);
    explicit TBackground(StreamableInit);

    void draw() override;
    TPalette& getPalette() const override;

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    char pattern = '\xB0';
};
