/*
 * Gathers what is wrong with a scheme's colours, takes away what a baseline already lists, prints
 * the rest and turns it into the exit code. runCheck leads: it settles the options, loads the
 * configuration, and lets findUnderTerminals run both rules once for each terminal palette.
 * newFindings then filters that result, so the sightings, the output and the exit code all see new
 * findings only. The JSON form is written by describeAsJson and reopened by withSightings, which
 * depends on its line layout and on the order of the entries.
 */
#include "tools/huepal/check_baseline.h"
#include "tools/huepal/check_options.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/contrast_check.h"
#include "tools/huepal/design_rules.h"
#include "tools/huepal/entry_sightings.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/program_resources.h"
#include "tools/huepal/screen_options.h"
#include "tools/huepal/terminal_palette_option.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Faults are collected over the whole text first, so that one error names every bad line. A single
// fault rejects the baseline: the throw drops the findings read up to then.
std::set<TFindingKey> baselineOf(const std::string& path) {
    std::set<TFindingKey> findings;
    TLineErrors errors;
    if (!readBaseline(readInput(path), findings, errors))
        throw TInputError(errors.describe(inputName(path)));
    return findings;
}

// The two kinds stay in separate lists because they are described by different functions and only
// the unreadable entries get sightings.
struct TFindings {
    std::vector<TUnreadableEntry> unreadable;
    std::vector<TDesignFinding> design;
    bool empty() const { return unreadable.empty() && design.empty(); }
};

// The findings that baseline does not list; a note on standard error for those it lists
// that are gone, so that the baseline can be made shorter.
TFindings newFindings(TFindings found, const std::set<TFindingKey>& baseline) {
    // A set, so that two findings with the same key count once against the baseline.
    std::set<TFindingKey> stillThere;
    // Besides answering, the test records the key it met; the count of vanished findings below
    // depends on both erase_if calls having run.
    const auto listed = [&](const TFindingKey& key) {
        if (!baseline.count(key)) return false;
        stillThere.insert(key);
        return true;
    };
    std::erase_if(found.unreadable, [&](const auto& entry) { return listed(keyOf(entry)); });
    std::erase_if(found.design, [&](const auto& finding) { return listed(keyOf(finding)); });
    // Only keys of the baseline enter stillThere, so the subtraction cannot wrap below zero. With
    // 5 keys listed and 3 met again, gone is 2 and the plural note is printed; with 0 nothing is.
    if (const size_t gone = baseline.size() - stillThere.size(); gone == 1)
        std::fputs("huepal check: 1 finding of the baseline is gone\n", stderr);
    else if (gone > 1)
        std::fprintf(stderr, "huepal check: %zu findings of the baseline are gone\n", gone);
    return found;
}

// The findings under each terminal palette asked for, palette by palette; without one, under
// the VGA's colours.
TFindings findUnderTerminals(const TConfiguration& configuration, std::optional<short> palette,
                             const TCheckSettings& settings,
                             const std::vector<TTerminalPalette>& terminals) {
    TFindings found;
    // Without terminal palettes this still runs once, with the plain settings. With two, an entry
    // that fails on both is found twice, told apart by its terminalPalette. Text comes before
    // inactive items within each palette's share, not over the joined list.
    for (const TCheckSettings& under : settingsUnderTerminals(settings, terminals)) {
        std::vector<TUnreadableEntry> more = findUnreadable(configuration, palette, under);
        found.unreadable.insert(found.unreadable.end(), more.begin(), more.end());
        std::vector<TDesignFinding> design = findDesignFaults(configuration, palette, under);
        found.design.insert(found.design.end(), design.begin(), design.end());
    }
    return found;
}

// The JSON document with "seenOn" added to each unreadable entry's finding: the findings
// come one a line, the unreadable entries first, in their order.
std::string withSightings(const std::string& document,
                          const std::vector<TUnreadableEntry>& unreadable,
                          const TSightings& sightings) {
    std::string text;
    // k is the next unreadable entry still without its sightings, from the start of the line being
    // copied.
    size_t k = 0, from = 0;
    for (size_t end = document.find('\n'); end != std::string::npos;
         from = end + 1, end = document.find('\n', from)) {
        std::string line = document.substr(from, end - from);
        // The first line holds the settings and is left alone. Each later line that opens an
        // object belongs to the next unreadable entry until these run out; the design findings
        // after them pass unchanged.
        if (from > 0 && k < unreadable.size() && line.starts_with("  {")) {
            // A finding's line ends in "}}" or "}},": the inner brace closes the suggestion, the
            // last one the finding. Inserting before the last brace makes seenOn a member of the
            // finding itself.
            const size_t close = line.rfind('}');
            line.insert(close, ", " + seenOnJson(sightings[size_t(unreadable[k++].index)]));
        }
        text += line + "\n";
    }
    // What follows the last newline; the document ends with one, so from equals its length here
    // and substr gives an empty string.
    return text + document.substr(from);
}

// Option values are checked before the configuration and the baseline are read, so a mistyped
// option is reported first.
int runCheck(const TArguments& arguments) {
    const TCheckSettings settings = checkSettingsOf(arguments);
    const std::optional<short> palette = paletteOption(arguments);
    const bool json = wantsJson(arguments);
    const std::vector<TTerminalPalette> terminals = terminalPalettesOption(arguments);
    const auto baselinePath = arguments.option("--baseline");
    // Standard input can be read to its end only once, so it cannot serve both. The test for a
    // first file must precede files[0], since CFG may be left out.
    if (baselinePath && *baselinePath == "-" && !arguments.files.empty() &&
        arguments.files[0] == "-")
        throw TUsageError("CFG and --baseline cannot both be standard input");
    const TConfiguration configuration = configurationOrBuiltIn(arguments);
    const TEntryNames names = reportedEntryNames(programEntryNames());
    TFindings found = findUnderTerminals(configuration, palette, settings, terminals);
    // This has to come before the sightings and the output: a listed finding must neither be
    // printed nor count towards the exit code.
    if (baselinePath) found = newFindings(std::move(found), baselineOf(*baselinePath));
    // Where each finding's entry shows, on the screens in the palette checked (the first
    // one's when all four are).
    const TSightings sightings = found.unreadable.empty()
                                     ? TSightings{}
                                     : entrySightings(configuration, palette.value_or(0));
    // The plain settings serve for findings of all terminal palettes, as the copies made for these
    // differ only in their terminal fields; ratios and visions are the same.
    if (json) {
        std::vector<std::string> design;
        for (const TDesignFinding& finding : found.design)
            design.push_back(designAsJson(finding, names, settings));
        // Both calls must get the same list in the same order, since withSightings matches lines
        // to entries by position alone.
        std::fputs(withSightings(describeAsJson(found.unreadable, names, settings, design),
                                 found.unreadable, sightings)
                       .c_str(),
                   stdout);
    } else {
        for (const TUnreadableEntry& entry : found.unreadable)
            std::printf("%s; %s\n", describe(entry, names, settings).c_str(),
                        seenOnText(sightings[size_t(entry.index)]).c_str());
        for (const TDesignFinding& finding : found.design)
            std::printf("%s\n", describeDesign(finding, names, settings).c_str());
    }
    // A finding of either kind gives 1; faults do not come this way but leave as exceptions.
    return found.empty() ? 0 : 1;
}

} // namespace

// The extern declaration in commands.h gives this const object external linkage; without that
// include it would be local to this file. The values follow TCommand's field order, so the 0 and 1
// near the end let CFG be left out or given once. The shared option help is a macro because it has
// to join the string literals around it.
const TCommand checkCommand = {
    "check",
    "list the palette entries whose text would be unreadable",
    "usage: huepal check [CFG] [--palette N] [--min-ratio R] [--inactive-ratio R] [--strict]\n"
    "                    [--adapter color|bw|mono] [--vision V[,V...]] [--baseline FILE]\n"
    "                    [--format text|json] [--terminal-palette P[,P...]|all] [--variant x]\n"
    "\n"
    "Lists every entry of the palettes of CFG (a configuration file or its text form, - for\n"
    "standard input; without CFG the program's own configuration file, else the built-in\n"
    "palettes) whose text does not show (invisible) or whose contrast ratio, by the WCAG\n"
    "formula, is below R, as the display adapter shows it: a colour adapter the VGA colours,\n"
    "a black-and-white adapter their greys, a monochrome adapter normal and bold text on\n"
    "black, underline and reverse only. Without --adapter each palette is judged on the\n"
    "adapter that chooses it: AllBlackWhite black-and-white, AllMonochrome monochrome,\n"
    "AllColor and AllOther_3 colour. Each line names the palette, the entry, its group and\n"
    "item, the colours and the ratio, and suggests what huepal fix writes: the foreground\n"
    "nearest to the old one (CIELAB colour difference) on the same background that reaches R\n"
    "under every vision asked for; where none does, the nearest pair with another\n"
    "background; where nothing does, it says so. Entries that no view draws text with are\n"
    "left out.\n"
    "Two more rules follow the contrast findings: a shortcut letter on another background\n"
    "than its control's text (where one entry serves states of different backgrounds, the\n"
    "state that differs is to move onto the letter's), and a control whose background,\n"
    "meant to differ from its dialog's, looks closer to it than --merge-distance under a\n"
    "vision asked for; each suggests the mend that huepal fix writes.\n"
    "\n"
    "  --palette N        only palette N: 0-3 or its name\n" HUEPAL_CHECK_OPTIONS_HELP
    "  --baseline FILE    what an earlier check printed (text or JSON; - for standard input):\n"
    "                     the findings listed there pass, only new ones are printed and fail\n"
    "  --format F         text (the default) or json: one document with the settings and,\n"
    "                     for each finding, palette, entry, group, item, adapter,\n"
    "                     terminalPalette, colours, foreground, background, byte,\n"
    "                     shown, ratio, reason, role, requiredRatio and suggestion\n"
    "  --terminal-palette P[,P...]|all\n"
    "                     judge the colours as each terminal palette named shows them (vga,\n"
    "                     xterm, tango, linux, windows, macos, solarized-dark, or a palette\n"
    "                     file; all: every preset) instead of the VGA's; each finding names\n"
    "                     the one it fails on after the palette (\"AllColor [xterm] 4 ...\",\n"
    "                     in JSON terminalPalette), and --baseline matches on it too\n"
    "  --variant x        the entries and names of huedemox\n"
    "\n"
    "huepal check CFG > baseline records the findings of today; huepal check CFG --baseline\n"
    "baseline then fails only for new ones.\n"
    "\n"
    "Exit code: 0 nothing (new) found, 1 entries found, 2 a usage or file error.\n",
    {"--palette", "--min-ratio", "--inactive-ratio", "--strict", "--adapter", "--vision",
     "--merge-distance", "--baseline", "--format", "--terminal-palette", "--variant"},
    0,
    1,
    runCheck,
};
