#include "framework/controls/ctrl_to_arrow.h"
#include "framework/events/keys.h"
#include <utility>

namespace {
constexpr std::pair<ushort, ushort> arrowOf[] = {
    {kbCtrlS, kbLeft}, {kbCtrlD, kbRight}, {kbCtrlE, kbUp},   {kbCtrlX, kbDown},
    {kbCtrlA, kbHome}, {kbCtrlF, kbEnd},   {kbCtrlR, kbPgUp}, {kbCtrlC, kbPgDn},
    {kbCtrlG, kbDel},  {kbCtrlH, kbBack},  {kbCtrlV, kbIns},
};
} // namespace

ushort ctrlToArrow(ushort keyCode) {
    // Only the bare control character: the scan code of Backspace or Enter must not match.
    if (keyCode > 0xFF) return keyCode;
    for (auto [ctrl, arrow] : arrowOf)
        if (keyCode == ctrl) return arrow;
    return keyCode;
}
