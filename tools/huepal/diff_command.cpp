#include "tools/huepal/commands.h"
#include "tools/huepal/contrast_check.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/program_resources.h"
#include <cstdio>

namespace {

int runDiff(const TArguments& arguments) {
    if (arguments.files[0] == "-" && arguments.files[1] == "-")
        throw TUsageError("only one of the two files can be standard input");
    const TConfiguration a = loadConfiguration(arguments.files[0]);
    const TConfiguration b = loadConfiguration(arguments.files[1]);
    const TEntryNames names = programEntryNames();
    int differences = 0;
    for (short k = 0; k < applicationPaletteCount; ++k)
        for (int index = 1; index <= applicationPaletteLength; ++index) {
            const uchar from = a.palettes[size_t(k)][size_t(index - 1)];
            const uchar to = b.palettes[size_t(k)][size_t(index - 1)];
            if (from == to) continue;
            ++differences;
            std::printf("%s: %s -> %s\n", describeEntry(k, index, names).c_str(),
                        describeColours(from).c_str(), describeColours(to).c_str());
        }
    if (a.screenMode != b.screenMode) {
        ++differences;
        std::printf("screen-mode: %04X -> %04X\n", a.screenMode, b.screenMode);
    }
    if (a.selector != b.selector) {
        ++differences;
        std::printf("selector: %d -> %d\n", a.selector, b.selector);
    }
    return differences ? 1 : 0;
}

} // namespace

const TCommand diffCommand = {
    "diff",
    "list the entries that differ between two configurations",
    "usage: huepal diff A B [--variant x]\n"
    "\n"
    "Compares two configurations (configuration files or text forms) and lists each entry\n"
    "that differs, by palette, entry, group and item, with both colours; then the screen mode\n"
    "and the selector if they differ.\n"
    "\n"
    "  --variant x   name the entries as the colour dialog of huedemox does\n"
    "\n"
    "Exit code: 0 equal, 1 different, 2 a usage or file error.\n",
    {"--variant"},
    2,
    2,
    runDiff,
};
