/*
 * Finds the two colours a user sees for an attribute, then their contrast. The attribute passes
 * through the adapter's look, the terminal's RGB table and the vision, in that order.
 */
#include "colour/contrast.h"
#include "colour/cell_look.h"
#include "colour/colour_names.h"
#include "framework/screen/sgr.h"

TSeen seen(uchar attr, TAdapter adapter, Vision vision, const TRgbColours& terminal) {
    const TCellLook look = cellLook(ushort(attr << 8 | 'A'), adapterMode(adapter));
    return {seenAs(vision, terminal[size_t(look.fg)]), seenAs(vision, terminal[size_t(look.bg)]),
            uchar(look.effects & (monoUnderline | monoReverse))};
}

TContrast contrastOf(uchar attr, TAdapter adapter, Vision vision, const TRgbColours& terminal) {
    // Tested before seen, whose result keeps only underline and reverse and so cannot tell hidden
    // text.
    if (adapter == TAdapter::mono && (monoEffects(attr) & monoInvisible))
        return {attr, 1.0, true, vision};
    const TSeen is = seen(attr, adapter, vision, terminal);
    return {attr, rgbContrastRatio(is.fg, is.bg), is.fg == is.bg, vision};
}
