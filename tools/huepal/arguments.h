#pragma once
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A fault in the command line; the message says what is wrong.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A command's arguments: the files named, and the options with their values.
struct TArguments {
    std::vector<std::string> files;
    std::map<std::string, std::string> options; // "--screen" -> "about"
    bool help = false;

    std::optional<std::string> option(const std::string& name) const;
};

// Reads args as files and the options in allowed, each followed by its value ("--size 80x25"
// or "--size=80x25"), but --strict and --dry-run, which take none; "--help" or "-h" asks for help;
// after "--" every argument is a file. Throws TUsageError for an unknown or repeated option, a
// missing value, or a number of files outside minFiles to maxFiles.
TArguments readArguments(const std::vector<std::string>& args,
                         const std::vector<std::string>& allowed, size_t minFiles, size_t maxFiles);
