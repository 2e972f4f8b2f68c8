/*
 * Composes a one-line description of a palette entry and fits it to a width. The colours and
 * contrast form the tail, which is kept whole as long as possible, while the entry's wording in
 * front of it is shortened first.
 */
#include "colour/entry_readout.h"
#include "colour/colour_words.h"
#include "colour/contrast.h"
#include "colour/palette_names.h"

namespace {

constexpr Vision deficiencies[] = {Vision::protanopia, Vision::deuteranopia, Vision::tritanopia,
                                   Vision::achromatopsia};

// ": White on Cyan (3F), 1.74:1, worst 1.52 tritanopia"
std::string coloursAndContrast(uchar attr, TAdapter adapter) {
    // The strict comparison below keeps the earlier vision on a tie, so four equal ratios name
    // protanopia.
    Vision worst = deficiencies[0];
    double lowest = contrastOf(attr, adapter, worst).ratio;
    for (Vision vision : deficiencies) {
        const double ratio = contrastOf(attr, adapter, vision).ratio;
        if (ratio < lowest) {
            lowest = ratio;
            worst = vision;
        }
    }
    const std::string shown = ": " + describeShown(attr, adapter) + ", " +
                              ratioText(contrastOf(attr, adapter, Vision::normal).ratio) + ":1";
    // A monochrome screen shows no colour that a vision could change.
    if (adapter == TAdapter::mono) return shown;
    return shown + ", worst " + ratioText(lowest) + " " + std::string(visionName(worst));
}

} // namespace

std::string entryReadout(short palette, int entry, uchar attr, TAdapter adapter,
                         const TEntryNames& names, int width) {
    const std::string tail = coloursAndContrast(attr, adapter);
    const std::string full = describeEntry(palette, entry, names);
    if (int(full.size() + tail.size()) <= width) return full + tail;
    // Relies on describeEntry starting with the palette's name and one space: "AllColor 77 Blue"
    // becomes "77 Blue".
    std::string head = full.substr(paletteNames[size_t(palette)].size() + 1);
    const int room = width - int(tail.size());
    // The "~" takes one column: with width 60 and a tail of 40, a longer head keeps 19 characters.
    if (int(head.size()) > room) head = head.substr(0, size_t(std::max(room - 1, 0))) + "~";
    // Matters when the tail alone fills the width: the head is then just "~" and the tail loses
    // its end.
    return (head + tail).substr(0, size_t(std::max(width, 0)));
}
