/*
 * Writes the palettes of a configuration as C source text; paletteSourceText makes the text, and
 * the command only chooses the configuration and the destination.
 */
#include "persist/palette_text.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/input_files.h"

namespace {

// Without -o the result goes to a file named PALETTE.DEF, unlike map, which then writes to
// standard output.
int runExport(const TArguments& arguments) {
    writeOutput(arguments.option("-o").value_or("PALETTE.DEF"),
                paletteSourceText(configurationOrBuiltIn(arguments)));
    return 0;
}

} // namespace

// Of the shared screen options it takes none but --variant, as it draws no screen.
const TCommand exportCommand = {
    "export",
    "write the palettes as C source text, as the menu command writes PALETTE.DEF",
    "usage: huepal export [CFG] [--variant x] [-o FILE]\n"
    "\n"
    "Writes the four palettes of CFG (a configuration file or its text form; without CFG the\n"
    "program's own configuration file, else the built-in palettes) as C preprocessor source,\n"
    "byte for byte what the program's \"Make palette strings text file\" command writes for\n"
    "the same configuration.\n"
    "\n"
    "  --variant x   as huedemox writes it (its line break after entry 144)\n"
    "  -o FILE       write FILE instead of PALETTE.DEF in the current folder; - for standard\n"
    "                output\n",
    {"--variant", "-o"},
    0,
    1,
    runExport,
};
