// huepal: the colour scheme of huedemo and huedemox from the shell, on the programs' own code.
// It runs as huedemo, or as huedemox with --variant x, and carries the resources of both.
#include "colour/variant.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/input_files.h"
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {
constexpr const char* version = "huepal 1.0";

const std::array<const TCommand*, 9> commands = {&exportCommand, &importCommand,  &renderCommand,
                                                 &watchCommand,  &galleryCommand, &checkCommand,
                                                 &dumpCommand,   &buildCommand,   &diffCommand};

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
                "  huepal --version        the version\n\n"
                "Exit code 2 for a usage or file error; check and diff give 1 when they find "
                "something.\n");
}

const TCommand* commandNamed(const std::string& name) {
    for (const TCommand* command : commands)
        if (command->name == name) return command;
    return nullptr;
}

// The variant that args ask for: huedemox for --variant x, else huedemo; throws for another
// value.
TVariant variantAskedFor(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string value;
        if (args[i] == "--variant" && i + 1 < args.size())
            value = args[i + 1];
        else if (args[i].rfind("--variant=", 0) == 0)
            value = args[i].substr(10);
        else
            continue;
        if (value == "x" || value == "huedemox") return TVariant::huedemox;
        if (value == "huedemo") return TVariant::huedemo;
        throw TUsageError("--variant takes x (huedemox) or huedemo, not '" + value + "'");
    }
    return TVariant::huedemo;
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
        return command.run(arguments);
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
    // A write that fails says so and ends with code 2: a pipe's reader gone (EPIPE), a file
    // past ulimit -f (EFBIG), rather than a silent death by the signal that leaves the
    // temporary file behind.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        printProgramHelp();
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        printProgramHelp();
        return 0;
    }
    if (args[0] == "--version") {
        std::printf("%s\n", version);
        return 0;
    }
    const TCommand* command = commandNamed(args[0]);
    if (!command) {
        std::fprintf(stderr, "huepal: unknown command '%s'\nTry 'huepal --help'.\n",
                     shownOnStderr(args[0]).c_str());
        return 2;
    }
    try {
        chooseVariant(variantAskedFor(args));
    } catch (const TUsageError& error) {
        std::fprintf(stderr, "huepal %s: %s\n", command->name.data(),
                     shownOnStderr(error.what()).c_str());
        return 2;
    }
    return runCommand(*command, {args.begin() + 1, args.end()});
}
