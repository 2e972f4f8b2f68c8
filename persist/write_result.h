#pragma once
#include <string>

// How writing a file went: written, or not, with the system's reason (strerror text).
struct TWriteResult {
    bool written = true;
    std::string reason;
};
