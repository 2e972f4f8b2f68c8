/*
 * Works out how a screen cell looks in a given video mode: its colours, its effects and the text
 * to show. The low byte of a cell is the character and the high byte the attribute. Monochrome
 * modes read the attribute as effects, the black-and-white mode turns it to grey first, and other
 * modes use it as it is.
 */
#include "colour/cell_look.h"
#include "colour/colour_names.h"
#include "framework/core/cp437.h"
#include "framework/screen/screen.h"
#include "framework/screen/sgr.h"

namespace {

bool monochromeMode(ushort mode) {
    return (mode & 0xFF) == smMono;
}

bool blankGlyph(ushort cell) {
    const uchar c = uchar(cell & 0xFF);
    return c == 0x00 || c == 0x20 || c == 0xFF;
}

// On a monochrome adapter: a hidden cell is a blank in the normal look, and bold does not
// show on a blank, where reverse and underline do.
TCellLook monochromeLook(ushort cell) {
    TCellLook look;
    look.mono = true;
    const uchar fx = monoEffects(cellAttribute(cell));
    // Leaves the default colours; shownText turns the character into a space to match.
    if (fx & monoInvisible) return look;
    look.effects = fx & (monoBold | monoUnderline | monoReverse);
    if (blankGlyph(cell)) look.effects &= ~monoBold;
    // Bold raises the shade from 7 to 15, and reverse moves it to the background: a bold, reversed
    // letter gets 0 on 15, a blank 0 on 7.
    const int shown = (look.effects & monoBold) ? 15 : 7;
    if (look.effects & monoReverse) {
        look.fg = 0;
        look.bg = shown;
    } else {
        look.fg = shown;
    }
    return look;
}

} // namespace

uchar cellAttribute(ushort cell) {
    return uchar(cell >> 8);
}

std::string_view cellText(ushort cell) {
    return cp437Utf8[cell & 0xFF];
}

TCellLook cellLook(ushort cell, ushort mode) {
    if (monochromeMode(mode)) return monochromeLook(cell);
    uchar attr = cellAttribute(cell);
    if ((mode & 0xFF) == smBW80) attr = greyAttribute(attr);
    return {foregroundOf(attr), backgroundOf(attr), false, 0};
}

std::string_view shownText(ushort cell, ushort mode) {
    if (monochromeMode(mode) && (monoEffects(cellAttribute(cell)) & monoInvisible)) return " ";
    return cellText(cell);
}
