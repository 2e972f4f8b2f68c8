/*
 * Resolves a view's colour index to an attribute by passing it through the palettes of the view
 * and its owners in turn. An index above lastDialogColorIndex leaves that walk and is looked up in
 * the topmost palette at once.
 */
#include "colour/map_color.h"
#include "colour/application_palettes.h"
#include "framework/views/group.h"

namespace {
const TView& topmostOwner(const TView& view) {
    const TView* top = &view;
    while (top->owner)
        top = top->owner;
    return *top;
}

// Any index that a palette cannot answer, 0 included, gives the error attribute; nothing
// outside the palette is read.
bool outside(const TPalette& palette, uchar color) {
    return color == 0 || color > palette.length();
}

uchar globalColor(const TView& view, uchar color) {
    const TPalette& top = topmostOwner(view).getPalette();
    return outside(top, color) ? TView::errorAttr : top[color];
}
} // namespace

uchar programColorMapping(const TView& view, uchar color) {
    if (color == 0) return TView::errorAttr;
    for (const TView* cur = &view; cur; cur = cur->owner) {
        const TPalette& palette = cur->getPalette();
        // A view with an empty palette hands the index on unchanged.
        if (palette.length() == 0) continue;
        if (outside(palette, color)) return TView::errorAttr;
        const uchar mapped = palette[color];
        // The topmost palette yields attributes, not indices. Without the owner test, an attribute
        // such as 0x9F (159) would be looked up a second time.
        if (mapped > lastDialogColorIndex && cur->owner) return globalColor(*cur, mapped);
        color = mapped;
    }
    return color;
}
