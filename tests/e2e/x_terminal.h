#pragma once
// End-to-end harness: a real terminal emulator (xterm, rxvt-unicode, st or mlterm) on an X
// server of its own (Xvfb), running a shell script in a scratch folder, typed at and clicked
// with xdotool through the X server as a keyboard and a mouse would, its pixels read back from
// the server's frame buffer.
//
//   XTerminalOnXvfb t(XTerminal::st, scratch.folder, "run.sh");
//   ASSERT_TRUE(waitUntil([&] { return t.log().find("About") != std::string::npos; }));
//   t.type({"Return", "alt+x"});
//
// Nothing of the user's own settings is read: HOME is the scratch folder, and no resource
// file or variable names another.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BackgroundProcess;

enum class XTerminal { xterm, urxvt, st, mlterm };
// "xterm", "urxvt", "st", "mlterm".
std::string xTerminalName(XTerminal terminal);

// Polls until done() holds; false when timeout passes first.
bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(20));

// An RGB colour 0xRRGGBB.
using XPixel = unsigned;

class XTerminalOnXvfb {
public:
    // Starts Xvfb and terminal on it, 80x25 cells, running `sh script` in dir. env: more of the
    // environment (nullopt removes a variable). What the terminal is sent is logged: xterm logs
    // it itself (-lf); the others run the script under script(1), whose log holds the same bytes.
    // xterm also prints its screen into dir/screens on CSI i (screens(), screensPrinted()).
    XTerminalOnXvfb(XTerminal terminal, const std::filesystem::path& dir, const std::string& script,
                    const std::map<std::string, std::optional<std::string>>& env = {});
    ~XTerminalOnXvfb();
    XTerminalOnXvfb(const XTerminalOnXvfb&) = delete;
    XTerminalOnXvfb& operator=(const XTerminalOnXvfb&) = delete;

    // What the terminal was sent so far.
    std::string log() const;
    // xterm: how many screens it has printed whole (each ends in a form feed), and the pages.
    long screensPrinted() const;
    std::vector<std::string> screens() const;

    // Types keys (xdotool names) at the terminal's window.
    bool type(const std::vector<std::string>& keys);
    // A click of button 1 in the middle of the cell at column, row (0-based).
    bool click(int column, int row);
    // Resizes the window to columns x rows cells, as a user dragging its corner would.
    bool resize(int columns, int rows);
    // How many pixels of the window show exactly rgb now.
    long pixelsOf(XPixel rgb);

private:
    bool findWindow();
    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0;
    };
    std::optional<Geometry> geometry();

    XTerminal terminal;
    std::filesystem::path dir;
    std::vector<std::string> env;
    std::unique_ptr<BackgroundProcess> xvfb, emulator;
    std::string window;
};
