/*
 * Turns palette C source into a configuration and writes it in binary or text form. The options
 * are settled first, then the source is read, and the output is written last. Faults leave as
 * TUsageError or TInputError, which runCommand in main.cpp turns into messages and exit code 2, so
 * a refused option or source leaves the output untouched.
 */
#include "colour/palette_names.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/contrast_check.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/palette_source.h"
#include "tools/huepal/program_resources.h"
#include "tools/huepal/text_form.h"

namespace {

// A fresh program on a colour screen: 80x25 colour, AllColor in effect.
ushort screenModeOption(const TArguments& arguments) {
    const auto word = arguments.option("--screen-mode");
    // The default comes from the built-in configuration, not from a number repeated here, so the
    // two stay the same.
    if (!word) return builtInConfiguration().screenMode;
    if (auto mode = screenModeNamed(*word)) return *mode;
    throw TUsageError("--screen-mode takes " + std::string(screenModeWords) + ", not '" + *word +
                      "'");
}

short selectorOption(const TArguments& arguments) {
    const auto word = arguments.option("--selector");
    if (!word) return builtInConfiguration().selector;
    if (*word == "-1") return -1;
    // This asks whether a palette was found, not whether its number is nonzero: AllColor is 0 and
    // must pass.
    if (auto k = paletteByName(*word)) return *k;
    throw TUsageError("--selector takes -1, 0-3 or AllColor, AllBlackWhite, AllMonochrome, "
                      "AllOther_3, not '" +
                      *word + "'");
}

bool wantsTextForm(const TArguments& arguments) {
    // A missing option becomes cfg here, so the check below has one case less. The match is exact:
    // CFG in capitals is refused.
    const std::string format = arguments.option("--format").value_or("cfg");
    if (format != "cfg" && format != "text")
        throw TUsageError("--format takes cfg or text, not '" + format + "'");
    return format == "text";
}

int runImport(const TArguments& arguments) {
    const auto output = arguments.option("-o");
    if (!output) throw TUsageError("-o FILE is missing: import writes only where -o says");
    TConfiguration configuration;
    configuration.screenMode = screenModeOption(arguments);
    configuration.selector = selectorOption(arguments);
    // Asked before the input is read, so that a wrong --format is refused without waiting for
    // standard input.
    const bool text = wantsTextForm(arguments);
    const std::string& path = arguments.files[0];
    TLineErrors errors;
    // A false result throws before writeOutput is reached, so palettes read in part are not
    // written. The message has a line per fault, and runCommand puts the command's name before
    // each.
    if (!readPaletteSource(readInput(path), configuration.palettes, errors))
        throw TInputError(errors.describe(inputName(path)));
    writeOutput(*output, text
                             ? writeTextForm(configuration, reportedEntryNames(programEntryNames()))
                             : configurationBytes(configuration));
    return 0;
}

} // namespace

// runCommand hands readArguments this option list and the two file counts, both 1; files[0] in
// runImport rests on the minimum. An option newly read above belongs in the list and in the usage
// text.
const TCommand importCommand = {
    "import",
    "make a configuration from palette C source, as export writes it",
    "usage: huepal import SOURCE -o FILE [--format cfg|text] [--screen-mode MODE]\n"
    "                    [--selector N] [--variant x]\n"
    "\n"
    "Reads the four palettes from SOURCE (- for standard input): C source as huepal export or\n"
    "the program's \"Make palette strings text file\" writes it, in huedemo's or huedemox's\n"
    "line layout, also where the four #defines stand among other lines of a header. Writes\n"
    "them as a configuration file, or as its text form (huepal dump), to FILE (- for\n"
    "standard output). The source holds no screen mode and no selector: they come from the\n"
    "options, by default as a fresh program on a colour screen saves them.\n"
    "\n"
    "Each #define must hold 158 entries, each written \\xHH; a source that breaks this is\n"
    "refused with each faulty line and what was expected there, and nothing is written.\n"
    "\n"
    "  --format cfg|text  a configuration file (cfg, the default) or its text form\n"
    "  --screen-mode MODE 0003 (80x25 colour, the default), 0103 (80x50 colour), 0002 or\n"
    "                     0102 (black and white), 0007 (monochrome)\n"
    "  --selector N       the palette in effect: 0-3 or its name (default 0, AllColor), or -1\n"
    "                     for none\n"
    "  --variant x        name the entries of the text form as huedemox does\n"
    "  -o FILE            where to write; - for standard output\n",
    {"--format", "--screen-mode", "--selector", "--variant", "-o"},
    1,
    1,
    runImport,
};
