#pragma once
#include <csignal>

// Ignores SIGINT and SIGQUIT for its lifetime and restores what was there before. While the
// program has given the terminal back (the DOS shell, the user screen) the terminal is cooked,
// so Ctrl+C and Ctrl+\ typed then raise signals: they must not end the program, also in the
// moments between the terminal's return and the program's taking it back.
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

    // Puts back the dispositions found at construction (a child does before it starts the
    // interpreter, so that Ctrl+C reaches the interpreter's jobs).
    void restore() const {
        sigaction(SIGINT, &oldInterrupt, nullptr);
        sigaction(SIGQUIT, &oldQuit, nullptr);
    }

private:
    struct sigaction oldInterrupt {};
    struct sigaction oldQuit {};
};
