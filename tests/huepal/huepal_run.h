#pragma once
// huepal as a user runs it: the executable of the build in a folder of the test's choosing.
#include "tests/support/file_bytes.h"
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

struct THuepalRun {
    int status = -1; // the exit code; 128 + the signal for a program killed by one
    std::string out, err;
};

// What the run's surroundings refuse it.
struct THuepalLimits {
    rlim_t fileSize = RLIM_INFINITY; // bytes of any one file it writes (ulimit -f)
    bool outputReaderGone = false;   // standard output is a pipe nobody reads any more
    // /tmp is read-only: the run gets a mount namespace of its own (unshare -m), where /tmp is
    // bound onto itself read-only; nothing of it outlives the run.
    bool tmpReadOnly = false;
};

// Runs the built huepal with args, folder its current directory, input its standard input.
THuepalRun runHuepal(const std::vector<std::string>& args, const std::filesystem::path& folder,
                     const std::string& input = "", const THuepalLimits& limits = {});

// text split at its line ends, without them.
std::vector<std::string> linesOf(const std::string& text);

// check's output without the screen and cell where each finding's entry shows ("; seen on
// dialogs at 34,7" in text, "seenOn" in JSON), for the tests of the findings themselves.
std::string withoutSightings(const std::string& output);
