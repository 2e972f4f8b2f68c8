/*
 * Starts a virtual X server and one terminal emulator on it, then drives and observes that
 * terminal from outside. The constructor launches Xvfb, learns the display number through a pipe
 * and builds the environment that the emulator and the xdotool calls share. Input goes through
 * findWindow(), which looks the window up once and keeps its id; clicks and pixel counts also ask
 * for its geometry. Output comes back as files in the scratch folder: the log, the pages xterm
 * prints and the server's frame buffer.
 */
#include "tests/e2e/x_terminal.h"
#include "tests/e2e/process.h"
#include "tests/support/file_bytes.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// click() divides the window by the same grid the emulator is started with, so both must use these
// numbers.
constexpr int columns = 80, rows = 25;

// Reads byte by byte, so nothing after the newline is consumed. Each byte may take up to 20
// seconds; on timeout, end of file or error the text so far is returned, possibly empty.
std::string readLine(int fd) {
    std::string line;
    char c;
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, 20000) > 0 && read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

// A quote inside the word closes the string, adds an escaped quote and reopens it: it's becomes
// 'it'\''s'.
std::string quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The command line that runs `sh script` in dir in terminal, its input logged.
std::vector<std::string> terminalCommand(XTerminal terminal, const fs::path& dir,
                                         const std::string& script) {
    const std::string geometry = std::to_string(columns) + "x" + std::to_string(rows);
    const std::string cd = "cd " + quoted(dir.string()) + " && exec ";
    switch (terminal) {
    case XTerminal::xterm: {
        // The printer command appends, so pages add up in one file. The form feed after each page
        // is what screensPrinted() counts and screens() splits on.
        const std::string screens = (dir / "screens").string();
        return {"xterm",  "-geometry",
                geometry, "-l",
                "-lf",    (dir / "log").string(),
                "-xrm",   "XTerm*printerCommand: cat >> '" + screens + "'",
                "-xrm",   "XTerm*printerAutoClose: true",
                "-xrm",   "XTerm*printAttributes: 0",
                "-xrm",   "XTerm*printerFormFeed: true",
                "-e",     "sh",
                "-c",     cd + "sh " + script};
    }
    // The relative name log lands in dir because the cd runs first, so log() finds it at the same
    // path as xterm's. The -f flushes after each write, which lets a test poll the file while the
    // script runs.
    case XTerminal::urxvt:
    case XTerminal::st:
    case XTerminal::mlterm: {
        // script(1) between the terminal and the script logs what the terminal is sent; it
        // passes the keys on and the window's size changes.
        const std::string logged = cd + "script -qfe -c 'sh " + script + "' log";
        if (terminal == XTerminal::urxvt)
            return {"urxvt", "-geometry", geometry, "-e", "sh", "-c", logged};
        if (terminal == XTerminal::st) return {"stterm", "-g", geometry, "-e", "sh", "-c", logged};
        return {"mlterm", "--geometry", geometry, "-e", "sh", "-c", logged};
    }
    }
    return {};
}

// Each byte is widened before the shift, since a byte of 0x80 or more shifted by 24 would not fit
// a signed int. The bytes 00 00 04 00 give 1024.
std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

} // namespace

std::string xTerminalName(XTerminal terminal) {
    switch (terminal) {
    case XTerminal::xterm:
        return "xterm";
    case XTerminal::urxvt:
        return "urxvt";
    case XTerminal::st:
        return "st";
    case XTerminal::mlterm:
        return "mlterm";
    }
    return "";
}

// The condition is tested before the clock, so it runs at least once even with a zero timeout, and
// success during the last sleep still counts.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    for (auto deadline = Clock::now() + timeout; !done();) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

XTerminalOnXvfb::XTerminalOnXvfb(XTerminal terminal, const fs::path& dir, const std::string& script,
                                 const std::map<std::string, std::optional<std::string>>& more)
    : terminal(terminal), dir(dir) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    // The frame buffer in a file of the scratch folder (XWD), to read the pixels back.
    fs::create_directory(dir / "framebuffer");
    xvfb = std::make_unique<BackgroundProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp",
                                 "-screen", "0", "1024x768x24", "-fbdir",
                                 (dir / "framebuffer").string()},
        environmentWith({}), fds[1]);
    // With this copy of the write end open, readLine() would see no end of file if Xvfb died, and
    // would sit out its whole timeout.
    close(fds[1]);
    const std::string display = readLine(fds[0]);
    close(fds[0]);
    if (display.empty()) throw std::runtime_error("Xvfb named no display");
    std::map<std::string, std::optional<std::string>> changes = {
        {"DISPLAY", ":" + display},
        {"HOME", dir.string()},
        {"LANG", "C.UTF-8"},
        {"LC_ALL", std::nullopt},
        {"LC_CTYPE", std::nullopt},
        {"XENVIRONMENT", std::nullopt},
        {"XAPPLRESDIR", std::nullopt},
        {"XUSERFILESEARCHPATH", std::nullopt},
        {"COLORTERM", std::nullopt},
        {"NO_COLOR", std::nullopt},
        {"HUEDEMO_ADAPTER", std::nullopt},
        {"HUEDEMO_COLORS", std::nullopt},
        {"HUEDEMO_RGB", std::nullopt},
        {"STY", std::nullopt},
        {"TMUX", std::nullopt},
    };
    // The caller's entries come last and so replace the defaults above, including removing one
    // with nullopt.
    for (const auto& [name, value] : more)
        changes[name] = value;
    env = environmentWith(changes);
    emulator = std::make_unique<BackgroundProcess>(terminalCommand(terminal, dir, script), env);
}

// Defined here, where BackgroundProcess is a complete type, as unique_ptr needs to delete it.
// Members go in reverse order of declaration: the emulator before its server.
XTerminalOnXvfb::~XTerminalOnXvfb() = default;

std::string XTerminalOnXvfb::log() const {
    return readFile(dir / "log");
}

long XTerminalOnXvfb::screensPrinted() const {
    const std::string printed = readFile(dir / "screens");
    return std::count(printed.begin(), printed.end(), '\f');
}

// A final form feed adds no empty page, but an unfinished page does appear as the last element, so
// this can hold one more than screensPrinted() counts.
std::vector<std::string> XTerminalOnXvfb::screens() const {
    std::vector<std::string> pages;
    std::istringstream in(readFile(dir / "screens"));
    for (std::string page; std::getline(in, page, '\f');)
        pages.push_back(page);
    return pages;
}

bool XTerminalOnXvfb::findWindow() {
    if (window.empty() && !waitUntil([&] {
            window = runCapture(
                {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(emulator->pid())},
                nullptr, env);
            // st and mlterm set no _NET_WM_PID: the one window on the server is theirs.
            if (window.empty())
                window =
                    runCapture({"xdotool", "search", "--onlyvisible", "--name", "."}, nullptr, env);
            return !window.empty();
        }))
        return false;
    // A search may list several ids, one per line; the first is kept. An id already cut has no
    // newline and stays as it is.
    window = window.substr(0, window.find('\n'));
    return true;
}

bool XTerminalOnXvfb::type(const std::vector<std::string>& keys) {
    if (!findWindow()) return false;
    int status = 0;
    // The keyboard goes where the pointer is: there is no window manager to give focus.
    runCapture({"xdotool", "mousemove", "--window", window, "40", "40"}, &status, env);
    std::vector<std::string> args = {"xdotool", "key", "--delay", "100"};
    args.insert(args.end(), keys.begin(), keys.end());
    runCapture(args, &status, env);
    return status == 0;
}

std::optional<XTerminalOnXvfb::Geometry> XTerminalOnXvfb::geometry() {
    if (!findWindow()) return std::nullopt;
    std::istringstream shell(
        runCapture({"xdotool", "getwindowgeometry", "--shell", window}, nullptr, env));
    Geometry g;
    for (std::string line; std::getline(shell, line);) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = line.substr(0, eq);
        const int value = std::atoi(line.c_str() + eq + 1);
        if (name == "X") g.x = value;
        if (name == "Y") g.y = value;
        if (name == "WIDTH") g.width = value;
        if (name == "HEIGHT") g.height = value;
    }
    // Output without usable sizes leaves the zeros in place and counts as failure.
    if (g.width <= 0 || g.height <= 0) return std::nullopt;
    return g;
}

bool XTerminalOnXvfb::click(int column, int row) {
    const std::optional<Geometry> g = geometry();
    if (!g) return false;
    // Multiplying before dividing keeps the cell's fraction: with a width of 480, column 10 gives
    // 21 * 480 / 160 = 63, the middle of pixels 60 to 65.
    const int x = (2 * column + 1) * g->width / (2 * columns);
    const int y = (2 * row + 1) * g->height / (2 * rows);
    int status = 0;
    runCapture({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y),
                "click", "1"},
               &status, env);
    return status == 0;
}

bool XTerminalOnXvfb::resize(int newColumns, int newRows) {
    if (!findWindow()) return false;
    int status = 0;
    // With --usehints the numbers count the window's size increments, which are character cells
    // here, not pixels.
    runCapture({"xdotool", "windowsize", "--usehints", window, std::to_string(newColumns),
                std::to_string(newRows)},
               &status, env);
    return status == 0;
}

// The result is also 0 when the window or a usable frame buffer is not found, so 0 alone does not
// prove the colour absent.
long XTerminalOnXvfb::pixelsOf(XPixel rgb) {
    const std::optional<Geometry> g = geometry();
    if (!g) return 0;
    // Xvfb's frame buffer as an XWD file: a header of CARD32s, most significant byte first,
    // a colour map, then the pixels.
    const std::string fb = readFile(dir / "framebuffer" / "Xvfb_screen0");
    if (fb.size() < 100) return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(fb.data());
    auto field = [&](int i) { return bigEndian(bytes + 4 * i); };
    const std::uint32_t headerSize = field(0), width = field(4), height = field(5),
                        byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12),
                        colours = field(19);
    if (bitsPerPixel != 32) return 0;
    // The header states its own length, and each colour map entry takes 12 bytes: a 160-byte
    // header with 256 colours puts the pixels at 3232.
    const size_t start = headerSize + size_t(colours) * 12;
    long count = 0;
    // The loops are clipped to the screen, so parts of the window beyond its edges are not
    // counted.
    for (int y = std::max(g->y, 0); y < std::min<int>(g->y + g->height, int(height)); ++y)
        for (int x = std::max(g->x, 0); x < std::min<int>(g->x + g->width, int(width)); ++x) {
            const size_t at = start + size_t(y) * bytesPerLine + size_t(x) * 4;
            if (at + 4 > fb.size()) return count;
            const unsigned char* p = bytes + at;
            // For 0x112233 the file holds 33 22 11 and a padding byte when the least significant
            // byte comes first, otherwise the padding byte and then 11 22 33.
            const XPixel pixel = byteOrder == 0 ? XPixel(p[2]) << 16 | XPixel(p[1]) << 8 | p[0]
                                                : XPixel(p[1]) << 16 | XPixel(p[2]) << 8 | p[3];
            count += pixel == rgb;
        }
    return count;
}
