// huedemo in xterm as it comes (no resource that touches keys), on an X server of its own:
// Alt+letter reaches the program, and the terminal is left as it was found, xterm's own Alt
// setting included.
#include "tests/e2e/process.h"
#include "tests/e2e_app/program_scratch.h"
#include "tests/support/file_bytes.h"
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <poll.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds timeout{20};

// Polls until the predicate holds; false when the timeout passes first.
bool waitUntil(const std::function<bool()>& done) {
    for (auto deadline = Clock::now() + timeout; !done();) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Xvfb on the first free display (it names it on a pipe), and an xterm on it that runs a shell
// script in the scratch folder. xterm logs what it is sent (to watch the program's screen) and
// prints its screen into a file on CSI i (to read the normal screen back): the only resources
// set, and none has to do with keys.
class XtermOnXvfb {
public:
    XtermOnXvfb(const ProgramScratch& scratch, const std::string& script) : dir(scratch.folder) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        xvfb = std::make_unique<BackgroundProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten",
                                     "tcp", "-screen", "0", "1024x768x24"},
            environmentWith({}), fds[1]);
        close(fds[1]);
        std::string display = readLine(fds[0]);
        close(fds[0]);
        if (display.empty()) throw std::runtime_error("Xvfb named no display");
        // No user resources: HOME is the scratch folder, and nothing else names a file.
        env = environmentWith({{"DISPLAY", ":" + display},
                               {"HOME", dir.string()},
                               {"LANG", "C.UTF-8"},
                               {"LC_ALL", std::nullopt},
                               {"LC_CTYPE", std::nullopt},
                               {"XENVIRONMENT", std::nullopt},
                               {"XAPPLRESDIR", std::nullopt},
                               {"XUSERFILESEARCHPATH", std::nullopt},
                               {"COLORTERM", std::nullopt},
                               {"NO_COLOR", std::nullopt},
                               {"HUEDEMO_ADAPTER", std::nullopt}});
        std::string screens = (dir / "screens").string();
        xterm = std::make_unique<BackgroundProcess>(
            std::vector<std::string>{
                "xterm", "-geometry", "80x25", "-l", "-lf", (dir / "log").string(), "-xrm",
                "XTerm*printerCommand: cat >> '" + screens + "'", "-xrm",
                "XTerm*printerAutoClose: true", "-xrm", "XTerm*printAttributes: 0", "-xrm",
                "XTerm*printerFormFeed: true", "-e", "sh", "-c",
                "cd '" + dir.string() + "' && exec sh " + script},
            env);
    }

    // What xterm was sent so far.
    std::string log() const { return readFile(dir / "log"); }
    // How many screens xterm has printed whole: each ends in a form feed, and one being
    // written has none yet.
    long screensPrinted() const {
        const std::string printed = readFile(dir / "screens");
        return std::count(printed.begin(), printed.end(), '\f');
    }
    // The screens xterm printed, one page each.
    std::vector<std::string> screens() const {
        std::vector<std::string> pages;
        std::istringstream in(readFile(dir / "screens"));
        for (std::string page; std::getline(in, page, '\f');)
            pages.push_back(page);
        return pages;
    }

    // Types keys (xdotool names) at xterm's window, through the X server as a keyboard would.
    bool type(const std::vector<std::string>& keys) {
        if (!findWindow()) return false;
        int status = 0;
        // The keyboard goes where the pointer is: there is no window manager to give focus.
        runCapture({"xdotool", "mousemove", "--window", window, "40", "40"}, &status, env);
        std::vector<std::string> args = {"xdotool", "key", "--delay", "100"};
        args.insert(args.end(), keys.begin(), keys.end());
        runCapture(args, &status, env);
        return status == 0;
    }

    // Resizes xterm's window to columns x rows cells, as a user dragging its corner would.
    bool resize(int columns, int rows) {
        if (!findWindow()) return false;
        int status = 0;
        runCapture({"xdotool", "windowsize", "--usehints", window, std::to_string(columns),
                    std::to_string(rows)},
                   &status, env);
        return status == 0;
    }

private:
    bool findWindow() {
        if (window.empty() && !waitUntil([&] {
                window = runCapture(
                    {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(xterm->pid())},
                    nullptr, env);
                return !window.empty();
            }))
            return false;
        window = window.substr(0, window.find('\n'));
        return true;
    }

    static std::string readLine(int fd) {
        std::string line;
        char c;
        pollfd p{fd, POLLIN, 0};
        while (poll(&p, 1, int(std::chrono::milliseconds(timeout).count())) > 0 &&
               read(fd, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

    fs::path dir;
    std::vector<std::string> env;
    std::unique_ptr<BackgroundProcess> xvfb, xterm;
    std::string window;
};

// The rows of a printed screen, without trailing blanks, up to the last non-empty one.
std::vector<std::string> rowsOf(const std::string& page) {
    std::vector<std::string> rows;
    std::istringstream in(page);
    for (std::string row; std::getline(in, row);)
        rows.push_back(row.erase(row.find_last_not_of(' ') + 1));
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

TEST(Xterm, AltOpensTheMenuAndAltXEndsWithCodeZeroLeavingTheTerminalAsFound) {
    ProgramScratch scratch(HUEDEMO_PATH);
    scratch.script("run.sh", "echo 'a line the user had'\n"
                             "stty -g > modes.before\n"
                             "printf '\\033[i'\n" // the normal screen, before
                             "./huedemo\n"
                             "echo $? > code\n"
                             "stty -g > modes.after\n"
                             "printf '\\033[i'\n" // and after
                             // What Alt+X sends now that xterm has its own setting back.
                             "stty raw -echo\n"
                             "dd bs=1 count=2 of=alt.after 2>/dev/null\n"
                             "exec sleep 600\n");
    XtermOnXvfb xterm(scratch, "run.sh");
    ASSERT_TRUE(waitUntil([&] { return xterm.log().find("HUEKIT/TINTREV") != std::string::npos; }))
        << xterm.log();
    // Enter closes the about box; Alt+O opens the Options menu, whose items show only there.
    ASSERT_TRUE(xterm.type({"Return", "alt+o"}));
    ASSERT_TRUE(waitUntil([&] {
        return xterm.log().find("palette strings text file") != std::string::npos;
    })) << "the Options menu did not open";
    ASSERT_TRUE(xterm.type({"Escape", "alt+x"}));
    ASSERT_TRUE(waitUntil([&] { return xterm.screensPrinted() == 2; })) << xterm.log();
    EXPECT_EQ(readFile(scratch.folder / "code"), "0\n");
    std::string before = readFile(scratch.folder / "modes.before");
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(readFile(scratch.folder / "modes.after"), before);
    std::vector<std::string> pages = xterm.screens();
    EXPECT_EQ(rowsOf(pages[0]), std::vector<std::string>{"a line the user had"});
    EXPECT_EQ(rowsOf(pages[1]),
              (std::vector<std::string>{"a line the user had", "",
                                        "Thank you for using this demo program."}));
    // xterm as it comes again: Alt+X is the 8-bit meta byte, as UTF-8 (ø).
    ASSERT_TRUE(xterm.type({"alt+x"}));
    fs::path alt = scratch.folder / "alt.after";
    ASSERT_TRUE(waitUntil([&] { return readFile(alt).size() == 2; })) << readFile(alt);
    EXPECT_EQ(readFile(alt), "\xc3\xb8");
}

// xterm drops the normal screen it saved when the window is resized while a program leaves
// the cursor low on the alternate screen: the program homes the cursor before it leaves, so
// the user's lines are still there after a resize, with the farewell below them.
TEST(Xterm, TheNormalScreenSurvivesAResize) {
    ProgramScratch scratch(HUEDEMO_PATH);
    scratch.script("run.sh", "echo 'first line the user had'\n"
                             "echo 'last line the user had'\n"
                             "./huedemo\n"
                             "printf '\\033[i'\n" // the normal screen, after
                             "exec sleep 600\n");
    XtermOnXvfb xterm(scratch, "run.sh");
    ASSERT_TRUE(waitUntil([&] { return xterm.log().find("HUEKIT/TINTREV") != std::string::npos; }))
        << xterm.log();
    ASSERT_TRUE(xterm.type({"Return"}));
    // Smaller, then larger than at the start; the program draws again at each size, whole: the
    // clear it starts with shows that.
    for (auto [columns, rows] : {std::pair{70, 20}, std::pair{100, 30}}) {
        size_t drawn = xterm.log().size();
        ASSERT_TRUE(xterm.resize(columns, rows));
        ASSERT_TRUE(waitUntil([&] {
            return xterm.log().find("\x1b[2J", drawn) != std::string::npos;
        })) << "no redraw at "
            << columns << "x" << rows;
    }
    ASSERT_TRUE(xterm.type({"alt+x"}));
    ASSERT_TRUE(waitUntil([&] { return xterm.screensPrinted() == 1; })) << xterm.log();
    EXPECT_EQ(rowsOf(xterm.screens()[0]),
              (std::vector<std::string>{"first line the user had", "last line the user had", "",
                                        "Thank you for using this demo program."}));
}
} // namespace
