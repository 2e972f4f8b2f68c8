#pragma once
#include "colour/vision.h"
#include "tools/huepal/arguments.h"
#include <string_view>
#include <vector>

// One command of huepal: its name, its command line and its help, and the function that
// carries it out and gives the exit code (0 done, 1 something found by check or diff). Faults
// are thrown: TUsageError for the command line, TInputError for files.
struct TCommand {
    std::string_view name;
    std::string_view summary; // one line for the program's help
    std::string_view help;    // the command's own help
    std::vector<std::string> options;
    size_t minFiles, maxFiles;
    int (*run)(const TArguments& arguments);
};

extern const TCommand exportCommand, importCommand, renderCommand, watchCommand, galleryCommand,
    checkCommand, dumpCommand, buildCommand, diffCommand, setCommand, fixCommand, whichCommand,
    mapCommand;

// The configuration of the command's first file; without one, the file the programs would
// load (said on standard error), or the built-in palettes when there is none.
struct TConfiguration;
TConfiguration configurationOrBuiltIn(const TArguments& arguments);
// The selector that --palette names, if given; throws TUsageError for an unknown one.
std::optional<short> paletteOption(const TArguments& arguments);
// The vision that --vision names, normal without it; throws TUsageError for another word.
Vision visionOption(const TArguments& arguments);
// The visions that --vision names, one or several joined by commas ("all" for every one),
// normal without it; throws TUsageError for another word.
std::vector<Vision> visionsOption(const TArguments& arguments);
// text as huepal writes it on standard error: visibleText for what the user's locale reads.
std::string shownOnStderr(std::string_view text);
