#pragma once
// Child processes for end-to-end harnesses: a command run to its end for its output, and a
// program kept running in the background for the length of a test.
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// The process's environment with changes: a value sets a variable, nullopt removes it.
std::vector<std::string>
environmentWith(const std::map<std::string, std::optional<std::string>>& changes);

// Runs argv (searched in PATH) with standard input from /dev/null and returns its standard
// output; status gets the exit status (127: it could not start). env: the environment, the
// process's own when empty.
std::string runCapture(const std::vector<std::string>& argv, int* status = nullptr,
                       const std::vector<std::string>& env = {});

// A program started in the background, with its output to /dev/null; sent SIGTERM and reaped
// when destroyed. passFd: a descriptor of this process the program inherits (-1: none).
class BackgroundProcess {
public:
    BackgroundProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                      int passFd = -1);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    pid_t pid() const { return id; }

private:
    pid_t id = -1;
};
