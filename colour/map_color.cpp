// The program's colour mapping, which replaces the framework's for every view: the program's
// objects are linked before the framework archive, so the archive's definition is never
// pulled in. It keeps the framework's walk up the owner chain and adds the global colours:
// an index above 144 that any palette on the way produces is taken straight from the
// topmost palette (the application's), so that a view in any window or dialog reaches
// entries 145-158 without every window and dialog palette carrying them.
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

uchar TView::mapColor(uchar color) {
    if (color == 0) return errorAttr;
    for (const TView* cur = this; cur; cur = cur->owner) {
        const TPalette& palette = cur->getPalette();
        if (palette.length() == 0) continue;
        if (outside(palette, color)) return errorAttr;
        const uchar mapped = palette[color];
        if (mapped > lastDialogColorIndex && cur->owner) return globalColor(*cur, mapped);
        color = mapped;
    }
    return color;
}
