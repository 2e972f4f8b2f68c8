#pragma once
#include "tools/huepal/contrast_check.h"
#include <functional>

// The colours that mend an unreadable entry, as check suggests them and fix writes them:
// the background kept and the foreground nearest to the old one (ΔE in CIELAB, as a user of
// normal vision sees them on the adapter) among those that reach ratio under every vision;
// only when no foreground does, the nearest pair of foreground and background that does.
// When nothing reaches it, the colours stay: a suggestion is never worse than what is there.
// terminals: the terminal palettes the colours show in, every one of which the repair must
// read in (the first the one the distance is taken in).
struct TRepair {
    TContrast result;
    bool meetsRatio;
    bool changesBackground;
};

TRepair repairFor(uchar attr, TAdapter adapter, double ratio, const std::vector<Vision>& visions,
                  const std::vector<TRgbColours>& terminals = {vgaRgbColours()});

// The same on a background given: the nearest foreground on bg that reaches ratio, if any,
// of the colours that accept takes (any without it).
std::optional<TContrast> foregroundOn(int bg, uchar attr, TAdapter adapter, double ratio,
                                      const std::vector<Vision>& visions,
                                      const std::vector<TRgbColours>& terminals = {vgaRgbColours()},
                                      const std::function<bool(uchar)>& accept = {});
