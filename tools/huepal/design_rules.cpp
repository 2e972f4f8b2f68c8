/*
 * Checks palettes for two design faults, a shortcut letter whose background differs from its
 * control's and a control whose background is too close to that of the area around it, and works
 * out replacement bytes. findDesignFaults picks the adapter for a palette and lets both checks
 * append to one list. The checks only read the palette, so a mend is a proposal that is not
 * written back. Candidate colours come from foregroundOn, narrowed by predicates on how the
 * adapter shows them. A finding is turned into text or JSON afterwards, and the text form tells
 * the kind of mend from its first entry.
 */
#include "tools/huepal/design_rules.h"
#include "colour/colour_names.h"
#include "colour/palette_names.h"
#include "tools/huepal/json_text.h"
#include "tools/huepal/perceptual_distance.h"
#include "tools/huepal/repair_choice.h"
#include "tools/huepal/screen_options.h"
#include <map>

namespace {

using TPalette = std::array<uchar, applicationPaletteLength>;

// Entry numbers start at 1 and the array at 0, so entry 1 is palette[0]. An index of 0 would wrap
// round to a huge subscript.
uchar entryOf(const TPalette& palette, int index) {
    return palette[size_t(index - 1)];
}

// A fault is judged on settings.terminal alone, but its mend has to read on each terminal returned
// here.
std::vector<TRgbColours> suggestionTerminalsOf(const TCheckSettings& settings) {
    return settings.suggestionTerminals.empty() ? std::vector<TRgbColours>{settings.terminal}
                                                : settings.suggestionTerminals;
}

// Gives the background as shown, not the background bits of attr: two different background numbers
// can come out equal on an adapter that shows fewer colours.
unsigned seenBackground(uchar attr, TAdapter adapter, Vision vision,
                        const TCheckSettings& settings) {
    return seen(attr, adapter, vision, settings.terminal).bg;
}

// Compares under normal vision only; the other visions enter through the ratio that foregroundOn
// has to meet.
bool sameBackground(uchar a, uchar b, TAdapter adapter, const TCheckSettings& settings) {
    return seenBackground(a, adapter, Vision::normal, settings) ==
           seenBackground(b, adapter, Vision::normal, settings);
}

// The nearest colours on bg for attr that read at the entry's ratio and show bg's background
// as the adapter does (a monochrome adapter shows most backgrounds black), if any.
std::optional<uchar> on(int bg, uchar attr, int index, TAdapter adapter,
                        const TCheckSettings& settings, uchar shownLike) {
    // The ratio is that of the entry being mended, so states of one control can be held to
    // different minimums.
    const auto found =
        foregroundOn(bg, attr, adapter, requiredRatio(index, settings), settings.visions,
                     suggestionTerminalsOf(settings), [&](uchar candidate) {
                         return sameBackground(candidate, shownLike, adapter, settings);
                     });
    if (!found) return std::nullopt;
    return found->attr;
}

// The shortcut's colours on its control's background: a letter that stands out from the
// control's text where one does, else one that at least reads.
std::optional<uchar> shortcutOn(uchar around, uchar attr, int shortcut, TAdapter adapter,
                                const TCheckSettings& settings) {
    const auto text = seen(around, adapter, Vision::normal, settings.terminal);
    const auto found = foregroundOn(
        backgroundOf(around), attr, adapter, requiredRatio(shortcut, settings), settings.visions,
        suggestionTerminalsOf(settings), [&](uchar candidate) {
            const auto look = seen(candidate, adapter, Vision::normal, settings.terminal);
            // Effects count beside the foreground because on a monochrome adapter they may be all
            // that sets the letter apart, as with underlined text beside normal text.
            return look.bg == text.bg && (look.fg != text.fg || look.effects != text.effects);
        });
    if (found) return found->attr;
    // Drops the demand to differ from the text, so the letter may end up looking like its
    // control's text. The result is still empty when no foreground reaches the ratio.
    return on(backgroundOf(around), attr, shortcut, adapter, settings, around);
}

// A state moved onto its shortcut letter's background: a foreground that tells it from the
// letter and from the other states where one does, else one that at least reads.
std::optional<uchar> stateOn(uchar letter, int state, const std::vector<int>& states,
                             const TPalette& palette, TAdapter adapter,
                             const TCheckSettings& settings) {
    const auto fgOf = [&](uchar attr) {
        return seen(attr, adapter, Vision::normal, settings.terminal).fg;
    };
    // Foregrounds the moved state should avoid, as shown. With a yellow letter and other states in
    // white and black, a candidate shown in one of those three is turned down. The state's own
    // foreground is not added, so it can be kept if it reads on the new background.
    std::vector<unsigned> taken = {fgOf(letter)};
    for (int other : states)
        if (other != state) taken.push_back(fgOf(entryOf(palette, other)));
    const uchar attr = entryOf(palette, state);
    const auto found = foregroundOn(
        backgroundOf(letter), attr, adapter, requiredRatio(state, settings), settings.visions,
        suggestionTerminalsOf(settings), [&](uchar candidate) {
            return sameBackground(candidate, letter, adapter, settings) &&
                   std::find(taken.begin(), taken.end(), fgOf(candidate)) == taken.end();
        });
    if (found) return found->attr;
    return on(backgroundOf(letter), attr, state, adapter, settings, letter);
}

// Fills in what both rules share. The vision, distance, mend and why keep their defaults until the
// caller sets them, and findDesignFaults adds the terminal's name at the end.
TDesignFinding findingOf(TDesignRule rule, short k, int index, int other, TAdapter adapter,
                         uchar attr, uchar otherAttr) {
    TDesignFinding finding;
    finding.rule = rule;
    finding.palette = k;
    finding.index = index;
    finding.other = other;
    finding.adapter = adapter;
    finding.attr = attr;
    finding.otherAttr = otherAttr;
    return finding;
}

void findShortcuts(std::vector<TDesignFinding>& found, short k, const TPalette& palette,
                   TAdapter adapter, const TCheckSettings& settings) {
    // Each shortcut entry with the controls it is drawn in.
    std::map<int, std::vector<int>> controlsOf;
    // Grouping by letter lets its controls be weighed together. The map puts the letters in
    // ascending entry order, while the controls keep the order of shortcutPairs, which decides the
    // one an unmatched letter moves to.
    for (const TShortcutPair& pair : shortcutPairs())
        controlsOf[pair.shortcut].push_back(pair.control);
    // Where the letter matches none of its controls, it moves onto the first one's
    // background. Where one entry serves states of different backgrounds (huedemo draws the
    // selected label's and button's letter with the normal one's entry; huedemox has entries
    // of its own), the letter cannot match them all: the state that differs moves onto the
    // letter's background instead.
    for (const auto& [shortcut, controls] : controlsOf) {
        if (!meantToShowNothing(shortcut).empty()) continue;
        const uchar attr = entryOf(palette, shortcut);
        // Decides which side moves. With a letter on blue and controls on blue, green and red, the
        // letter stays, and the green and the red control each get a finding that moves them to
        // blue. With controls on green and red only, the letter moves to green and there is one
        // finding.
        const bool matchesOne = std::any_of(controls.begin(), controls.end(), [&](int control) {
            return sameBackground(attr, entryOf(palette, control), adapter, settings);
        });
        for (int control : controls) {
            const uchar around = entryOf(palette, control);
            if (sameBackground(attr, around, adapter, settings)) continue;
            TDesignFinding finding =
                findingOf(TDesignRule::shortcut, k, shortcut, control, adapter, attr, around);
            if (!matchesOne) {
                if (auto mended = shortcutOn(around, attr, shortcut, adapter, settings))
                    finding.mend = {{shortcut, *mended}};
                else
                    finding.why = "no foreground on the control's background reaches the ratio";
            } else if (auto mended = stateOn(attr, control, controls, palette, adapter, settings)) {
                // The mend names the control here and not finding.index; mendText relies on that
                // difference.
                finding.mend = {{control, *mended}};
            } else {
                finding.why = "no foreground on the letter's background reaches the ratio";
            }
            found.push_back(finding);
            if (!matchesOne) break; // the letter's move settles its other controls
        }
    }
}

// The states of area that share its control's background move with it to bg.
std::optional<std::vector<std::pair<int, uchar>>> moved(const TControlArea& area, int bg,
                                                        const TPalette& palette, TAdapter adapter,
                                                        const TCheckSettings& settings,
                                                        double& cost) {
    const uchar control = entryOf(palette, area.control);
    std::vector<std::pair<int, uchar>> mend;
    // The background's shift counts in full and each foreground's at a hundredth, so foregrounds
    // mostly settle near ties: a background shift of 20 with foreground shifts of 30 and 10 costs
    // 20 + 0.3 + 0.1 = 20.4.
    cost = deltaE(seenBackground(control, adapter, Vision::normal, settings),
                  seenBackground(attribute(0, bg), adapter, Vision::normal, settings));
    // The control goes first so that its new byte leads the mend, where mendText expects the
    // finding's own entry.
    std::vector<int> entries = {area.control};
    entries.insert(entries.end(), area.states.begin(), area.states.end());
    for (int index : entries) {
        const uchar attr = entryOf(palette, index);
        // A state with a background number of its own keeps its colours, and an entry meant to
        // show nothing has no text to keep readable.
        if (!meantToShowNothing(index).empty() || backgroundOf(attr) != backgroundOf(control))
            continue;
        const auto mended = on(bg, attr, index, adapter, settings, attribute(0, bg));
        // One state without a readable foreground rules out bg altogether, since moving only the
        // rest would split states that share a background. The cost is then only partly summed and
        // must not be used.
        if (!mended) return std::nullopt;
        cost += 0.01 * deltaE(seen(attr, adapter, Vision::normal, settings.terminal).fg,
                              seen(*mended, adapter, Vision::normal, settings.terminal).fg);
        mend.emplace_back(index, *mended);
    }
    return mend;
}

// Tests each vision in settings, not just the one that revealed the merge, so that a mend does not
// cure one vision and merge under another.
bool standsApart(int bg, uchar container, TAdapter adapter, const TCheckSettings& settings) {
    return std::all_of(settings.visions.begin(), settings.visions.end(), [&](Vision vision) {
        return deltaE(seenBackground(attribute(0, bg), adapter, vision, settings),
                      seenBackground(container, adapter, vision, settings)) >=
               settings.mergeDistance;
    });
}

void findMerges(std::vector<TDesignFinding>& found, short k, const TPalette& palette,
                TAdapter adapter, const TCheckSettings& settings) {
    if (adapter == TAdapter::mono) return; // a monochrome screen has no areas of colour
    for (const TControlArea& area : controlAreas()) {
        const uchar control = entryOf(palette, area.control),
                    container = entryOf(palette, area.container);
        // Only backgrounds meant to differ: a control on its dialog's own colour merges by design.
        if (backgroundOf(control) == backgroundOf(container)) continue;
        // Visions are tried in the order of settings and the first that merges makes the finding,
        // so an area yields at most one, however many visions it fails under.
        for (Vision vision : settings.visions) {
            const double distance = deltaE(seenBackground(control, adapter, vision, settings),
                                           seenBackground(container, adapter, vision, settings));
            // A distance equal to the limit counts as apart, in step with standsApart: at the
            // default of 10.0, 9.9 merges and 10.0 does not.
            if (distance >= settings.mergeDistance) continue;
            TDesignFinding finding = findingOf(TDesignRule::merge, k, area.control, area.container,
                                               adapter, control, container);
            finding.vision = vision;
            finding.distance = distance;
            double best = 0;
            for (int bg = 0; bg < 16; ++bg) {
                if (bg == backgroundOf(container) || !standsApart(bg, container, adapter, settings))
                    continue;
                double cost = 0;
                auto mend = moved(area, bg, palette, adapter, settings, cost);
                // An empty mend means that no candidate has been taken yet, so the initial best of
                // 0 is not compared. Later ones must be strictly cheaper: with costs of 24.3, 18.9
                // and 18.9 for backgrounds 1, 3 and 7, background 3 wins.
                if (mend && (finding.mend.empty() || cost < best)) {
                    finding.mend = std::move(*mend);
                    best = cost;
                }
            }
            if (finding.mend.empty())
                finding.why = "no background stands apart with every state of the control readable";
            found.push_back(finding);
            break;
        }
    }
}

// Rounds to one decimal, 12.34 to "12.3". The JSON uses the result unquoted, as a number.
std::string distanceText(double distance) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", distance);
    return text;
}

std::string mendText(const TDesignFinding& finding, const TEntryNames& names) {
    if (finding.mend.empty()) return "; cannot be mended: " + finding.why;
    // The first entry differs from the finding's own when a control's state moves to its letter's
    // background. It has to be named, or the colours would seem to be meant for the letter.
    if (finding.mend[0].first != finding.index)
        return "; try " + names[size_t(finding.mend[0].first)] + " " +
               describeColours(finding.mend[0].second) +
               ", as the letter's entry serves other states on its background";
    std::string text = "; try " + describeColours(finding.mend[0].second);
    // The finding's own entry already opens the line, so only the others are named: three entries
    // read "; try X, with second Y, third Z".
    for (size_t k = 1; k < finding.mend.size(); ++k)
        text += std::string(k == 1 ? ", with " : ", ") + names[size_t(finding.mend[k].first)] +
                " " + describeColours(finding.mend[k].second);
    return text;
}

// Each element carries its own palette and entry, so a reader can apply it without knowing which
// side moves. Without a mend the array is "[]".
std::string jsonMend(const TDesignFinding& finding, const TEntryNames& names) {
    std::string text = "[";
    for (size_t k = 0; k < finding.mend.size(); ++k)
        text += std::string(k ? ", " : "") + "{" +
                jsonEntry(finding.palette, finding.mend[k].first, names) +
                ", \"colours\": " + jsonString(coloursOnly(finding.mend[k].second)) +
                ", \"byte\": " + jsonString(hexByte(finding.mend[k].second)) + "}";
    return text + "]";
}

} // namespace

// The palette number counts from 0, and one out of range gives an empty result, not an error.
// Findings come palette by palette, shortcuts before merges.
std::vector<TDesignFinding> findDesignFaults(const TConfiguration& configuration,
                                             std::optional<short> palette,
                                             const TCheckSettings& settings) {
    std::vector<TDesignFinding> found;
    for (short k = 0; k < applicationPaletteCount; ++k) {
        if (palette && *palette != k) continue;
        const TAdapter adapter = judgingAdapter(k, settings);
        findShortcuts(found, k, configuration.palettes[size_t(k)], adapter, settings);
        findMerges(found, k, configuration.palettes[size_t(k)], adapter, settings);
    }
    for (TDesignFinding& finding : found)
        finding.terminalPalette = settings.terminalName;
    return found;
}

std::string describeDesign(const TDesignFinding& finding, const TEntryNames& names,
                           const TCheckSettings& settings) {
    std::string text = describeEntry(finding.palette, finding.index, names);
    // The terminal goes straight after the palette's name, which has to open the text: in
    // "AllColor 40 ..." it is inserted at offset 8, giving "AllColor [xterm] 40 ...".
    if (!finding.terminalPalette.empty())
        text.insert(paletteNames[size_t(finding.palette)].size(),
                    " [" + finding.terminalPalette + "]");
    text += ": ";
    if (finding.rule == TDesignRule::shortcut) {
        text += "shortcut on another background, " + describeShown(finding.attr, finding.adapter) +
                " in " + names[size_t(finding.other)] + ", " +
                describeShown(finding.otherAttr, finding.adapter);
    } else {
        // The vision is left out only when normal is the single one judged. Among several, normal
        // is named too, so that the reader knows which one failed.
        text += "merges with " + names[size_t(finding.other)] +
                (settings.visions.size() > 1 || finding.vision != Vision::normal
                     ? " under " + std::string(visionName(finding.vision))
                     : std::string()) +
                ", " + describeShown(finding.attr, finding.adapter) + " on " +
                describeShown(finding.otherAttr, finding.adapter) + ", colour difference " +
                distanceText(finding.distance) + " below " + distanceText(settings.mergeDistance);
    }
    return text + mendText(finding, names);
}

std::string designAsJson(const TDesignFinding& finding, const TEntryNames& names,
                         const TCheckSettings& settings) {
    std::string text =
        "{" + jsonEntry(finding.palette, finding.index, names) +
        ", \"adapter\": " + jsonString(adapterName(finding.adapter)) + ", \"terminalPalette\": " +
        jsonString(finding.terminalPalette.empty() ? "vga" : finding.terminalPalette) +
        ", \"colours\": " + jsonString(coloursOnly(finding.attr)) +
        ", \"byte\": " + jsonString(hexByte(finding.attr)) + ", \"reason\": " +
        jsonString(finding.rule == TDesignRule::shortcut ? "shortcut on another background"
                                                         : "merging areas") +
        ", \"other\": {" + jsonEntry(finding.palette, finding.other, names) +
        ", \"colours\": " + jsonString(coloursOnly(finding.otherAttr)) +
        ", \"byte\": " + jsonString(hexByte(finding.otherAttr)) + "}";
    // A shortcut finding is judged under normal vision and measures no distance, so these fields
    // would hold mere defaults there.
    if (finding.rule == TDesignRule::merge)
        text += ", \"vision\": " + jsonString(visionName(finding.vision)) +
                ", \"deltaE\": " + distanceText(finding.distance) +
                ", \"mergeDistance\": " + distanceText(settings.mergeDistance);
    text += ", \"mend\": " + jsonMend(finding, names);
    if (!finding.why.empty()) text += ", \"cannotMend\": " + jsonString(finding.why);
    return text + "}";
}
