#pragma once
// The fence of the tests that type random bytes at a program (the script tests/e2e/fence): in a
// mount namespace of its own the program can change nothing but its scratch folder, and runs
// as nobody when the tests run as root.
#include <filesystem>
#include <string>

// The words to put before a command (as /bin/sh reads them) to run it fenced into folder.
std::string fencePrefix(const std::filesystem::path& folder);

// The real user id of a running process, -1 once it is gone.
int processUid(int pid);

// The user the fence runs programs as: nobody when the tests run as root, else the tests' own.
int fencedUid();
