#include "colour/colortext.h"
#include "colour/colortext_layout.h"
#include "framework/streams/objstrm.h"
#include "framework/views/class_palettes.h"
#include <algorithm>

namespace {
constexpr char cpColorText[] = "\x06\x91\x92\x93\x94";
} // namespace

const char* const TColorText::name = "TColorText";

// Registered during static initialisation: the About box in the resource file holds one.
TStreamableClass RColorText(TColorText::name, TColorText::build, streamableOffset<TColorText>());

TColorText::TColorText(const TRect& bounds, const char* aText, int aColor)
    : TStaticText(bounds, aText), textColor(short(aColor)) {}

TColorText::TColorText(StreamableInit s) : TStaticText(s) {}

TPalette& TColorText::getPalette() const {
    return classPalette(cpColorText);
}

void TColorText::draw() {
    // A textColor outside 0-4 asks for an index that the palette does not hold: the mapping
    // answers the error attribute.
    const uchar attr = uchar(getColor(ushort(textColor + 1)));
    char s[256];
    getText(s);
    const int width = std::clamp(size.x, 0, maxViewWidth);
    for (int y = 0; const ColorTextLine& line : layoutColorText(s, width, size.y)) {
        TDrawBuffer b;
        b.moveChar(0, ' ', attr, width);
        b.moveBuf(line.indent, s + line.start, attr, int(line.length));
        writeLine(0, y++, width, 1, b);
    }
}

TStreamable* TColorText::build() {
    return new TColorText(streamableInit);
}

void TColorText::write(opstream& os) {
    TStaticText::write(os);
    os.writeWord(ushort(textColor));
}

void* TColorText::read(ipstream& is) {
    TStaticText::read(is);
    textColor = short(is.readWord());
    return this;
}
