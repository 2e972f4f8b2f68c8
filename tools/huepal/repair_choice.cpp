#include "tools/huepal/repair_choice.h"
#include "colour/colour_names.h"
#include "tools/huepal/perceptual_distance.h"
#include "tools/huepal/screen_runs.h"

namespace {

// A change of underline or reverse weighs more than any change of colour.
constexpr double effectChangeWeight = 1e6;

// How far the look of to lies from the look of from, for a user of normal vision.
double lookDistance(uchar from, uchar to, TAdapter adapter, const TRgbColours& terminal) {
    const TSeen was = seen(from, adapter, Vision::normal, terminal);
    const TSeen is = seen(to, adapter, Vision::normal, terminal);
    // Of the colours a grey adapter shows alike, the grey itself is the one to write.
    return deltaE(was.fg, is.fg) + deltaE(was.bg, is.bg) +
           (was.effects != is.effects ? effectChangeWeight : 0) +
           (adapter == TAdapter::bw && greyAttribute(to) != to ? 0.5 : 0);
}

// The foregrounds a repair may take: on a monochrome adapter the ones that differ in their
// look (normal, bold, underline, bold underline, and black for reverse), else all 16.
std::vector<int> candidateForegrounds(TAdapter adapter) {
    if (adapter == TAdapter::mono) return {7, 15, 1, 9, 0};
    std::vector<int> all;
    for (int c = 0; c < 16; ++c)
        all.push_back(c);
    return all;
}

std::vector<int> candidateBackgrounds(TAdapter adapter) {
    if (adapter == TAdapter::mono) return {0, 7};
    return candidateForegrounds(adapter);
}

struct TNearest {
    std::optional<TContrast> contrast;
    double distance = 0;

    void offer(const TContrast& candidate, double candidateDistance) {
        if (contrast && candidateDistance >= distance) return;
        contrast = candidate;
        distance = candidateDistance;
    }
};

// How readable attr is in the terminal palette and to the vision that read it worst.
TContrast worstOfAll(uchar attr, TAdapter adapter, const std::vector<Vision>& visions,
                     const std::vector<TRgbColours>& terminals) {
    std::optional<TContrast> worst;
    for (const TRgbColours& terminal : terminals) {
        const TContrast contrast = worstContrastOf(attr, adapter, visions, terminal);
        if (!worst || (contrast.invisible && !worst->invisible) ||
            (contrast.invisible == worst->invisible && contrast.ratio < worst->ratio))
            worst = contrast;
    }
    return worst.value_or(worstContrastOf(attr, adapter, visions));
}

void offerForegrounds(TNearest& nearest, int bg, uchar attr, TAdapter adapter, double ratio,
                      const std::vector<Vision>& visions, const std::vector<TRgbColours>& terminals,
                      const std::function<bool(uchar)>& accept = {}) {
    for (int fg : candidateForegrounds(adapter)) {
        const uchar candidate = attribute(fg, bg);
        if (candidate == attr || (accept && !accept(candidate))) continue;
        const TContrast contrast = worstOfAll(candidate, adapter, visions, terminals);
        if (contrast.invisible || contrast.ratio < ratio) continue;
        nearest.offer(contrast, lookDistance(attr, candidate, adapter, terminals.front()));
    }
}

} // namespace

std::optional<TContrast> foregroundOn(int bg, uchar attr, TAdapter adapter, double ratio,
                                      const std::vector<Vision>& visions,
                                      const std::vector<TRgbColours>& terminals,
                                      const std::function<bool(uchar)>& accept) {
    TNearest nearest;
    offerForegrounds(nearest, bg, attr, adapter, ratio, visions, terminals, accept);
    return nearest.contrast;
}

TRepair repairFor(uchar attr, TAdapter adapter, double ratio, const std::vector<Vision>& visions,
                  const std::vector<TRgbColours>& terminals) {
    if (auto kept = foregroundOn(backgroundOf(attr), attr, adapter, ratio, visions, terminals))
        return {*kept, true, false};
    TNearest nearest;
    for (int bg : candidateBackgrounds(adapter))
        if (bg != backgroundOf(attr))
            offerForegrounds(nearest, bg, attr, adapter, ratio, visions, terminals);
    if (nearest.contrast) return {*nearest.contrast, true, true};
    return {worstContrastOf(attr, adapter, visions, terminals.front()), false, false};
}
