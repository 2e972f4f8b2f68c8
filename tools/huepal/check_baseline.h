#pragma once
#include "tools/huepal/contrast_check.h"
#include "tools/huepal/design_rules.h"
#include "tools/huepal/line_errors.h"
#include <set>
#include <string>
#include <string_view>
#include <tuple>

// A baseline for huepal check: the findings an earlier check printed, as text or JSON, which
// pass from then on. A finding is its palette, its entry, the entry's byte and the terminal
// palette it fails on ("vga" where the finding names none): the same entry with other colours,
// or on another terminal palette, is a new finding.

struct TFindingKey {
    short palette;
    int index;
    uchar attr;
    std::string terminal = "vga";
    friend auto operator<=>(const TFindingKey&, const TFindingKey&) = default;
};

TFindingKey keyOf(const TUnreadableEntry& entry);
TFindingKey keyOf(const TDesignFinding& finding);

// Reads the findings of text; false with a fault for each line that is no finding. Blank lines
// and lines starting with '#' are passed over.
bool readBaseline(std::string_view text, std::set<TFindingKey>& findings, TLineErrors& errors);
