/*
 * Chooses a marker's attribute by comparing how each candidate and the marked cell would show on
 * the adapter, not by their bytes.
 */
#include "colour/marker_look.h"
#include "colour/cell_look.h"
#include "framework/screen/sgr.h"

namespace {
TCellLook lookOf(uchar attr, ushort mode) {
    return cellLook(ushort(attr << 8 | 'A'), mode);
}
} // namespace

uchar markerAttribute(uchar attr, ushort mode) {
    const TCellLook was = lookOf(attr, mode);
    if (was.mono) return (was.effects & monoReverse) ? 0x07 : 0x70;
    const uchar swapped = uchar(attr << 4 | attr >> 4);
    for (uchar candidate : {swapped, uchar(0x70), uchar(0x0F)}) {
        const TCellLook look = lookOf(candidate, mode);
        // 0x11 swaps to itself, so its background cannot differ and the next candidate is tried.
        if (look.fg != look.bg && look.bg != was.bg) return candidate;
    }
    return 0x70;
}
