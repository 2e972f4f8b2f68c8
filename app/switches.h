#pragma once
#include <optional>
#include <string>

// What the command-line switches ask for. Arguments that are not switches are left to the
// application's parameter report.
struct TSwitches {
    enum Outcome { run, syntaxRequested, badParameter };

    Outcome outcome = run;
    int badArgument = 0; // position in argv of the bad parameter (outcome badParameter)
    std::optional<std::string> configFileName;   // /C value
    std::optional<std::string> resourceFileName; // /R value
    std::optional<short> requestedPalette;       // /M choice, 0-3
};

// Whether an argument is a switch ('/' or '-' first).
bool isSwitch(const char* argument);

// Reads argv[1] .. argv[argc-1] in order. The first /? or bad switch ends the reading; later
// switches override earlier ones of the same letter. A /C or /R value that does not fit a name
// buffer is a bad parameter.
TSwitches readSwitches(int argc, const char* const* argv);
