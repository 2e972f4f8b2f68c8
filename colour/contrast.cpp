#include "colour/contrast.h"
#include "colour/cell_look.h"
#include "colour/colour_names.h"
#include "framework/screen/sgr.h"

TSeen seen(uchar attr, TAdapter adapter, Vision vision) {
    const TCellLook look = cellLook(ushort(attr << 8 | 'A'), adapterMode(adapter));
    return {seenAs(vision, vgaRgb(look.fg)), seenAs(vision, vgaRgb(look.bg)),
            uchar(look.effects & (monoUnderline | monoReverse))};
}

TContrast contrastOf(uchar attr, TAdapter adapter, Vision vision) {
    if (adapter == TAdapter::mono && (monoEffects(attr) & monoInvisible))
        return {attr, 1.0, true, vision};
    const TSeen is = seen(attr, adapter, vision);
    return {attr, rgbContrastRatio(is.fg, is.bg), is.fg == is.bg, vision};
}
