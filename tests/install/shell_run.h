#pragma once
#include "tests/e2e/process.h"
#include <string>

// A shell command's exit status with its standard output and standard error.
struct TShellRun {
    int status;
    std::string out;
};
inline TShellRun shell(const std::string& command) {
    TShellRun run{-1, {}};
    run.out = runCapture({"sh", "-c", command + " 2>&1"}, &run.status);
    return run;
}
