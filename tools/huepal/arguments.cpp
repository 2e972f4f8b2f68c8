/*
 * Sorts a command line into files, options and a help request. readArguments goes through the
 * arguments once, checks each option against the caller's list, and counts the files at the end;
 * option then looks up what was stored.
 */
#include "tools/huepal/arguments.h"
#include <algorithm>
#include <array>
#include <string_view>

namespace {
// Options that take no value: given or not.
constexpr std::array<std::string_view, 2> flagOptions = {"--strict", "--dry-run"};

bool isFlag(const std::string& name) {
    return std::find(flagOptions.begin(), flagOptions.end(), name) != flagOptions.end();
}
} // namespace

// A flag that was given yields "", not nullopt, so callers test for presence rather than for text.
std::optional<std::string> TArguments::option(const std::string& name) const {
    auto found = options.find(name);
    if (found == options.end()) return std::nullopt;
    return found->second;
}

TArguments readArguments(const std::vector<std::string>& args,
                         const std::vector<std::string>& allowed, size_t minFiles,
                         size_t maxFiles) {
    TArguments read;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // An empty argument and a lone "-" count as files.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            read.files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            read.help = true;
            continue;
        }
        std::optional<std::string> value;
        // Splitting comes before the lookup because allowed holds bare names: "--size=80x25"
        // becomes "--size" and "80x25".
        if (auto equals = arg.find('='); equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg.resize(equals);
        }
        if (std::find(allowed.begin(), allowed.end(), arg) == allowed.end())
            throw TUsageError("unknown option '" + arg + "'");
        if (isFlag(arg)) {
            if (value) throw TUsageError("option '" + arg + "' takes no value");
            value = "";
        } else if (!value) {
            if (i + 1 == args.size()) throw TUsageError("option '" + arg + "' needs a value");
            // The next argument is taken whatever it looks like, even with a leading dash, and is
            // skipped by the loop.
            value = args[++i];
        }
        if (!read.options.emplace(arg, *value).second)
            throw TUsageError("option '" + arg + "' is given twice");
    }
    // Help waives the file count, but a faulty option anywhere has already thrown.
    if (read.help) return read;
    if (read.files.size() < minFiles)
        throw TUsageError(minFiles == 1 ? "a file is missing" : "files are missing");
    if (read.files.size() > maxFiles)
        throw TUsageError("too many files: '" + read.files[maxFiles] + "' is one more");
    return read;
}
