#include "app/command_interpreter.h"
#include "framework/terminal/terminal_child.h"
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace {

// Ignores SIGINT and SIGQUIT for its lifetime and restores what was there before.
class TInterruptsIgnored {
public:
    TInterruptsIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGINT, &ignore, &oldInterrupt);
        sigaction(SIGQUIT, &ignore, &oldQuit);
    }
    ~TInterruptsIgnored() { restore(); }
    TInterruptsIgnored(const TInterruptsIgnored&) = delete;
    TInterruptsIgnored& operator=(const TInterruptsIgnored&) = delete;

    // The child gets the program's own dispositions back before it starts the interpreter.
    void restore() {
        sigaction(SIGINT, &oldInterrupt, nullptr);
        sigaction(SIGQUIT, &oldQuit, nullptr);
    }

private:
    struct sigaction oldInterrupt {};
    struct sigaction oldQuit {};
};

[[noreturn]] void startInterpreter(const char* shell, TInterruptsIgnored& interrupts) {
    interrupts.restore();
    char* argv[] = {const_cast<char*>(shell), nullptr};
    execvp(shell, argv);
    _exit(127);
}

} // namespace

void runCommandInterpreter() {
    const char* shell = std::getenv("SHELL");
    if (!shell || !*shell) return;
    TInterruptsIgnored interrupts;
    pid_t child = forkTerminalChild();
    if (child == 0) startInterpreter(shell, interrupts);
    if (child > 0) waitTerminalChild(child);
}
