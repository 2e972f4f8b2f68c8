#include "framework/terminal/terminal_signals.h"
#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace {
// Constant-initialised, so a handler finds both ready whatever the order of static initialisation.
constinit TTtyPort port;
constinit TTerminalCustody custody(port);
volatile sig_atomic_t continued = 0;
volatile sig_atomic_t resized = 0;
int wakeFd = -1;
bool installed = false;

void wake() {
    char c = 1;
    int saved = errno;
    if (wakeFd >= 0) {
        // A full pipe holds a wake-up already: one not written loses nothing.
        [[maybe_unused]] const ssize_t written = ::write(wakeFd, &c, 1);
    }
    errno = saved;
}

void onEnding(int sig) {
    custody.onEndingSignal(sig);
}
void onStop(int) {
    custody.onStopSignal();
    wake();
}
void onContinue(int) {
    continued = 1;
    wake();
}
void onResize(int) {
    resized = 1;
    wake();
}

void restoreAtExit() {
    custody.giveBack();
}

void install(int sig, void (*handler)(int), const sigset_t& mask) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sa.sa_mask = mask;
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, nullptr);
}

bool take(volatile sig_atomic_t& note) {
    bool was = note;
    note = 0;
    return was;
}
} // namespace

TTerminalCustody& terminalCustody() {
    return custody;
}

TTtyPort& ttyPort() {
    return port;
}

void installTerminalSignals(int wakeWrite) {
    if (installed) return;
    installed = true;
    wakeFd = wakeWrite;
    // An ending handler runs with every other ending signal held back, so that it restores
    // once; SIGTTOU too, so that the restore goes through after a child took the foreground.
    sigset_t ending = TTtyPort::endingSignals();
    sigset_t duringEnd = ending;
    // A Ctrl+Z must not stop the process halfway through the restore.
    sigaddset(&duringEnd, SIGTSTP);
    sigaddset(&duringEnd, SIGTTOU);
    for (int sig = 1; sig < NSIG; ++sig)
        if (sigismember(&ending, sig) == 1) install(sig, onEnding, duringEnd);
    sigset_t none;
    sigemptyset(&none);
    install(SIGTSTP, onStop, none);
    install(SIGCONT, onContinue, none);
    install(SIGWINCH, onResize, none);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, nullptr);
    sigaction(SIGXFSZ, &ignore, nullptr);
    std::atexit(restoreAtExit);
}

bool takeContinuedNote() {
    return take(continued);
}

bool takeResizedNote() {
    return take(resized);
}
