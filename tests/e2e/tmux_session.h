#pragma once
#include <filesystem>
// End-to-end harness: runs a program in a detached tmux session of its own (its own server,
// `tmux -L`), types at it, and reads its screen back with colours.
//
//   TmuxSession s("./build/huedemo", TmuxOptions().size(80, 25).env("COLORTERM", "truecolor"));
//   ASSERT_TRUE(s.waitForText("About"));
//   s.sendKeys({"Enter"});
//   TmuxScreen screen = s.capture();
//   EXPECT_EQ(screen.cell(0, 0).bg, TmuxColor::indexed(7));
//
// Waits poll the screen until the expectation holds or the timeout passes: no fixed sleeps,
// so the tests hold on a loaded machine.
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A colour as tmux reports it: the terminal's default, a palette index, or an RGB value.
struct TmuxColor {
    enum Kind { none, index, rgb } kind = none;
    int value = 0; // palette index 0-255, or 0xRRGGBB

    static TmuxColor defaultColor() { return {}; }
    static TmuxColor indexed(int i) { return {index, i}; }
    static TmuxColor fromRgb(int rgb) { return {TmuxColor::rgb, rgb}; }
    friend bool operator==(const TmuxColor&, const TmuxColor&) = default;
};
std::string toString(const TmuxColor& c);

struct TmuxCell {
    std::string text = " "; // the character, UTF-8
    TmuxColor fg, bg;
    bool bold = false, underline = false, reverse = false, hidden = false, blink = false;
    bool lineDrawing = false; // text is a VT100 line-drawing character ('q' a horizontal line)
    // Not in the capture: tmux leaves out the erased cells at a row's end, whose background
    // it keeps but does not report.
    bool unreported = false;
};

// One capture of the pane: rows of cells.
class TmuxScreen {
public:
    TmuxScreen() = default;
    // Parses the output of `capture-pane -p -e -N`.
    static TmuxScreen parse(std::string_view captured, int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    // The cell at column x, row y (0-based); a blank default cell outside the pane.
    const TmuxCell& cell(int x, int y) const;
    // Row y as text (UTF-8), trailing blanks included.
    std::string row(int y) const;
    // The text of count cells from (x, y).
    std::string text(int x, int y, int count) const;
    // All rows, joined by newlines; for messages of failed expectations.
    std::string dump() const;
    bool contains(std::string_view text) const;
    // The first position of text on the screen, if it is there.
    std::optional<std::pair<int, int>> find(std::string_view text) const;

private:
    int w = 0, h = 0;
    std::vector<std::vector<TmuxCell>> rows;
};

// How the session starts; chain the setters: TmuxOptions().size(100, 50).term("vt100").
struct TmuxOptions {
    int width = 80;
    int height = 25;
    std::string terminal = "xterm-256color";      // TERM inside the pane
    std::map<std::string, std::string> variables; // more environment, e.g. COLORTERM
    std::string directory;                        // working directory; empty: the current one

    TmuxOptions& size(int w, int h) {
        width = w;
        height = h;
        return *this;
    }
    TmuxOptions& term(std::string t) {
        terminal = std::move(t);
        return *this;
    }
    TmuxOptions& env(const std::string& name, std::string value) {
        variables[name] = std::move(value);
        return *this;
    }
    TmuxOptions& workingDirectory(std::string dir) {
        directory = std::move(dir);
        return *this;
    }
};

class TmuxSession {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds defaultTimeout{10000};

    // Starts `command` (run by /bin/sh) in a new detached session on a server of its own.
    // COLORTERM, NO_COLOR and HUEDEMO_ADAPTER are cleared and the locale is C.UTF-8 (LANG,
    // without LC_ALL and LC_CTYPE) unless the options set them; HISTFILE is empty, so that no
    // shell of a test writes the user's history.
    explicit TmuxSession(const std::string& command, TmuxOptions options = {});
    // Kills the server and with it the program.
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // tmux key names, each one key: "Enter", "Escape", "F2", "M-x", "C-z", "Up", "a".
    void sendKeys(const std::vector<std::string>& keys);
    // Text typed as it is, character by character.
    void sendLiteral(std::string_view text);
    // Raw bytes into the pane's input, e.g. a mouse report the terminal would send.
    void sendBytes(std::string_view bytes);
    // Bytes pasted into the pane as they are (no bracketed-paste marks, no newline changed), as
    // a terminal delivers a clipboard: one write into the pane's input, however long.
    void paste(std::string_view bytes);
    // A mouse click in SGR form at the 0-based cell (x, y): press and release.
    void click(int x, int y, int button = 0);
    // Two clicks in one write, so that however slow the machine they arrive within the
    // double-click time.
    void doubleClick(int x, int y);
    // A left-button drag in SGR form: press at (fromX, fromY), one motion to (toX, toY) with
    // the button held, release there.
    void drag(int fromX, int fromY, int toX, int toY);

    TmuxScreen capture();
    // Waits until the predicate holds for a capture; false on timeout.
    bool waitFor(const std::function<bool(const TmuxScreen&)>& predicate,
                 std::chrono::milliseconds timeout = defaultTimeout);
    bool waitForText(std::string_view text, std::chrono::milliseconds timeout = defaultTimeout);
    // Types a command line at the shell in the pane, with Enter, and waits until it has run:
    // the line ends in an echo whose output ("ran-7") the typed line does not show ("ran-$((7))"),
    // so that the echo of the typing cannot meet the wait.
    bool runShellLine(const std::string& line, std::chrono::milliseconds timeout = defaultTimeout);
    // Waits until the program has ended; its exit status, or nullopt on timeout. A program
    // killed by a signal gives 128 + the signal number. On a loaded machine tmux (3.3) has
    // been seen to leave the pane's process unreaped, so that this times out: where the status
    // matters, let the command print it (`prog; echo status=$?; read x`) and wait for that.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = defaultTimeout);

    // From now on, every byte the pane's programs write goes to file as well.
    void recordOutput(const std::string& file);

    void resize(int width, int height);
    // The process id of the pane's first process (the shell that runs the command).
    int panePid();
    // A tmux format of the pane, e.g. "#{alternate_on}", "#{cursor_flag}", "#{mouse_any_flag}".
    std::string paneFormat(const std::string& format);
    // Runs a tmux command on this session's server; its standard output.
    std::string tmux(const std::vector<std::string>& args, int* status = nullptr);

    const std::string& socketName() const { return socket; }
    // The server's socket: in the test process's own tmux folder (TMUX_TMPDIR), never in the
    // machine's.
    std::filesystem::path socketPath() const;

private:
    std::string socket;
    std::string target;
    int width, height;
};

// The CPU time a process has used so far, user and system, in clock ticks (from /proc); 0 when
// there is no such process.
long processCpuTicks(int pid);

// Shell-quotes a word for /bin/sh.
std::string shellQuote(std::string_view word);
