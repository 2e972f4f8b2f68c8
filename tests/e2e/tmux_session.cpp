/*
 * Runs programs in private tmux servers, feeds them input and reads back what they draw. Each
 * session starts a server on a socket of its own and kills it in its destructor; every later step
 * is a separate tmux command sent to that socket. A capture fetches the pane with its escape
 * sequences, and the parser turns it into a grid of cells with colours and effects. The waiting
 * methods repeat such queries until a condition holds or the time is up. The session remembers the
 * pane's size because the parser lays out its grid by it.
 */
#include "tests/e2e/tmux_session.h"
#include "tests/e2e/process.h"
#include <array>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace {
// The pause between two rounds of a wait; each round also runs at least one tmux command, so the
// real period is longer.
constexpr std::chrono::milliseconds pollInterval{20};

// The folder of this test process's tmux servers (TMUX_TMPDIR): in the build folder of the run
// (HUEDEMO_BUILD_DIR), else in /tmp, and removed with every socket in it when the process
// ends. tmux leaves a server's socket behind when the server ends: in the machine's own tmux
// folder they would pile up run after run.
class TTmuxFolder {
public:
    // An unset or empty HUEDEMO_BUILD_DIR leads to /tmp. mkdtemp writes the final name into
    // pattern itself, which is why folder is taken from it only afterwards. The variable is set in
    // this process, replacing any outer value, and the tmux commands inherit it.
    TTmuxFolder() {
        const char* build = std::getenv("HUEDEMO_BUILD_DIR");
        std::filesystem::path parent = build && *build ? std::filesystem::path(build) / "tmux-run"
                                                       : std::filesystem::path("/tmp");
        std::filesystem::create_directories(parent);
        std::string pattern = (parent / "huedemo-tmux-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no folder for tmux's sockets");
        folder = pattern;
        setenv("TMUX_TMPDIR", folder.c_str(), 1);
    }
    ~TTmuxFolder() {
        std::error_code error;
        // The overload with an error code, since a destructor must not throw.
        std::filesystem::remove_all(folder, error);
    }
    // A copy would remove the folder in its destructor while the other still uses it.
    TTmuxFolder(const TTmuxFolder&) = delete;
    TTmuxFolder& operator=(const TTmuxFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

const TTmuxFolder& tmuxFolder() {
    // Made on the first call, once even with several threads, and destroyed when the process ends
    // normally.
    static const TTmuxFolder folder;
    return folder;
}

std::string uniqueSocketName() {
    // Called for its effect only: TMUX_TMPDIR must be set before the first tmux command runs. The
    // pid keeps the names of parallel test processes apart, the counter those of sessions within
    // one process.
    tmuxFolder();
    static std::atomic<int> counter{0};
    return "huedemo-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

std::string hexOf(std::string_view bytes) {
    std::string out;
    char buf[4];
    // Unsigned, so that bytes from 0x80 up are not sign-extended: 0xC3 gives "c3" and not
    // "ffffffc3", which buf would cut short.
    for (unsigned char b : bytes) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        out += buf;
    }
    return out;
}

// Applies the parameters of one SGR sequence to the cell attributes.
void applySgr(const std::vector<int>& params, TmuxCell& a) {
    // The parameters act from left to right, so in "0;1;33" the reset comes before the bold and
    // the colour.
    for (size_t i = 0; i < params.size(); ++i) {
        int p = params[i];
        // Reads the colour after 38 or 48 and moves i past what it used; otherwise the 5 in
        // 38;5;11 would be taken for blinking next. 38;5;11 sets index 11, and 38;2;170;85;0 sets
        // 0xAA5500. When parameters are missing, the colour stays as it was.
        auto extended = [&](TmuxColor& target) {
            if (i + 1 < params.size() && params[i + 1] == 5 && i + 2 < params.size()) {
                target = TmuxColor::indexed(params[i + 2]);
                i += 2;
            } else if (i + 1 < params.size() && params[i + 1] == 2 && i + 4 < params.size()) {
                target = TmuxColor::fromRgb((params[i + 2] << 16) | (params[i + 3] << 8) |
                                            params[i + 4]);
                i += 4;
            }
        };
        if (p == 0) {
            // A reset clears colours and effects, but the text and the character set are carried
            // over.
            std::string text = a.text;
            bool lineDrawing = a.lineDrawing; // the character set is no attribute of SGR
            a = TmuxCell{};
            a.lineDrawing = lineDrawing;
            a.text = text;
        } else if (p == 1) {
            a.bold = true;
        } else if (p == 4) {
            a.underline = true;
        } else if (p == 5) {
            a.blink = true;
        } else if (p == 7) {
            a.reverse = true;
        } else if (p == 8) {
            a.hidden = true;
        } else if (p == 22) {
            a.bold = false;
        } else if (p == 24) {
            a.underline = false;
        } else if (p == 25) {
            a.blink = false;
        } else if (p == 27) {
            a.reverse = false;
        } else if (p == 28) {
            a.hidden = false;
        } else if (p >= 30 && p <= 37) {
            a.fg = TmuxColor::indexed(p - 30);
        } else if (p == 38) {
            extended(a.fg);
        } else if (p == 39) {
            a.fg = {};
        } else if (p >= 40 && p <= 47) {
            a.bg = TmuxColor::indexed(p - 40);
        } else if (p == 48) {
            extended(a.bg);
        } else if (p == 49) {
            a.bg = {};
        } else if (p >= 90 && p <= 97) {
            // The bright colours follow the eight normal ones: 93 gives index 11.
            a.fg = TmuxColor::indexed(p - 90 + 8);
        } else if (p >= 100 && p <= 107) {
            a.bg = TmuxColor::indexed(p - 100 + 8);
        }
    }
}

// An SGR mouse report at the 0-based cell (x, y); end is 'M' for press or motion, 'm' for
// release.
std::string sgrMouse(int button, int x, int y, char end) {
    // The protocol counts from 1, so a left press at (10, 3) is sent as "0;11;4M" after the
    // introducer.
    return "\x1b[<" + std::to_string(button) + ";" + std::to_string(x + 1) + ";" +
           std::to_string(y + 1) + end;
}

// Goes by the lead byte alone, so b must be the first byte of a character: 0x41 gives 1, 0xC3
// gives 2, 0xE2 gives 3.
size_t utf8Length(unsigned char b) {
    return b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
}
} // namespace

std::string toString(const TmuxColor& c) {
    char buf[32];
    if (c.kind == TmuxColor::none) return "default";
    if (c.kind == TmuxColor::index)
        std::snprintf(buf, sizeof buf, "index %d", c.value);
    else
        std::snprintf(buf, sizeof buf, "rgb #%06X", c.value);
    return buf;
}

long processCpuTicks(int pid) {
    // For a process that is gone the text stays empty, no parenthesis is found and the result is
    // 0. The kernel counts both times in clock ticks.
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t end = stat.rfind(')'); // the command name may hold blanks and parentheses
    if (end == std::string::npos) return 0;
    // Skips the parenthesis and the blank after it, so that the first field read is number 3.
    std::istringstream fields(stat.substr(end + 2));
    std::string field;
    long utime = 0, stime = 0;
    // Fields 3 onwards follow the name; utime is field 14, stime 15.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

// Within single quotes only the quote itself is special. It is written by closing the quotes,
// adding an escaped one and opening them again: it's becomes 'it'\''s'. An empty word becomes a
// pair of quotes and so remains an argument.
std::string shellQuote(std::string_view word) {
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

TmuxScreen TmuxScreen::parse(std::string_view captured, int width, int height) {
    TmuxScreen s;
    s.w = width;
    s.h = height;
    // The grid starts with marked cells, so that places for which tmux sent nothing can be told
    // from blanks that were really drawn.
    TmuxCell unreported;
    unreported.unreported = true;
    s.rows.assign(size_t(height), std::vector<TmuxCell>(size_t(width), unreported));
    // The current attributes; they live across line ends and change only by an SGR sequence or a
    // shift of the character set.
    TmuxCell attrs;
    int y = 0, x = 0;
    // Lines beyond the height are ignored.
    for (size_t i = 0; i < captured.size() && y < height;) {
        unsigned char b = captured[i];
        if (b == '\n') {
            ++y;
            x = 0;
            ++i;
        } else if (b == 0x1b && i + 1 < captured.size() && captured[i + 1] == '[') {
            size_t j = i + 2;
            std::vector<int> params;
            int value = 0;
            bool any = false;
            while (j < captured.size() && (std::isdigit((unsigned char)captured[j]) ||
                                           captured[j] == ';' || captured[j] == ':')) {
                // A colon separates like a semicolon. A parameter left out counts as 0, so a bare
                // ESC[m yields the single parameter 0, a reset, and "1;33" yields 1 and 33.
                if (captured[j] == ';' || captured[j] == ':') {
                    params.push_back(any ? value : 0);
                    value = 0;
                    any = false;
                } else {
                    value = value * 10 + (captured[j] - '0');
                    any = true;
                }
                ++j;
            }
            params.push_back(any ? value : 0);
            // Only sequences ending in 'm' have an effect; others are skipped with their final
            // byte.
            if (j < captured.size() && captured[j] == 'm') applySgr(params, attrs);
            i = j + 1;
        } else if (b == 0x0e || b == 0x0f) { // shifts into and out of the line-drawing set
            attrs.lineDrawing = b == 0x0e;
            ++i;
        } else if (b == 0x1b) {
            i += 2; // another escape: not part of the screen's text
        } else {
            // Limited to what is left, in case the text ends within a character.
            size_t n = std::min(utf8Length(b), captured.size() - i);
            // Characters past the right edge are dropped, though x counts on until the next line.
            // Each character takes one column, whatever its width on a terminal.
            if (x < width) {
                TmuxCell c = attrs;
                c.text = std::string(captured.substr(i, n));
                s.rows[size_t(y)][size_t(x)] = c;
            }
            ++x;
            i += n;
        }
    }
    return s;
}

const TmuxCell& TmuxScreen::cell(int x, int y) const {
    // Static, so that the returned reference stays valid. Callers may ask for cells outside the
    // screen and get this one.
    static const TmuxCell blank;
    if (x < 0 || y < 0 || x >= w || y >= h) return blank;
    return rows[size_t(y)][size_t(x)];
}

// The count is in cells; the result can have more bytes than that.
std::string TmuxScreen::text(int x, int y, int count) const {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += cell(x + i, y).text;
    return out;
}

std::string TmuxScreen::row(int y) const {
    return text(0, y, w);
}

std::string TmuxScreen::dump() const {
    std::string out;
    for (int y = 0; y < h; ++y)
        out += row(y) + "\n";
    return out;
}

bool TmuxScreen::contains(std::string_view text) const {
    return find(text).has_value();
}

// Searches row by row from the top and returns column and row of the first match. Text that runs
// over a line end is not found.
std::optional<std::pair<int, int>> TmuxScreen::find(std::string_view needle) const {
    for (int y = 0; y < h; ++y) {
        // Byte offsets of each cell in the row's text, to turn a match into a column.
        std::string line;
        std::vector<size_t> starts;
        for (int x = 0; x < w; ++x) {
            starts.push_back(line.size());
            line += cell(x, y).text;
        }
        size_t at = line.find(needle);
        if (at != std::string::npos) {
            int x = 0;
            // Goes to the last cell that starts at or before the match. With "☺☻q" the cells start
            // at bytes 0, 3 and 6, so a match at byte 6 is column 2 and not 6.
            while (x + 1 < w && starts[size_t(x + 1)] <= at)
                ++x;
            return std::pair{x, y};
        }
    }
    return std::nullopt;
}

// The session is named like its socket, so target means window 0, pane 0 of it. The tmux commands
// between the semicolons run in order within one call, so the options hold before the program
// starts: even one that ends at once leaves its pane, and no status line takes a row from it.
TmuxSession::TmuxSession(const std::string& command, TmuxOptions options)
    : socket(uniqueSocketName()), target(socket + ":0.0"), width(options.width),
      height(options.height) {
    // A UTF-8 locale unless the options set one, whatever the machine that runs the tests has.
    // No history file: an interactive bash of a test would write its lines into the user's.
    std::string envPart = "env -u COLORTERM -u NO_COLOR -u HUEDEMO_ADAPTER -u LC_ALL -u LC_CTYPE "
                          "LANG=C.UTF-8 HISTFILE= TERM=" +
                          shellQuote(options.terminal);
    // Added after the removals and defaults, so a variable from the options wins. Only the value
    // is quoted; the name must be a plain variable name.
    for (const auto& [name, value] : options.variables)
        envPart += " " + name + "=" + shellQuote(value);
    // tmux passes this string to a shell, so the command is quoted to reach the inner /bin/sh as a
    // single word.
    std::string full = envPart + " /bin/sh -c " + shellQuote(command);
    // The pane stays after the program ends, so that its status can be read.
    std::vector<std::string> args = {
        "start-server", ";",  "set-option",          "-g", "remain-on-exit",
        "on",           ";",  "set-option",          "-g", "status",
        "off",          ";",  "new-session",         "-d", "-s",
        socket,         "-x", std::to_string(width), "-y", std::to_string(height)};
    if (!options.directory.empty()) {
        args.push_back("-c");
        args.push_back(options.directory);
    }
    // Has to be the last argument: new-session takes what follows its options as the command.
    args.push_back(full);
    int status = 0;
    tmux(args, &status);
    if (status != 0) throw std::runtime_error("tmux could not start: " + command);
}

TmuxSession::~TmuxSession() {
    int status = 0;
    tmux({"kill-server"}, &status);
    // A socket that is already gone is no error here, and nothing may be thrown from a destructor.
    std::error_code error;
    std::filesystem::remove(socketPath(), error);
}

std::filesystem::path TmuxSession::socketPath() const {
    // Follows tmux's own layout: below TMUX_TMPDIR a folder named after the user's number, such as
    // tmux-1000, and in it the name given with -L.
    return tmuxFolder().path() / ("tmux-" + std::to_string(geteuid())) / socket;
}

std::string TmuxSession::tmux(const std::vector<std::string>& args, int* status) {
    // -L picks this session's own server, and the empty configuration keeps the user's tmux
    // settings out of the tests.
    std::vector<std::string> argv = {"tmux", "-L", socket, "-f", "/dev/null"};
    argv.insert(argv.end(), args.begin(), args.end());
    return runCapture(argv, status);
}

// Takes tmux's key names, such as "Enter", "M-x" or "C-F5", which tmux turns into the bytes a
// terminal would send.
void TmuxSession::sendKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> args = {"send-keys", "-t", target};
    args.insert(args.end(), keys.begin(), keys.end());
    tmux(args);
}

void TmuxSession::sendLiteral(std::string_view text) {
    // -l turns off the look-up of key names: "Enter" would be typed as five letters.
    tmux({"send-keys", "-t", target, "-l", std::string(text)});
}

void TmuxSession::sendBytes(std::string_view bytes) {
    // -H takes one hexadecimal number per argument, so ESC and "[" go out as 1b and 5b. Escape
    // sequences reach the program byte for byte.
    std::vector<std::string> args = {"send-keys", "-t", target, "-H"};
    std::string hex = hexOf(bytes);
    for (size_t i = 0; i < hex.size(); i += 2)
        args.push_back(hex.substr(i, 2));
    tmux(args);
}

void TmuxSession::paste(std::string_view bytes) {
    std::string pathText = (tmuxFolder().path() / "paste-XXXXXX").string();
    // mkstemp fills in the X's within pathText, so path then names the real file.
    char* path = pathText.data();
    int fd = mkstemp(path);
    if (fd < 0) throw std::runtime_error("no file for the paste");
    // A write may take fewer bytes than it was given, so the rest is sent in further rounds.
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += size_t(n);
    }
    close(fd);
    tmux({"load-buffer", "-b", "paste", path});
    // -r keeps line feeds, which tmux would otherwise send as carriage returns; -d deletes the
    // buffer after use. The file can go afterwards, since each tmux call has ended when it
    // returns.
    tmux({"paste-buffer", "-d", "-r", "-b", "paste", "-t", target});
    unlink(path);
}

void TmuxSession::click(int x, int y, int button) {
    sendBytes(sgrMouse(button, x, y, 'M') + sgrMouse(button, x, y, 'm'));
}

void TmuxSession::doubleClick(int x, int y) {
    const std::string click = sgrMouse(0, x, y, 'M') + sgrMouse(0, x, y, 'm');
    // All four reports go out in one command, so no start of another tmux process can stretch the
    // time between the clicks.
    sendBytes(click + click);
}

void TmuxSession::drag(int fromX, int fromY, int toX, int toY) {
    // The protocol adds 32 to the button for motion while it is held; the left button is 0. One
    // such report jumps straight to the end point, with no cells between.
    constexpr int heldLeftMotion = 32;
    sendBytes(sgrMouse(0, fromX, fromY, 'M') + sgrMouse(heldLeftMotion, toX, toY, 'M') +
              sgrMouse(0, toX, toY, 'm'));
}

TmuxScreen TmuxSession::capture() {
    // -e keeps the colours and effects as escape sequences, -N the blanks at line ends, which may
    // carry a background colour.
    std::string out = tmux({"capture-pane", "-p", "-e", "-N", "-t", target});
    return TmuxScreen::parse(out, width, height);
}

bool TmuxSession::waitFor(const std::function<bool(const TmuxScreen&)>& predicate,
                          std::chrono::milliseconds timeout) {
    auto end = Clock::now() + timeout;
    for (;;) {
        // Tested before the clock, so the predicate runs at least once even with a timeout of
        // zero.
        if (predicate(capture())) return true;
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(pollInterval);
    }
}

bool TmuxSession::waitForText(std::string_view text, std::chrono::milliseconds timeout) {
    return waitFor([&](const TmuxScreen& s) { return s.contains(text); }, timeout);
}

// The typed line contains "ran-$((3))" and only its output reads "ran-3", so the echo of the input
// cannot pass for the result. The semicolon prints the marker even when the line fails: true means
// that it ended, not that it succeeded.
bool TmuxSession::runShellLine(const std::string& line, std::chrono::milliseconds timeout) {
    static std::atomic<int> lines{0};
    const std::string number = std::to_string(++lines);
    sendLiteral(line + "; echo ran-$((" + number + "))");
    sendKeys({"Enter"});
    const std::string marker = "ran-" + number;
    return waitFor(
        [&](const TmuxScreen& s) {
            // The marker must start a row and be followed by a blank, so that "ran-1" does not
            // match "ran-12".
            for (int y = 0; y < s.height(); ++y)
                if (s.row(y).substr(0, marker.size() + 1) == marker + " ") return true;
            return false;
        },
        timeout);
}

// Relies on the pane staying after its program ends. Gives the exit status, or 128 plus the
// signal's number as a shell does, such as 134 for SIGABRT; nullopt when the time runs out first.
std::optional<int> TmuxSession::waitForExit(std::chrono::milliseconds timeout) {
    auto end = Clock::now() + timeout;
    for (;;) {
        if (paneFormat("#{pane_dead}") == "1") {
            std::string signal = paneFormat("#{pane_dead_signal}");
            if (!signal.empty() && signal != "0") return 128 + std::stoi(signal);
            std::string status = paneFormat("#{pane_dead_status}");
            if (!status.empty()) return std::stoi(status);
            // Dead but not reaped yet: the pane's terminal can close before tmux has the
            // process's status, more so on a loaded machine.
        }
        if (Clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(pollInterval);
    }
}

void TmuxSession::recordOutput(const std::string& file) {
    // -O takes only what the pane puts out, from now on. tmux runs the command in a shell, hence
    // the quotes.
    tmux({"pipe-pane", "-O", "-t", target, "cat > " + shellQuote(file)});
}

void TmuxSession::resize(int w, int h) {
    // Stored for the next capture, which must parse with the new size. The program redraws in its
    // own time, so callers wait for the result.
    width = w;
    height = h;
    tmux({"resize-window", "-t", socket, "-x", std::to_string(w), "-y", std::to_string(h)});
}

int TmuxSession::panePid() {
    // This is the process tmux started in the pane, which may be a shell around the program under
    // test. Without an answer from tmux the result is -1.
    std::string pid = paneFormat("#{pane_pid}");
    return pid.empty() ? -1 : std::stoi(pid);
}

std::string TmuxSession::paneFormat(const std::string& format) {
    std::string out = tmux({"display-message", "-p", "-t", target, format});
    // tmux ends its answer with a newline, which would spoil comparisons such as with "1".
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}
