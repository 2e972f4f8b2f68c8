/*
 * Runs a child on the given-back terminal: the fork records its pid and lends the terminal, and
 * the wait undoes both, so a successful fork must be followed by waitTerminalChild.
 */
#include "framework/terminal/terminal_child.h"
#include "framework/terminal/terminal_signals.h"
#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
void defaultAction(int sig) {
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
}
} // namespace

pid_t forkTerminalChild() {
    TTtyPort& port = ttyPort();
    port.blockSignals();
    pid_t child = fork();
    if (child == 0) {
        defaultAction(SIGPIPE);
        defaultAction(SIGXFSZ);
        // The child inherits the mask blocked before the fork, and a program it executes would
        // inherit it too.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        return 0;
    }
    if (child > 0) {
        port.setChild(child);
        terminalCustody().lend();
    }
    port.unblockSignals();
    return child;
}

int waitTerminalChild(pid_t child) {
    int status = 0;
    // A handled signal interrupts waitpid while the child still runs.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    TTtyPort& port = ttyPort();
    port.blockSignals();
    port.setChild(-1);
    port.unblockSignals();
    terminalCustody().reclaim();
    return status;
}
