#pragma once
#include "framework/terminal/terminal_port.h"
#include <csignal>
#include <sys/types.h>
#include <termios.h>

// The terminal port on the real tty: termios, sigprocmask, raise, the process groups. Fixed
// storage only, set before the handlers are installed, so that a handler may use it.
class TTtyPort : public TTerminalPort {
public:
    // The descriptors, and the modes to restore (the raw ones are derived from them).
    void open(int inFd, int outFd, const termios& saved);
    // The child that holds the terminal while the program waits for it; -1 for none.
    void setChild(pid_t pid) { child = pid; }
    pid_t currentChild() const { return child; }

    // Every signal whose default action ends the process and that the program catches to
    // restore the terminal first (SIGPIPE and SIGXFSZ are ignored instead, SIGKILL cannot be
    // caught).
    static sigset_t endingSignals();

    void setModes(bool raw) override;
    void write(std::string_view bytes) override;
    // Asks for the device status (CSI 5 n) and reads until the answer, for 100 ms at most:
    // keys that come first are dropped, as the terminal is being given back. A terminal that
    // left the request unanswered is not asked again (nor waited for).
    void confirmWritten() override;
    // Nest: the outermost pair sets and restores the mask.
    void blockSignals() override;
    void unblockSignals() override;
    bool canStop() override;
    void stop() override;
    bool inForeground() override;
    bool leadsProcessGroup() override;
    void takeForeground() override;
    void endChild(int signal) override;
    [[noreturn]] void end(int signal) override;

private:
    // Reaps the child within ms milliseconds (forever when negative); true once it is gone.
    bool waitForChild(pid_t pid, int ms);

    int in = -1;
    int out = -1;
    termios saved{};
    termios raw{};
    sigset_t unblocked{}; // the mask before the outermost blockSignals
    int blockDepth = 0;
    volatile pid_t child = -1;
    volatile sig_atomic_t unanswered = 0; // the last status request went unanswered
};

// Raw input: every byte as it comes, no echo, no output processing. ISIG stays so that
// Ctrl+Z stops the program, but Ctrl+C and Ctrl+\ are keys; Ctrl+S/Ctrl+Q too (no IXON).
// NOFLSH: a Ctrl+Z flushes neither the keys typed ahead nor output the terminal has not read.
termios rawModes(const termios& from);
