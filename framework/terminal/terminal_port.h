#pragma once
#include <string_view>

// What the terminal's custody does to the world outside: the tty's modes and output, the
// signal mask, the process's own stop, a child that holds the terminal, and the end. The tty
// port does it for real; tests put a fake terminal and process behind it.
//
// Every operation may be called from a signal handler of an ending signal, so a real one uses
// only async-signal-safe calls.
class TTerminalPort {
public:
    virtual ~TTerminalPort() = default;

    // The program's raw modes, or the modes found when the terminal was first taken.
    virtual void setModes(bool raw) = 0;
    virtual void write(std::string_view bytes) = 0;
    // In raw modes: returns once the terminal has read all that was written (or after a while,
    // for a terminal that does not say). A signal key on the cooked terminal flushes what the
    // terminal has not read yet, so what undoes the program's screen must be read before the
    // saved modes come back. Only where the terminal's answer is sure to reach this process.
    virtual void confirmWritten() = 0;
    // Holds back (and lets through again) the signals that end or stop the process.
    virtual void blockSignals() = 0;
    virtual void unblockSignals() = 0;
    // Whether a stop would happen: false without job control, where the kernel discards it.
    virtual bool canStop() = 0;
    // Stops the process and its group; returns once it is continued.
    virtual void stop() = 0;
    // Whether the process group is the terminal's foreground group.
    virtual bool inForeground() = 0;
    // Whether the process leads its process group: the job a shell watches, which the shell
    // cannot see stopped (and take the terminal from) before this process stops or ends. A
    // wrapper leading the group instead (make, sh -c) stops at a Ctrl+Z at once.
    virtual bool leadsProcessGroup() = 0;
    // Makes the process group the terminal's foreground group again (a child may have taken it).
    virtual void takeForeground() = 0;
    // Passes an ending signal on to the child that holds the terminal and waits for it to end.
    virtual void endChild(int signal) = 0;
    // Ends the process by the signal; does not return.
    virtual void end(int signal) = 0;
};
