/*
 * Holds two commands that convert between a configuration and its text form, in opposite
 * directions. Both are thin: they load, convert in memory and hand the finished bytes to
 * writeOutput.
 */
#include "tools/huepal/commands.h"
#include "tools/huepal/contrast_check.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/program_resources.h"
#include "tools/huepal/text_form.h"

namespace {

int runDump(const TArguments& arguments) {
    // The text is complete before writeOutput is entered, so a configuration that fails to load
    // leaves the output file as it was. Without -o the name "-" stands for standard output.
    writeOutput(
        arguments.option("-o").value_or("-"),
        writeTextForm(configurationOrBuiltIn(arguments), reportedEntryNames(programEntryNames())));
    return 0;
}

int runBuild(const TArguments& arguments) {
    const auto output = arguments.option("-o");
    // Checked before TEXT is read, so a missing -o is reported even when TEXT is faulty. Standard
    // output has to be asked for with "-o -", unlike in dump, whose output is text.
    if (!output) throw TUsageError("-o CFG is missing: build writes only where -o says");
    // Loading throws on a faulty text before writeOutput runs, which keeps an existing CFG intact.
    writeOutput(*output, configurationBytes(loadConfiguration(arguments.files[0])));
    return 0;
}

} // namespace

// The names that --variant selects end up in the group and item column, which build does not
// check.
const TCommand dumpCommand = {
    "dump",
    "write a configuration as readable text, one line per entry",
    "usage: huepal dump [CFG] [--variant x] [-o FILE]\n"
    "\n"
    "Writes CFG (without CFG the program's own configuration file, else the built-in\n"
    "palettes) as text: one line per palette entry with the palette, the entry number, its\n"
    "group and item in the colour dialog (- where it has none), the colours by name and the\n"
    "byte in hexadecimal; then the screen mode and the selector. huepal build turns the text\n"
    "back into the same configuration file.\n"
    "\n"
    "  --variant x   name the entries as the colour dialog of huedemox does\n"
    "  -o FILE       write FILE instead of standard output\n",
    {"--variant", "-o"},
    0,
    1,
    runDump,
};

const TCommand buildCommand = {
    "build",
    "make a configuration file from its text form",
    "usage: huepal build TEXT -o CFG\n"
    "\n"
    "Reads the text form that huepal dump writes and writes the configuration file CFG\n"
    "(- for standard output). Each entry of each palette, the screen-mode line and the\n"
    "selector line must be there exactly once, in any order; an entry's line may give the\n"
    "colours alone or the byte alone, and where it gives both the colour names must give the\n"
    "byte; the screen mode is 0002, 0003, 0007, 0102 or 0103, the selector -1 to 3. A\n"
    "control byte other than tab, CR and LF is a fault of its line.\n"
    "A byte-order mark and CR LF line ends are taken. A text that breaks this is refused\n"
    "with each fault's line number and reason (the first 20), and nothing is written. The\n"
    "group and item names are for the reader and are not checked. TEXT - reads standard\n"
    "input.\n",
    {"--variant", "-o"},
    1,
    1,
    runBuild,
};
