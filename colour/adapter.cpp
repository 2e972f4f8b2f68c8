/*
 * Converts adapters to video modes by a table in the enum's order, and modes back by their low
 * byte, reading other modes as colour.
 */
#include "colour/adapter.h"
#include "framework/screen/screen.h"

ushort adapterMode(TAdapter adapter) {
    constexpr ushort modes[] = {smCO80, smBW80, smMono};
    return modes[int(adapter)];
}

TAdapter adapterOfMode(ushort mode) {
    if ((mode & 0xFF) == smMono) return TAdapter::mono;
    if ((mode & 0xFF) == smBW80) return TAdapter::bw;
    return TAdapter::color;
}
