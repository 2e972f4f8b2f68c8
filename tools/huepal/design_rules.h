#pragma once
#include "tools/huepal/contrast_check.h"
#include <vector>

// What a designer trips on beside contrast: a shortcut letter on another background than the
// text of its control, and a control whose background, meant to stand apart from the area it
// sits on, looks too close to it (ΔE in CIELAB) under a vision asked for.

enum class TDesignRule { shortcut, merge };

struct TDesignFinding {
    TDesignRule rule = TDesignRule::shortcut;
    short palette = 0;
    int index = 0; // the shortcut's entry, or the control's
    int other = 0; // the control it sits in, or the area it merges with
    TAdapter adapter = TAdapter::color;
    uchar attr = 0, otherAttr = 0;
    Vision vision = Vision::normal; // merge: the vision under which it merges
    double distance = 0;            // merge: ΔE of the two backgrounds
    // The mend: each entry with its new byte (the first is index); empty when nothing mends
    // it, with the reason in why.
    std::vector<std::pair<int, uchar>> mend;
    std::string why;
    std::string terminalPalette; // as TUnreadableEntry's
};

// The findings of both rules in palette only (or all four), under settings.
std::vector<TDesignFinding> findDesignFaults(const TConfiguration& configuration,
                                             std::optional<short> palette,
                                             const TCheckSettings& settings);

// "AllColor 40 Gray Dialog Box / Label shortcut key: shortcut on another background, ...".
std::string describeDesign(const TDesignFinding& finding, const TEntryNames& names,
                           const TCheckSettings& settings);
std::string designAsJson(const TDesignFinding& finding, const TEntryNames& names,
                         const TCheckSettings& settings);
