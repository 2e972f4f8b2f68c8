// The sample windows: a plain TWindow in one of the three window palettes, with a scroll bar
// and TSampleInterior, at a random place on the desktop.
#include "samples/sample_window.h"
#include "framework/views/window.h"
#include "samples/sample_generator.h"
#include "samples/sample_parts.h"
#include <new>

namespace {
constexpr int sampleWidth = 34;
constexpr int sampleHeight = 6;
} // namespace

TSampleInterior::TSampleInterior(const TRect& bounds) : TView(bounds) {}

void TSampleInterior::draw() {
    TView::draw();
    const ushort colours = getColor(0x0706);
    TDrawBuffer b;
    b.moveChar(0, ' ', uchar(colours), size.x);
    b.moveCStr(0, "Normal Text    ~Selected Text~", colours);
    writeLine(2, 1, 28, 1, b);
}

TWindow* makeSampleWindow(const char* title, short paletteNumber) {
    // Seeded on every call, so two windows made within one second land on the same spot.
    sampleGenerator().seedFromClock();
    const TRect place = randomSamplePlace(sampleWidth, sampleHeight);
    auto* window = new (std::nothrow) TWindow(place, title, wnNoNumber);
    if (!window) return nullptr;
    window->palette = paletteNumber;
    window->options |= ofTileable;
    addScrollBarAndInterior<TSampleInterior>(*window);
    return window;
}
