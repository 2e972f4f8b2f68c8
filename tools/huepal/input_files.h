#pragma once
#include "persist/configuration_record.h"
#include <stdexcept>
#include <string>
#include <string_view>

// A fault in what the user gave: a file that cannot be read or written, or one that holds no
// configuration. The message names the file and the reason.
class TInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Standard output's reader went away (EPIPE): the run ends quietly.
class TOutputClosed : public std::runtime_error {
public:
    TOutputClosed() : std::runtime_error("standard output closed") {}
};

// The whole content of path, or of standard input for "-". Throws TInputError when it cannot
// be read or is far larger than any file huepal reads.
std::string readInput(const std::string& path);
// How messages name path: "standard input" for "-".
std::string inputName(const std::string& path);

// The configuration in path ("-" for standard input): a configuration file (640 bytes, first byte
// 0x9E) or its text form (huepal dump). Throws TInputError for anything else, one line per fault.
// textForm, when given, tells which of the two it was.
TConfiguration loadConfiguration(const std::string& path, bool* textForm = nullptr);

// Writes bytes to path through the safe writer (a failure leaves an earlier file whole), or
// to standard output for "-". Throws TInputError when that fails, TOutputClosed when
// standard output's reader is gone.
void writeOutput(const std::string& path, std::string_view bytes);
