/*
 * Carries out the contrast check: it validates the options, loads the configuration, has
 * findUnreadable collect the entries and prints one line for each. The table entry at the end ties
 * this to the command's name, help and permitted arguments.
 */
#include "tools/huepal/commands.h"
#include "tools/huepal/contrast_check.h"
#include "tools/huepal/program_resources.h"
#include <cstdio>
#include <cstdlib>

namespace {

double minRatioOption(const TArguments& arguments) {
    const std::string text = arguments.option("--min-ratio").value_or("3.0");
    char* end = nullptr;
    const double ratio = std::strtod(text.c_str(), &end);
    // The negated range also refuses "nan", which strtod accepts: comparisons with NaN are false,
    // so a test for ratio < 1 or ratio > 21 would let it through. The test of *end refuses
    // trailing characters, as in "3.0x".
    if (text.empty() || *end != '\0' || !(ratio >= 1.0 && ratio <= 21.0))
        throw TUsageError("--min-ratio takes a contrast ratio from 1 to 21, not '" + text + "'");
    return ratio;
}

int runCheck(const TArguments& arguments) {
    // Both options are read before the file, so a mistake in them is reported without loading
    // anything.
    const double minRatio = minRatioOption(arguments);
    const std::optional<short> palette = paletteOption(arguments);
    const TConfiguration configuration = configurationOrBuiltIn(arguments);
    const TEntryNames names = programEntryNames();
    const auto found = findUnreadable(configuration, palette, minRatio);
    for (const TUnreadableEntry& entry : found)
        std::printf("%s\n", describe(entry, names).c_str());
    return found.empty() ? 0 : 1;
}

} // namespace

// The two numbers after the options are minFiles and maxFiles: none selects the built-in palettes,
// and a second file is too many.
const TCommand checkCommand = {
    "check",
    "list the palette entries whose text would be unreadable",
    "usage: huepal check [CFG] [--palette N] [--min-ratio R] [--variant x]\n"
    "\n"
    "Lists every entry of the palettes of CFG (a configuration file or its text form; without\n"
    "CFG the built-in palettes) whose foreground equals its background (invisible) or whose\n"
    "contrast ratio with the VGA colours, by the WCAG formula, is below R. Each line names the\n"
    "palette, the entry, its group and item in the colour dialog, the colours and the ratio.\n"
    "Entries that no view draws text with are left out.\n"
    "\n"
    "  --palette N    only palette N: 0-3 or its name\n"
    "  --min-ratio R  the lowest readable contrast ratio, 1 to 21 (default 3.0)\n"
    "  --variant x    the entries and names of huedemox\n"
    "\n"
    "Exit code: 0 nothing found, 1 entries found, 2 a usage or file error.\n",
    {"--palette", "--min-ratio", "--variant"},
    0,
    1,
    runCheck,
};
