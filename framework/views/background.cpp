/*
 * Fills a view with one character: draw builds a single row, and writeLine repeats it over the
 * full height. write and read stream the same data in the same order, the TView record first and
 * then the pattern.
 */
#include "framework/views/background.h"
#include "framework/streams/objstrm.h"
#include "framework/views/class_palettes.h"

namespace {
constexpr char cpBackground[] = "\x01";
} // namespace

TBackground::TBackground(const TRect& bounds, char aPattern) : TView(bounds), pattern(aPattern) {
    // The right and bottom edges follow the owner's, so the fill keeps covering the area when the
    // owner is resized.
    growMode = gfGrowHiX | gfGrowHiY;
}

TPalette& TBackground::getPalette() const {
    return classPalette(cpBackground);
}

void TBackground::draw() {
    TDrawBuffer b;
    b.moveChar(0, pattern, uchar(getColor(1)), size.x);
    writeLine(0, 0, size.x, size.y, b);
}

// The record of TBackground: the TView record, the pattern character.
const char* const TBackground::name = "TBackground";

TStreamable* TBackground::build() {
    return new TBackground(streamableInit);
}

TStreamableClass RBackground(TBackground::name, TBackground::build,
                             streamableOffset<TBackground>());

TBackground::TBackground(StreamableInit s) : TView(s) {}

void TBackground::write(opstream& os) {
    TView::write(os);
    os << pattern;
}

void* TBackground::read(ipstream& is) {
    TView::read(is);
    is >> pattern;
    return this;
}
