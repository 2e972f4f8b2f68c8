#include "framework/terminal/terminal_device.h"
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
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
// is cleared here.
constexpr std::string_view restoreSequence =
    "\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[?25h\x1b[?1049l"
    "\x1b[?1036;1039r";
// The cursor shape back to the terminal's own: DECSCUSR 0, or the Linux console's default.
constexpr std::string_view shapeRestore = "\x1b[0 q";
constexpr std::string_view linuxShapeRestore = "\x1b[?0c";
constexpr std::string_view clearNormalScreen = "\x1b[H\x1b[2J";

// Everything the signal handlers touch: fixed storage, written before they are installed.
struct SignalSafeState {
    int in = -1;
    int out = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    termios saved{};
    termios raw{};
    char restore[128] = {};
    size_t restoreLength = 0;
    volatile sig_atomic_t acquired = 0;
    volatile sig_atomic_t blankShown = 0; // the alternate screen is up while released
    volatile sig_atomic_t resized = 0;
    volatile sig_atomic_t continued = 0;
};
SignalSafeState state;
bool handlersInstalled = false;

void writeAll(int fd, const char* data, size_t length) {
    while (length > 0) {
        ssize_t n = ::write(fd, data, length);
        if (n > 0) {
            data += n;
            length -= size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 100);
        } else {
            return; // the terminal is gone: nothing left to restore it for
        }
    }
}

void note(volatile sig_atomic_t& flag) {
    flag = 1;
    char c = 1;
    int saved = errno;
    if (state.wakeWrite >= 0) (void)::write(state.wakeWrite, &c, 1);
    errno = saved;
}

// Async-signal-safe: a prepared string and tcsetattr.
void restoreTerminal(int when) {
    if (state.acquired || state.blankShown) {
        writeAll(state.out, state.restore, state.restoreLength);
        tcsetattr(state.in, when, &state.saved);
        state.acquired = 0;
        state.blankShown = 0;
    }
}

void takeTerminal() {
    tcsetattr(state.in, TCSANOW, &state.raw);
    writeAll(state.out, enterSequence.data(), enterSequence.size());
    state.acquired = 1;
}

void onTerminate(int sig) {
    // Installed with SA_RESETHAND | SA_NODEFER: the raise ends the process with sig.
    restoreTerminal(TCSANOW);
    raise(sig);
}

void onStop(int) {
    // While the terminal is given back (a command interpreter runs, the user screen shows),
    // Ctrl+Z belongs to whoever has the terminal, not to the program waiting behind it.
    if (!state.acquired) return;
    int savedErrno = errno;
    restoreTerminal(TCSANOW);
    struct sigaction dfl {
    }, ours{};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, &ours);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    raise(SIGTSTP); // stops here until SIGCONT
    sigprocmask(SIG_BLOCK, &tstp, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
    // Take the terminal back at once, so that a frame cut by the stop ends on our screen.
    takeTerminal();
    note(state.continued);
    errno = savedErrno;
}

void onContinue(int) {
    note(state.continued);
}
void onResize(int) {
    note(state.resized);
}

void restoreAtExit() {
    restoreTerminal(TCSADRAIN);
}

void install(int sig, void (*handler)(int), int flags) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = flags;
    sigaction(sig, &sa, nullptr);
}

void installHandlers() {
    if (handlersInstalled) return;
    handlersInstalled = true;
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        install(sig, onTerminate, SA_RESETHAND | SA_NODEFER);
    install(SIGTSTP, onStop, SA_RESTART);
    install(SIGCONT, onContinue, SA_RESTART);
    install(SIGWINCH, onResize, SA_RESTART);
    std::atexit(restoreAtExit);
}

// Raw input: every byte as it comes, no echo, no output processing. ISIG stays so that
// Ctrl+Z stops the program, but Ctrl+C and Ctrl+\ are keys; Ctrl+S/Ctrl+Q too (no IXON).
termios rawModes(const termios& from) {
    termios t = from;
    t.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    t.c_oflag &= ~tcflag_t(OPOST);
    t.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | IEXTEN);
    t.c_cflag = (t.c_cflag & ~tcflag_t(CSIZE | PARENB)) | CS8;
    t.c_cc[VINTR] = _POSIX_VDISABLE;
    t.c_cc[VQUIT] = _POSIX_VDISABLE;
    t.c_cc[VMIN] = 0; // reads return what is there, never block
    t.c_cc[VTIME] = 0;
    return t;
}

void prepareRestore(bool linuxConsole) {
    std::string_view shape = linuxConsole ? linuxShapeRestore : shapeRestore;
    size_t n = 0;
    for (std::string_view part : {shape, restoreSequence}) {
        std::memcpy(state.restore + n, part.data(), part.size());
        n += part.size();
    }
    state.restoreLength = n;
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
    if (state.wakeRead < 0) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
            state.wakeRead = fds[0];
            state.wakeWrite = fds[1];
        }
    }
}

TTerminalDevice::~TTerminalDevice() {
    if (acquired()) release(false);
    if (ownsFd) ::close(in);
}

int TTerminalDevice::wakeFd() const {
    return state.wakeRead;
}

TPoint TTerminalDevice::size() const {
    winsize ws{};
    if (ioctl(out, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0)
        return {ws.ws_col, ws.ws_row};
    if (ioctl(in, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0)
        return {ws.ws_col, ws.ws_row};
    return {80, 25};
}

void TTerminalDevice::acquire(bool linuxConsole) {
    if (state.acquired) return;
    static bool savedOnce = false;
    if (!savedOnce) {
        tcgetattr(in, &state.saved);
        savedOnce = true;
    }
    state.in = in;
    state.out = out;
    state.raw = rawModes(state.saved);
    prepareRestore(linuxConsole);
    installHandlers();
    state.blankShown = 0;
    takeTerminal();
}

void TTerminalDevice::release(bool clear) {
    if (!state.acquired) return;
    restoreTerminal(TCSADRAIN);
    if (clear) write(clearNormalScreen);
}

bool TTerminalDevice::acquired() const {
    return state.acquired;
}

void TTerminalDevice::write(std::string_view bytes) const {
    writeAll(out, bytes.data(), bytes.size());
}

unsigned TTerminalDevice::takeSignalNotes() {
    char buf[64];
    while (::read(state.wakeRead, buf, sizeof buf) > 0) {
    }
    unsigned n = 0;
    if (state.resized) {
        state.resized = 0;
        n |= noteResized;
    }
    if (state.continued) {
        state.continued = 0;
        n |= noteContinued;
    }
    return n;
}

void TTerminalDevice::showBlankScreen() {
    if (state.acquired || state.restoreLength == 0) return;
    state.blankShown = 1;
    write("\x1b[?1049h\x1b[0m\x1b[H\x1b[2J");
}

void TTerminalDevice::beginRawRead() {
    if (state.acquired || state.restoreLength == 0) return;
    termios t = rawModes(state.saved);
    tcsetattr(in, TCSADRAIN, &t);
}

void TTerminalDevice::endRawRead() {
    if (state.acquired || state.restoreLength == 0) return;
    tcsetattr(in, TCSADRAIN, &state.saved);
}
