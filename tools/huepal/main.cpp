// huepal: the colour scheme of huedemo and huedemox from the shell, on the programs' own code.
// It runs as huedemo, or as huedemox with --variant x, and carries the resources of both.
#include "colour/variant.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/input_files.h"
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// Printed by main for --version before a command is looked up.
constexpr const char* version = "huepal 1.0";

// clang-format off
const std::array<const TCommand*, 13> commands = {
    &exportCommand, &importCommand, &renderCommand, &watchCommand, &galleryCommand, &checkCommand,
    &fixCommand,    &dumpCommand,   &buildCommand,  &diffCommand,  &setCommand,
    &whichCommand, &mapCommand};
// clang-format on

void printProgramHelp() {
    std::printf(
        "usage: huepal COMMAND [ARGUMENTS]\n\n"
        "The colour scheme of huedemo and huedemox from the shell. CFG is a configuration\n"
        "file as the programs save it, or its text form (huepal dump); without CFG, the file\n"
        "the program loads at start-up (said on standard error), else the built-in palettes.\n"
        "- reads a file from standard input wherever one is read.\n\n"
        "Commands:\n");
    for (const TCommand* command : commands)
        std::printf("  %-8s %s\n", command->name.data(), command->summary.data());
    std::printf("\n  huepal COMMAND --help   the command's arguments\n"
                "  huepal --version, -V    the version\n"
                "  huepal --variant x COMMAND ...   the command for huedemox (after it too)\n"
                "  huepal COMMAND ... -- FILE ...   every argument after -- is a file\n\n"
                "Exit code 2 for a usage or file error; check and diff give 1 when they find "
                "something;\n141 when the reader of standard output went away (head).\n");
}

// The match is exact, letter case included; null tells main that the name is unknown.
const TCommand* commandNamed(const std::string& name) {
    for (const TCommand* command : commands)
        if (command->name == name) return command;
    return nullptr;
}

// The variant --variant asks for: huedemox for x, else huedemo; throws for another value.
TVariant variantAskedFor(const std::optional<std::string>& value) {
    if (!value || *value == "huedemo") return TVariant::huedemo;
    if (*value == "x" || *value == "huedemox") return TVariant::huedemox;
    throw TUsageError("--variant takes x (huedemox) or huedemo, not '" + *value + "'");
}

// The options that every command takes may come before the command too: they are passed on
// after its name, so that the command reads them as its own.
std::vector<std::string> commandFirst(const std::vector<std::string>& args) {
    std::vector<std::string> leading;
    size_t at = 0;
    while (at < args.size() && args[at].rfind("--variant", 0) == 0) {
        leading.push_back(args[at]);
        if (args[at] == "--variant" && at + 1 < args.size()) leading.push_back(args[++at]);
        ++at;
    }
    std::vector<std::string> reordered(args.begin() + long(at), args.end());
    if (!reordered.empty()) reordered.insert(reordered.begin() + 1, leading.begin(), leading.end());
    return reordered;
}

// A reader of standard output that went away (head, less quit early) ends the run quietly
// with the status of a process that SIGPIPE ended, as other tools of the shell do.
constexpr int outputClosedStatus = 128 + SIGPIPE;

bool outputReaderGone() {
    pollfd out = {STDOUT_FILENO, POLLOUT, 0};
    return errno == EPIPE || (poll(&out, 1, 0) == 1 && (out.revents & POLLERR));
}

// What is still buffered goes out; a write to standard output that failed is said.
int afterOutput(const TCommand& command, int status) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    if (outputReaderGone()) return outputClosedStatus;
    std::fprintf(stderr, "huepal %s: standard output: %s\n", command.name.data(),
                 std::strerror(errno));
    return 2;
}

// Messages carry names from the command line and the file system: shownOnStderr keeps their
// control bytes from reaching the terminal as commands.
int runCommand(const TCommand& command, const std::vector<std::string>& args) {
    try {
        const TArguments arguments =
            readArguments(args, command.options, command.minFiles, command.maxFiles);
        if (arguments.help) {
            std::fputs(command.help.data(), stdout);
            return 0;
        }
        chooseVariant(variantAskedFor(arguments.option("--variant")));
        return command.run(arguments);
    } catch (const TOutputClosed&) {
        return outputClosedStatus;
    } catch (const TUsageError& error) {
        std::fprintf(stderr, "huepal %s: %s\nTry 'huepal %s --help'.\n", command.name.data(),
                     shownOnStderr(error.what()).c_str(), command.name.data());
    } catch (const TInputError& error) {
        // One fault a line, each with the command's name, as a line-by-line reader expects.
        const std::string text = error.what();
        for (size_t at = 0; at <= text.size();) {
            const size_t end = std::min(text.find('\n', at), text.size());
            std::fprintf(stderr, "huepal %s: %s\n", command.name.data(),
                         shownOnStderr(std::string_view(text).substr(at, end - at)).c_str());
            at = end + 1;
        }
    } catch (const std::exception& error) {
        // A fault of this program or its build, not of the user's input.
        std::fprintf(stderr, "huepal %s: cannot go on: %s\n", command.name.data(),
                     shownOnStderr(error.what()).c_str());
    }
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // A write that fails says so and ends with code 2, a file past ulimit -f (EFBIG), rather
    // than a silent death by the signal that leaves the temporary file behind; a pipe's reader
    // gone (EPIPE) ends the run quietly.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args = commandFirst({argv + 1, argv + argc});
    if (args.empty()) {
        printProgramHelp();
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        printProgramHelp();
        return 0;
    }
    if (args[0] == "--version" || args[0] == "-V") {
        std::printf("%s\n", version);
        return 0;
    }
    const TCommand* command = commandNamed(args[0]);
    if (!command) {
        std::fprintf(stderr, "huepal: unknown command '%s'\nTry 'huepal --help'.\n",
                     shownOnStderr(args[0]).c_str());
        return 2;
    }
    return afterOutput(*command, runCommand(*command, {args.begin() + 1, args.end()}));
}
