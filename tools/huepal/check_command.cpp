#include "tools/huepal/check_baseline.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/contrast_check.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/program_resources.h"
#include "tools/huepal/screen_options.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

double minRatioOption(const TArguments& arguments) {
    const std::string text = arguments.option("--min-ratio").value_or("3.0");
    char* end = nullptr;
    const double ratio = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(ratio >= 1.0 && ratio <= 21.0))
        throw TUsageError("--min-ratio takes a contrast ratio from 1 to 21, not '" + text + "'");
    return ratio;
}

TCheckSettings checkSettingsOf(const TArguments& arguments) {
    TCheckSettings settings;
    settings.minRatio = minRatioOption(arguments);
    if (arguments.option("--adapter")) settings.adapter = adapterOption(arguments);
    settings.vision = visionOption(arguments);
    return settings;
}

bool wantsJson(const TArguments& arguments) {
    const std::string format = arguments.option("--format").value_or("text");
    if (format != "text" && format != "json")
        throw TUsageError("--format takes text or json, not '" + format + "'");
    return format == "json";
}

std::set<TFindingKey> baselineOf(const std::string& path) {
    std::set<TFindingKey> findings;
    TLineErrors errors;
    if (!readBaseline(readInput(path), findings, errors))
        throw TInputError(errors.describe(inputName(path)));
    return findings;
}

// The findings that baseline does not list; a note on standard error for those it lists
// that are gone, so that the baseline can be made shorter.
std::vector<TUnreadableEntry> newFindings(std::vector<TUnreadableEntry> found,
                                          const std::set<TFindingKey>& baseline) {
    size_t stillThere = 0;
    std::erase_if(found, [&](const TUnreadableEntry& entry) {
        const bool listed = baseline.count(keyOf(entry)) != 0;
        stillThere += listed;
        return listed;
    });
    if (const size_t gone = baseline.size() - stillThere; gone == 1)
        std::fputs("huepal check: 1 finding of the baseline is gone\n", stderr);
    else if (gone > 1)
        std::fprintf(stderr, "huepal check: %zu findings of the baseline are gone\n", gone);
    return found;
}

int runCheck(const TArguments& arguments) {
    const TCheckSettings settings = checkSettingsOf(arguments);
    const std::optional<short> palette = paletteOption(arguments);
    const bool json = wantsJson(arguments);
    const auto baselinePath = arguments.option("--baseline");
    if (baselinePath && *baselinePath == "-" && !arguments.files.empty() &&
        arguments.files[0] == "-")
        throw TUsageError("CFG and --baseline cannot both be standard input");
    const TConfiguration configuration = configurationOrBuiltIn(arguments);
    const TEntryNames names = reportedEntryNames(programEntryNames());
    std::vector<TUnreadableEntry> found = findUnreadable(configuration, palette, settings);
    if (baselinePath) found = newFindings(std::move(found), baselineOf(*baselinePath));
    if (json) {
        std::fputs(describeAsJson(found, names, settings).c_str(), stdout);
    } else {
        for (const TUnreadableEntry& entry : found)
            std::printf("%s\n", describe(entry, names).c_str());
    }
    return found.empty() ? 0 : 1;
}

} // namespace

const TCommand checkCommand = {
    "check",
    "list the palette entries whose text would be unreadable",
    "usage: huepal check [CFG] [--palette N] [--min-ratio R] [--adapter color|bw|mono]\n"
    "                    [--vision V] [--baseline FILE] [--format text|json] [--variant x]\n"
    "\n"
    "Lists every entry of the palettes of CFG (a configuration file or its text form, - for\n"
    "standard input; without CFG the program's own configuration file, else the built-in\n"
    "palettes) whose text does not show (invisible) or whose contrast ratio, by the WCAG\n"
    "formula, is below R, as the display adapter shows it: a colour adapter the VGA colours,\n"
    "a black-and-white adapter their greys, a monochrome adapter normal and bold text on\n"
    "black, underline and reverse only. Without --adapter each palette is judged on the\n"
    "adapter that chooses it: AllBlackWhite black-and-white, AllMonochrome monochrome,\n"
    "AllColor and AllOther_3 colour. Each line names the palette, the entry, its group and\n"
    "item, the colours and the ratio, and suggests the nearest foreground on the same\n"
    "background that reaches R (or the most readable one, \"at best\").\n"
    "Entries that no view draws text with are left out.\n"
    "\n"
    "  --palette N        only palette N: 0-3 or its name\n"
    "  --min-ratio R      the lowest readable contrast ratio, 1 to 21 (default 3.0)\n"
    "  --adapter A        judge every palette on adapter A: color, bw or mono\n"
    "  --vision V         as a user with colour vision V sees the colours: normal (the\n"
    "                     default), protanopia, deuteranopia, tritanopia or achromatopsia\n"
    "  --baseline FILE    what an earlier check printed (text or JSON; - for standard input):\n"
    "                     the findings listed there pass, only new ones are printed and fail\n"
    "  --format F         text (the default) or json: one document with the settings and,\n"
    "                     for each finding, palette, entry, group, item, adapter, colours,\n"
    "                     foreground, background, byte, shown, ratio, reason and suggestion\n"
    "  --variant x        the entries and names of huedemox\n"
    "\n"
    "huepal check CFG > baseline records the findings of today; huepal check CFG --baseline\n"
    "baseline then fails only for new ones.\n"
    "\n"
    "Exit code: 0 nothing (new) found, 1 entries found, 2 a usage or file error.\n",
    {"--palette", "--min-ratio", "--adapter", "--vision", "--baseline", "--format", "--variant"},
    0,
    1,
    runCheck,
};
