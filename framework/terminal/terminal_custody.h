#pragma once
#include "framework/terminal/terminal_port.h"
#include <csignal>
#include <cstddef>
#include <string_view>

// Who holds the terminal, and one record of what the program has done to it, so that a restore
// undoes exactly that and nothing else, from normal code or from a signal handler.
//
// Every change of hands (take, give back, lend to a child, stop) runs with the ending signals
// blocked, so a handler never meets a half-changed terminal: whatever arrives, the program ends
// up running with the terminal fully its own, stopped, or ended by the signal with the
// terminal fully restored.
class TTerminalCustody {
public:
    explicit constexpr TTerminalCustody(TTerminalPort& port) : port(port) {}
    TTerminalCustody(const TTerminalCustody&) = delete;
    TTerminalCustody& operator=(const TTerminalCustody&) = delete;

    // The bytes that enter the program's screen and leave it again. Copied into fixed storage,
    // for the handlers; set before the first take.
    void setSequences(std::string_view enter, std::string_view restore);

    // Raw modes and the program's screen.
    void take();
    // Undoes what the record holds.
    void giveBack();
    bool held() const { return done & programScreen; }

    // While given back: the alternate screen, cleared, over the untouched normal screen.
    void showBlankScreen();
    // While given back: raw input for one key, and back to the saved modes.
    void beginRawRead();
    void endRawRead();

    // While given back: a child runs on the terminal (a command interpreter), and may change
    // its modes and foreground group; an ending signal meanwhile is passed on to it.
    void lend();
    // The child has ended: the foreground group and the saved modes back.
    void reclaim();

    // The stop asked for by Ctrl+Z, done outside the handler: give back, stop, take again.
    // Without job control nothing happens at all. True when the program was stopped and the
    // screen wants a whole repaint.
    bool carryOutStop();

    // Signal handlers. A stop is only noted, and only while the terminal is held.
    void onStopSignal();
    // Restores what the record holds (after passing the signal to a child holding the
    // terminal), then ends the process by the signal.
    void onEndingSignal(int signal);

private:
    enum : int { rawModes = 1, programScreen = 2, blankScreen = 4, lentToChild = 8 };

    // Blocks the ending signals for the lifetime of a change of hands.
    class Blocked {
    public:
        explicit Blocked(TTerminalPort& port) : port(port) { port.blockSignals(); }
        ~Blocked() { port.unblockSignals(); }
        Blocked(const Blocked&) = delete;
        Blocked& operator=(const Blocked&) = delete;

    private:
        TTerminalPort& port;
    };

    // Whether the terminal's answer to a status request is sure to be read by this process.
    // After a Ctrl+Z, which reaches the whole group, a wrapper leading the group may have
    // stopped already and its shell taken the terminal. An ending signal while the terminal is
    // held comes from kill, not a key: the raw modes have none.
    enum class Answer { ours, unlessAWrapperStopped };

    void mark(int bits) { done = done | bits; }
    void takeNow();
    void undo(Answer answer);

    TTerminalPort& port;
    // Each bit is set before its step starts and cleared once it is undone.
    volatile sig_atomic_t done = 0;
    volatile sig_atomic_t stopAsked = 0;
    char enter[192] = {};
    size_t enterLength = 0;
    char restore[192] = {};
    size_t restoreLength = 0;
};
