// The colour mapping in use, and the framework's own.
#include "framework/core/run_context.h"
#include "framework/views/group.h"

namespace {
// The colour mapping of one application.
struct TMappingInUse {
    TView::TColorMapping mapping = &TView::standardColorMapping;
};
TView::TColorMapping& colorMapping() {
    return TRunContext::current<TMappingInUse>().mapping;
}
} // namespace

// Translates color up the owner chain: every non-empty palette replaces it by its entry at that
// index, so the topmost one gives the screen attribute. Zero, or an index past a palette's end,
// gives errorAttr.
uchar TView::standardColorMapping(const TView& view, uchar color) {
    if (color == 0) return errorAttr;
    for (const TView* cur = &view; cur; cur = cur->owner) {
        const TPalette& p = cur->getPalette();
        if (p.length() == 0) continue;
        if (color > p.length()) return errorAttr;
        color = p[color];
    }
    return color;
}

TView::TColorMapping TView::setColorMapping(TColorMapping mapping) {
    const TColorMapping previous = colorMapping();
    // Null selects the standard mapping, so mapColor always has a function to call.
    colorMapping() = mapping ? mapping : &TView::standardColorMapping;
    return previous;
}

uchar TView::mapColor(uchar color) {
    return colorMapping()(*this, color);
}
