#pragma once
#include "framework/views/view.h"

class TWindow;

// The interior of a sample window: one line of "Normal Text" and "Selected Text" on blanks in
// the window's colour 1, so that the window shows every colour of its group. Its palette is
// the empty one: the window's palette maps its colours.
class TSampleInterior : public TView {
public:
    explicit TSampleInterior(const TRect& bounds);

    void draw() override;
};

// A sample window (title, window palette number 0 blue, 1 cyan, 2 gray), tileable, at a random
// place on the desktop; null when memory is short.
TWindow* makeSampleWindow(const char* title, short paletteNumber);
