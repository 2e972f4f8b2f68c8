#pragma once
#include "framework/core/point.h"
#include <string_view>

// The controlling terminal: its descriptors, its modes, and what the framework sends when it
// takes the terminal and gives it back. One per process, because the signal handlers that
// restore the terminal on the way out must find it.
//
// Nothing is written to the terminal before acquire(). From the first acquire() on, every way
// out of the process restores it: exit (atexit) and every signal that ends the process
// (restore, then end by the same signal); Ctrl+Z gives it back and takes it again on fg, or,
// without job control, leaves the screen alone.
class TTerminalDevice {
public:
    // Signal notes (takeSignalNotes).
    enum : unsigned { noteResized = 1, noteContinued = 2 };

    // Opens the terminal: standard input and output when both are terminals, else /dev/tty.
    TTerminalDevice();
    ~TTerminalDevice();
    TTerminalDevice(const TTerminalDevice&) = delete;
    TTerminalDevice& operator=(const TTerminalDevice&) = delete;

    int inputFd() const { return in; }
    // Readable when a signal has left a note.
    int wakeFd() const;
    // The terminal's size in cells as last asked (80x25 when it cannot be asked): frames use
    // it without a system call, and a resize note asks again (askSize).
    TPoint size() const { return knownSize; }
    TPoint askSize();

    // Raw input, alternate screen, cursor hidden, mouse and bracketed paste on. linuxConsole
    // selects the restore of the cursor shape.
    void acquire(bool linuxConsole);
    // Restores the modes found at the first acquire, leaves the alternate screen, shows the
    // cursor, mouse and paste off; clears the normal screen when clear is set.
    void release(bool clear);
    bool acquired() const;
    // Writes all bytes (one write call unless the terminal takes them in parts).
    void write(std::string_view bytes) const;
    // The notes the signal handlers left since the last call. A Ctrl+Z noted meanwhile is
    // carried out here: the program stops, and comes back with noteContinued. drainWake:
    // the wake pipe was seen readable, empty it (otherwise no system call is made).
    unsigned takeSignalNotes(bool drainWake = true);

    // While released: the alternate screen, cleared, over the untouched normal screen.
    void showBlankScreen();
    // While released: raw input without echo, and back to the saved modes.
    void beginRawRead();
    void endRawRead();

private:
    int in = -1;
    int out = -1;
    bool ownsFd = false;
    TPoint knownSize{80, 25};
};
