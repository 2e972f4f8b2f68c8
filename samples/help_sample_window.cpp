#include "samples/help_sample_window.h"
#include "framework/views/class_palettes.h"
#include "samples/sample_generator.h"
#include "samples/sample_parts.h"
#include <new>

namespace {
constexpr char cpHelpSampleWindow[] = "\x80\x81\x82\x83\x84\x85\x86\x87";
constexpr char cpHelpSampleInterior[] = "\x06\x07\x08";
constexpr int helpSampleWidth = 34;
constexpr int helpSampleHeight = 7;
} // namespace

THelpSampleWindow::THelpSampleWindow(const TRect& bounds)
    : TWindow(bounds, "Help Window", wnNoNumber) {}

TPalette& THelpSampleWindow::getPalette() const {
    return classPalette(cpHelpSampleWindow);
}

THelpSampleInterior::THelpSampleInterior(const TRect& bounds) : TView(bounds) {}

TPalette& THelpSampleInterior::getPalette() const {
    return classPalette(cpHelpSampleInterior);
}

void THelpSampleInterior::draw() {
    TView::draw();
    const ushort colours = getColor(0x0201);
    TDrawBuffer b;
    b.moveChar(0, ' ', uchar(colours), size.x);
    b.moveCStr(0, "Normal Text    ~Keyword~", colours);
    writeLine(2, 1, 22, 1, b);
    const ushort selected = getColor(3);
    b.moveChar(0, ' ', uchar(selected), 16);
    b.moveCStr(0, "Selected keyword", selected);
    writeLine(2, 3, 16, 1, b);
}

TWindow* makeHelpSampleWindow() {
    // Placed from the generator as it stands and seeded only afterwards: the first one of a
    // run lands where the unseeded generator puts it, the next ones where the last seed does.
    const TRect place = randomSamplePlace(helpSampleWidth, helpSampleHeight);
    auto* window = new (std::nothrow) THelpSampleWindow(place);
    if (!window) return nullptr;
    sampleGenerator().seedFromClock();
    addScrollBarAndInterior<THelpSampleInterior>(*window);
    return window;
}
