/*
 * Runs the user's shell in a child process while the parent waits.
 */
#include "app/command_interpreter.h"
#include "framework/terminal/terminal_child.h"
#include <cstdlib>
#include <unistd.h>

namespace {

[[noreturn]] void startInterpreter(const char* shell, const TInterruptsIgnored& interrupts) {
    // Ignored signals stay ignored across exec, so this must come first.
    interrupts.restore();
    char* argv[] = {const_cast<char*>(shell), nullptr};
    execvp(shell, argv);
    // Reached only when execvp fails.
    _exit(127);
}

} // namespace

void runCommandInterpreter(const TInterruptsIgnored& interrupts) {
    const char* shell = std::getenv("SHELL");
    if (!shell || !*shell) return;
    pid_t child = forkTerminalChild();
    if (child == 0) startInterpreter(shell, interrupts);
    if (child > 0) waitTerminalChild(child);
}
