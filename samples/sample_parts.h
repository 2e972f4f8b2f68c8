#pragma once
#include "framework/core/rect.h"
#include "framework/views/window.h"
#include <new>

// The parts that the sample window and the help-window sample share.

// A width x height rectangle at a random place of the desktop, from two draws of the
// application's sample generator as it stands (first the row offset 0-9, then the column
// offset 0-29): the caller decides when the generator is seeded.
TRect randomSamplePlace(int width, int height);

// Completes a sample: the standard vertical scroll bar, then an Interior on the window's
// inside, following the window's lower-right corner. Without memory for the interior the
// window stays without one.
template <class Interior> void addScrollBarAndInterior(TWindow& window) {
    window.standardScrollBar(sbVertical);
    TRect inside = window.getExtent();
    inside.grow(-1, -1);
    if (auto* interior = new (std::nothrow) Interior(inside)) {
        interior->growMode = gfGrowHiX | gfGrowHiY;
        window.insert(interior);
    }
}
