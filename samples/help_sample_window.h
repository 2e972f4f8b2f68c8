#pragma once
#include "framework/views/view.h"
#include "framework/views/window.h"

// The help-window sample: a window whose own palette reaches the "Help Window" colours
// (application entries 128-135) by palette mapping alone, without a window palette number.
//
// Palette (8 entries): 80 81 82 83 84 85 86 87.
class THelpSampleWindow : public TWindow {
public:
    explicit THelpSampleWindow(const TRect& bounds);

    TPalette& getPalette() const override;
};

// Normal text, a keyword and a selected keyword, as a help viewer shows them.
//
// Palette (3 entries): 06 07 08, the window's normal text, keyword and selected keyword.
class THelpSampleInterior : public TView {
public:
    explicit THelpSampleInterior(const TRect& bounds);

    void draw() override;
    TPalette& getPalette() const override;
};

// The help-window sample at a random place on the desktop; null when memory is short.
TWindow* makeHelpSampleWindow();
