#include "framework/terminal/terminal_device.h"
#include "framework/terminal/terminal_signals.h"
#include <fcntl.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
// Mouse reporting: clicks (1000), drags (1002), in SGR form (1006); bracketed paste (2004).
// Alt and Meta as an ESC prefix (1036, 1039): xterm's default sends them as an 8-bit byte,
// which a UTF-8 terminal turns into a character. Those two modes are saved first and
// restored on the way out, so the terminal keeps its own setting; terminals that do not
// know them ignore all three requests.
constexpr std::string_view enterSequence =
    "\x1b[?1036;1039s\x1b[?1036;1039h"
    "\x1b[?1049h\x1b[?25l\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?2004h";
// Leaving the alternate screen brings the normal screen back as it was found: nothing of it
// is cleared here. The cursor goes home first, with the attributes reset: xterm, resized while
// the alternate screen is shown, drops the normal screen's lines when the cursor is left low.
constexpr std::string_view restoreSequence =
    "\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[?25h\x1b[H\x1b[?1049l"
    "\x1b[?1036;1039r";
// The cursor shape back to the terminal's own: DECSCUSR 0, or the Linux console's default.
constexpr std::string_view shapeRestore = "\x1b[0 q";
constexpr std::string_view linuxShapeRestore = "\x1b[?0c";
constexpr std::string_view clearNormalScreen = "\x1b[H\x1b[2J";

// The pipe the signal handlers write to, so that a sleeping event loop wakes for their notes.
int wakeRead = -1;
int wakeWrite = -1;

// The tty port knows the descriptors and the modes found at the first acquire.
bool portOpened = false;

std::string restoreFor(bool linuxConsole) {
    return std::string(linuxConsole ? linuxShapeRestore : shapeRestore) +
           std::string(restoreSequence);
}
} // namespace

TTerminalDevice::TTerminalDevice() {
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        in = STDIN_FILENO;
        out = STDOUT_FILENO;
    } else {
        int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
        ownsFd = fd >= 0;
        in = fd >= 0 ? fd : STDIN_FILENO;
        out = fd >= 0 ? fd : STDOUT_FILENO;
    }
    askSize();
    if (wakeRead < 0) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
            wakeRead = fds[0];
            wakeWrite = fds[1];
        }
    }
}

TTerminalDevice::~TTerminalDevice() {
    if (acquired()) release(false);
    if (ownsFd) ::close(in);
}

int TTerminalDevice::wakeFd() const {
    return wakeRead;
}

TPoint TTerminalDevice::askSize() {
    winsize ws{};
    if (ioctl(out, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0)
        knownSize = {ws.ws_col, ws.ws_row};
    else if (ioctl(in, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0)
        knownSize = {ws.ws_col, ws.ws_row};
    else
        knownSize = {80, 25};
    return knownSize;
}

void TTerminalDevice::acquire(bool linuxConsole) {
    TTerminalCustody& custody = terminalCustody();
    if (custody.held()) return;
    askSize(); // it may have changed while the terminal was given back
    if (!portOpened) {
        termios saved{};
        tcgetattr(in, &saved);
        ttyPort().open(in, out, saved);
        portOpened = true;
    }
    custody.setSequences(enterSequence, restoreFor(linuxConsole));
    installTerminalSignals(wakeWrite);
    custody.take();
}

void TTerminalDevice::release(bool clear) {
    TTerminalCustody& custody = terminalCustody();
    if (!custody.held()) return;
    custody.giveBack();
    if (clear) write(clearNormalScreen);
}

bool TTerminalDevice::acquired() const {
    return terminalCustody().held();
}

void TTerminalDevice::write(std::string_view bytes) const {
    ttyPort().write(bytes);
}

unsigned TTerminalDevice::takeSignalNotes(bool drainWake) {
    char buf[64];
    while (drainWake && ::read(wakeRead, buf, sizeof buf) > 0) {
    }
    unsigned n = 0;
    if (terminalCustody().carryOutStop()) n |= noteContinued;
    if (takeResizedNote()) n |= noteResized;
    if (takeContinuedNote()) n |= noteContinued;
    return n;
}

void TTerminalDevice::showBlankScreen() {
    if (portOpened) terminalCustody().showBlankScreen();
}

void TTerminalDevice::beginRawRead() {
    if (portOpened) terminalCustody().beginRawRead();
}

void TTerminalDevice::endRawRead() {
    if (portOpened) terminalCustody().endRawRead();
}
