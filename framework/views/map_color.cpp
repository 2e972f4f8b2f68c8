// The framework's colour mapping, alone in its translation unit: a program that defines
// TView::mapColor itself replaces this one for every view at link time.
#include "framework/views/group.h"

uchar TView::mapColor(uchar color) {
    if (color == 0) return errorAttr;
    for (const TView* cur = this; cur; cur = cur->owner) {
        const TPalette& p = cur->getPalette();
        if (p.length() == 0) continue;
        if (color > p.length()) return errorAttr;
        color = p[color];
    }
    return color;
}
