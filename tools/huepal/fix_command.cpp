/*
 * Changes a configuration step by step until the checks find nothing they can mend, or a fixed
 * number of rounds is used up, then writes and reports it. runFix reads the options, mend repeats
 * mendRound for the settings of each terminal palette, and the describe and json functions word
 * what TMends has gathered. The configuration is changed in place, so every search sees the mends
 * made before it. What is left in TMends decides the exit code.
 */
#include "colour/colour_names.h"
#include "tools/huepal/check_options.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/contrast_check.h"
#include "tools/huepal/design_rules.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/json_text.h"
#include "tools/huepal/program_resources.h"
#include "tools/huepal/scheme_output.h"
#include "tools/huepal/screen_options.h"
#include "tools/huepal/terminal_palette_option.h"
#include <cstdio>

namespace {

// "AllColor 6 Menus / Selected disabled: DarkGray on Blue (18) -> LightGray on Blue (17),
// contrast 1.78 -> 5.72", as check names the entry and its colours.
std::string describeMend(const TUnreadableEntry& entry, const TEntryNames& names,
                         const TCheckSettings& settings) {
    std::string text = describeEntry(entry.palette, entry.index, names) + ": " +
                       describeShown(entry.found.attr, entry.adapter) + " -> " +
                       describeShown(entry.suggestion.attr, entry.adapter) + ", contrast " +
                       describeRatio(entry.found, settings) + " -> " +
                       describeRatio(entry.suggestion, settings);
    // A changed background gets a remark of its own, with the ratio that no foreground on the old
    // one could reach.
    if (entry.changesBackground)
        text += "; the background changed, as no foreground on " +
                std::string(colourName(backgroundOf(entry.found.attr))) + " reaches " +
                ratioText(entry.required);
    return text;
}

// Gives only the colours found, not the suggestion, since the entry was not changed to it.
std::string describeUnmended(const TUnreadableEntry& entry, const TEntryNames& names,
                             const TCheckSettings& settings) {
    return describeEntry(entry.palette, entry.index, names) + ": cannot be mended, " +
           describeShown(entry.found.attr, entry.adapter) + ", contrast " +
           describeRatio(entry.found, settings) + "; nothing on this adapter reaches " +
           ratioText(entry.required);
}

// Serves the changes and the unmended list alike. In the latter, "to" holds a suggestion that was
// not applied. The helpers return bare members, so the braces are added here.
std::string jsonMend(const TUnreadableEntry& entry, const TEntryNames& names) {
    return "{" + jsonEntry(entry.palette, entry.index, names) +
           ", \"adapter\": " + jsonString(adapterName(entry.adapter)) + ", \"from\": {" +
           jsonContrast(entry.found, entry.adapter) + "}, \"to\": {" +
           jsonContrast(entry.suggestion, entry.adapter) +
           "}, \"requiredRatio\": " + ratioText(entry.required) +
           ", \"changesBackground\": " + (entry.changesBackground ? "true" : "false") + "}";
}

// An entry moved by a rule other than contrast: a shortcut onto its control's background, a
// control and its states onto a background that stands apart from their dialog's.
struct TDesignChange {
    short palette;
    int index;
    TAdapter adapter;
    // The old value is kept because the configuration itself no longer holds it once the change is
    // made.
    uchar from, to;
    std::string because;
};

// The record of a whole run. The changes pile up over all rounds, so an entry moved twice is
// listed twice, each time with the colours of that step; the two lists of leftovers are emptied at
// the start of each round.
struct TMends {
    std::vector<TUnreadableEntry> mended, unmended;
    std::vector<TDesignChange> moved;
    std::vector<TDesignFinding> unmoved;
    // True when neither kind of check left anything over; runFix takes its exit code from this.
    bool complete() const { return unmended.empty() && unmoved.empty(); }
};

// Why the design finding's mend moves entry index.
std::string becauseOf(const TDesignFinding& finding, int index, const TEntryNames& names) {
    // One finding can move several entries, and this is asked for each of them. The entry the
    // finding is about gets the real reason, and one that only comes along is said to move with
    // it.
    const std::string other = describeEntry(finding.palette, finding.other, names);
    if (finding.rule == TDesignRule::shortcut && index == finding.index)
        return "onto the background of " + other;
    if (finding.rule == TDesignRule::shortcut)
        return "moves with " + describeEntry(finding.palette, finding.index, names) +
               " onto its background";
    // Here the rule is not the shortcut one, so the finding is about an area that could not be
    // told from its surroundings under the vision named.
    if (index == finding.index)
        return "as it merged with " + other + " under " + std::string(visionName(finding.vision));
    return "moves with " + describeEntry(finding.palette, finding.index, names);
}

// Applies the mends of one round; whether anything changed.
bool mendRound(TConfiguration& configuration, std::optional<short> palette,
               const TCheckSettings& under, const TEntryNames& names, TMends& mends) {
    bool changed = false;
    // The search runs once, before the first pass of the loop, so the writes below do not disturb
    // the list being walked.
    for (const TUnreadableEntry& entry : findUnreadable(configuration, palette, under)) {
        // Even the best suggestion falls short of the ratio, so the entry is listed and keeps its
        // colours.
        if (!entry.meetsRatio) {
            mends.unmended.push_back(entry);
            continue;
        }
        // Entries count from 1 and the array from 0, so entry 6 is element 5.
        configuration.palettes[size_t(entry.palette)][size_t(entry.index - 1)] =
            entry.suggestion.attr;
        mends.mended.push_back(entry);
        changed = true;
    }
    // This search comes after the contrast mends have been written, so it judges the new colours.
    // Its own moves can spoil a contrast again, which the next round picks up.
    for (const TDesignFinding& finding : findDesignFaults(configuration, palette, under)) {
        if (finding.mend.empty()) {
            mends.unmoved.push_back(finding);
            continue;
        }
        // A finding's mend may hold several entries, for instance a control and its states, and
        // they are moved together so that they stay on one background.
        for (const auto& [index, attr] : finding.mend) {
            uchar& slot = configuration.palettes[size_t(finding.palette)][size_t(index - 1)];
            // Has to come before the assignment, as slot still holds the old colours here and is
            // recorded as from.
            mends.moved.push_back({finding.palette, index, finding.adapter, slot, attr,
                                   becauseOf(finding, index, names)});
            slot = attr;
        }
        // Set for any finding with a mend, which makes mend run another round to look at the
        // outcome.
        changed = true;
    }
    return changed;
}

// Mends configuration as check's suggestions say, under each terminal palette in turn, until
// check finds nothing more (a mend of one rule may call for another's), or a few rounds have
// not settled it: what is left is unmended.
TMends mend(TConfiguration& configuration, std::optional<short> palette,
            const TCheckSettings& settings, const std::vector<TTerminalPalette>& terminals,
            const TEntryNames& names) {
    // Terminal palettes or rules can pull an entry in opposite directions, each round undoing the
    // last, so the number of rounds needs a limit.
    constexpr int mostRounds = 4;
    const std::vector<TCheckSettings> each = settingsUnderTerminals(settings, terminals);
    TMends mends;
    for (int round = 0; round < mostRounds; ++round) {
        // Each round finds its leftovers anew. Without the clearing, an entry beyond mending would
        // be listed again for every round, and one mended meanwhile would stay on the list.
        mends.unmended.clear();
        mends.unmoved.clear();
        bool changed = false;
        // mendRound stands to the left of the || on purpose: the other way round, the first change
        // would short-circuit the call and skip the remaining terminal palettes in that round.
        for (const TCheckSettings& under : each)
            changed = mendRound(configuration, palette, under, names, mends) || changed;
        // A round without changes has just searched the final colours under all settings, so its
        // leftovers are valid as they stand.
        if (!changed) return mends;
    }
    // Reached only when the last round still changed something. The colours are searched once
    // more, and what turns up is added to the leftovers without being changed.
    for (const TCheckSettings& under : each) {
        for (const TUnreadableEntry& entry : findUnreadable(configuration, palette, under))
            mends.unmended.push_back(entry);
        for (const TDesignFinding& finding : findDesignFaults(configuration, palette, under))
            mends.unmoved.push_back(finding);
    }
    return mends;
}

// Gives the reason where describeMend gives the contrast, since the rules behind these moves are
// not about a ratio.
std::string describeMove(const TDesignChange& change, const TEntryNames& names) {
    return describeEntry(change.palette, change.index, names) + ": " +
           describeShown(change.from, change.adapter) + " -> " +
           describeShown(change.to, change.adapter) + ", " + change.because;
}

// Has the same palette, entry, adapter, from and to as jsonMend, but "because" in place of the
// ratio and the background flag, so a reader of "changes" has to expect both shapes.
std::string jsonMove(const TDesignChange& change, const TEntryNames& names) {
    return "{" + jsonEntry(change.palette, change.index, names) +
           ", \"adapter\": " + jsonString(adapterName(change.adapter)) +
           ", \"from\": {\"colours\": " + jsonString(coloursOnly(change.from)) +
           ", \"byte\": " + jsonString(hexByte(change.from)) +
           "}, \"to\": {\"colours\": " + jsonString(coloursOnly(change.to)) +
           ", \"byte\": " + jsonString(hexByte(change.to)) +
           "}, \"because\": " + jsonString(change.because) + "}";
}

// The items must already be JSON. Each goes on a line of its own with a comma before all but the
// first, and an empty list becomes plain [].
std::string jsonArray(const std::vector<std::string>& items) {
    std::string text = "[";
    for (size_t k = 0; k < items.size(); ++k)
        text += std::string(k ? "," : "") + "\n  " + items[k];
    return text + (items.empty() ? "]" : "\n]");
}

// Everything the user can get wrong in the options read here is looked at before mending starts,
// and the configuration is written before the report is printed.
int runFix(const TArguments& arguments) {
    const TCheckSettings settings = checkSettingsOf(arguments);
    const std::optional<short> palette = paletteOption(arguments);
    const bool json = wantsJson(arguments);
    const bool dryRun = arguments.option("--dry-run").has_value();
    // loadConfiguration gets its address to report the form of the file, which TSchemeOutput is
    // then told. Without a file argument it stays false.
    bool text = false;
    TConfiguration configuration = arguments.files.empty()
                                       ? configurationOrBuiltIn(arguments)
                                       : loadConfiguration(arguments.files[0], &text);
    // The two contradict each other, so the call is refused rather than one of them being ignored.
    if (dryRun && arguments.option("-o"))
        throw TUsageError("--dry-run writes nothing: -o has nothing to do with it");
    // Empty on a dry run, and that alone is what keeps the configuration from being written
    // further down.
    const std::optional<TSchemeOutput> output =
        dryRun ? std::nullopt : std::optional(TSchemeOutput::of(arguments, text, false));
    const TEntryNames names = reportedEntryNames(programEntryNames());
    const TMends mends =
        mend(configuration, palette, settings, terminalPalettesOption(arguments), names);
    if (output) output->write(configuration);
    // The output chooses the stream for the report, since standard output may be taken by the
    // scheme itself. A dry run writes no scheme, so its report can go there.
    std::FILE* report = output ? output->reports() : stdout;
    if (json) {
        // Both kinds of check feed the same two lists, contrast first and design after, so the
        // order is by kind and not by entry number.
        std::vector<std::string> changes, unmended;
        for (const TUnreadableEntry& entry : mends.mended)
            changes.push_back(jsonMend(entry, names));
        for (const TDesignChange& change : mends.moved)
            changes.push_back(jsonMove(change, names));
        for (const TUnreadableEntry& entry : mends.unmended)
            unmended.push_back(jsonMend(entry, names));
        for (const TDesignFinding& finding : mends.unmoved)
            unmended.push_back(designAsJson(finding, names, settings));
        std::fprintf(report, "{\"changes\": %s,\n\"unmended\": %s}\n", jsonArray(changes).c_str(),
                     jsonArray(unmended).c_str());
    } else {
        // The text report keeps the order of the JSON one: everything changed first, then
        // everything left as it is.
        for (const TUnreadableEntry& entry : mends.mended)
            std::fprintf(report, "%s\n", describeMend(entry, names, settings).c_str());
        for (const TDesignChange& change : mends.moved)
            std::fprintf(report, "%s\n", describeMove(change, names).c_str());
        for (const TUnreadableEntry& entry : mends.unmended)
            std::fprintf(report, "%s\n", describeUnmended(entry, names, settings).c_str());
        for (const TDesignFinding& finding : mends.unmoved)
            std::fprintf(report, "%s\n", describeDesign(finding, names, settings).c_str());
    }
    // Leftovers give 1 even though the file has been written with the mends that did work.
    return mends.complete() ? 0 : 1;
}

// Starts from check's own list, so an option added to check is accepted here too, and appends
// those that list is not relied on to hold.
std::vector<std::string> fixOptions() {
    std::vector<std::string> options = checkOptionNames();
    options.insert(options.end(),
                   {"--palette", "--terminal-palette", "--dry-run", "--format", "--variant", "-o"});
    return options;
}

} // namespace

// The help is one string joined from adjacent literals. HUEPAL_CHECK_OPTIONS_HELP stands among
// them without a comma, so it has to expand to string literals, and its last line has to end in a
// line break for the next option to start on its own.
const TCommand fixCommand = {
    "fix",
    "mend the entries that check finds, each as little as it can",
    "usage: huepal fix [CFG] -o FILE [--dry-run] [--palette N] [--min-ratio R]\n"
    "                  [--inactive-ratio R] [--strict] [--adapter color|bw|mono]\n"
    "                  [--vision V[,V...]] [--terminal-palette P[,P...]|all]\n"
    "                  [--format text|json] [--variant x]\n"
    "\n"
    "Writes CFG (a configuration file or its text form, - for standard input; without CFG\n"
    "as check reads one) mended so that huepal check with the same options finds nothing:\n"
    "only the entries check names change, each to check's suggestion. The background is\n"
    "kept and the foreground becomes the one nearest to the old (CIELAB colour difference)\n"
    "that reaches the ratio under every vision asked for; only where no foreground does,\n"
    "the background changes too, and the line says so. Each change is printed in check's\n"
    "words: \"AllColor 6 Menus / Selected disabled: DarkGray on Blue (18) -> LightGray on\n"
    "Blue (17), contrast 1.78 -> 5.72\"; an entry that nothing on its adapter mends is\n"
    "listed after them, and kept as it is. The scheme keeps its form (a text form stays\n"
    "text).\n"
    "\n"
    "  --palette N        only palette N: 0-3 or its name\n" HUEPAL_CHECK_OPTIONS_HELP
    "  --terminal-palette P[,P...]|all\n"
    "                     mend for each terminal palette named too, as check judges them\n"
    "  --dry-run          print the changes, write nothing (no -o)\n"
    "  --format F         text (the default) or json: {\"changes\": [...], \"unmended\": [...]},\n"
    "                     each with palette, entry, group, item, adapter, from, to,\n"
    "                     requiredRatio and changesBackground\n"
    "  --variant x        the entries and names of huedemox\n"
    "  -o FILE            where to write (- for standard output, the changes then on\n"
    "                     standard error); it may be CFG itself\n"
    "\n"
    "Exit code: 0 the result passes check, 1 some entry cannot be mended, 2 a usage or file\n"
    "error.\n",
    fixOptions(),
    0,
    1,
    runFix,
};
