#pragma once
// A copy of a deliverable run from an interactive shell in tmux, the way a user starts it: a
// script notes the terminal modes before the program starts and after it has ended, and prints
// the exit status, so that every way out can be checked for what it leaves behind.
#include "tests/e2e/tmux_session.h"
#include "tests/e2e_app/program_scratch.h"
#include "tests/support/file_bytes.h"
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

inline const std::string aboutTitle = "HUEKIT/TINTREV Changes Demo";
inline const std::string statusLineText = "Alt+X Exit";
inline const std::string menuCorner = "\xe2\x94\x8c";

// Whether every cell between the menu bar and the status line shows as the first one does.
inline bool bareDesktop(const TmuxScreen& s) {
    const TmuxCell& first = s.cell(0, 1);
    for (int y = 1; y + 1 < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const TmuxCell& c = s.cell(x, y);
            if (c.text != first.text || c.fg != first.fg || c.bg != first.bg) return false;
        }
    return true;
}

// The state letter of a process (R, S, T for stopped, ...), '?' once it is gone.
inline char processState(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string all((std::istreambuf_iterator<char>(stat)), {});
    const auto end = all.rfind(')');
    return end == std::string::npos || end + 2 >= all.size() ? '?' : all[end + 2];
}

// The bytes a process has read so far (rchar of /proc/<pid>/io), -1 once it is gone.
inline long bytesRead(int pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    for (std::string name; io >> name;) {
        long value = 0;
        io >> value;
        if (name == "rchar:") return value;
    }
    return -1;
}

class ShellRun {
public:
    // Who starts the script: an interactive shell, as a user would, or tmux itself, with no
    // shell to read what the program leaves unread when it ends.
    enum Launcher { fromShell, asPaneCommand };

    // The shell starts in folder, the scratch folder unless given.
    explicit ShellRun(const ProgramScratch& scratch, const std::string& folder = "",
                      Launcher launcher = fromShell)
        : scratch(scratch), tmuxOptions(TmuxOptions().workingDirectory(
                                folder.empty() ? scratch.folder.string() : folder)),
          launcher(launcher) {
        if (launcher == fromShell)
            session = std::make_unique<TmuxSession>("PS1='$ ' exec bash --norc --noprofile -i",
                                                    tmuxOptions);
    }

    TmuxSession& operator*() { return *session; }
    TmuxSession* operator->() { return session.get(); }

    // Runs the program's script with these arguments and prefix (words before the program:
    // NAME=value settings, or a checker such as valgrind); true once its About box shows on a
    // whole screen. The script notes the modes the moment the program ends: the interactive
    // shell around it would restore them itself after a job dies of a signal.
    bool start(const std::string& arguments = "", const std::string& prefix = "") {
        const std::string modes = (scratch.folder / "modes").string();
        std::filesystem::remove(statusFile()); // an earlier run's
        // No core files of the crash signals. As the pane's command the script stays: tmux
        // hides the cursor of a dead pane.
        const std::string keepPane = launcher == asPaneCommand ? "exec sleep 600\n" : "";
        // Bytes still on their way when the program ends reach a cooked terminal: a Ctrl+C or
        // Ctrl+\ among them must not end the script before it notes how the program ended.
        // The program itself starts with the usual dispositions.
        const std::string run = scratch.script(
            "run", "ulimit -c 0\ntrap '' INT QUIT\nstty -g > " + modes +
                       ".before\n(trap - INT QUIT; exec env " + prefix + " " + scratch.program() +
                       " \"$@\")\ns=$?\nstty -g > " + modes + ".after\necho $s > " + statusFile() +
                       "\necho \"exit status $s.\"\n" + keepPane);
        if (launcher == asPaneCommand) {
            session = std::make_unique<TmuxSession>("exec " + run + " " + arguments, tmuxOptions);
        } else {
            if (!shellHasTerminal()) return false;
            session->sendLiteral("clear; " + run + " " + arguments);
            session->sendKeys({"Enter"});
        }
        return session->waitFor(
            [](const TmuxScreen& s) {
                return s.contains(aboutTitle) && s.contains(statusLineText);
            },
            patience);
    }
    // The same with the program as the shell's own job, no script around it: the modes and the
    // status are asked for at the prompt. For the ends whose job the shell restores nothing of.
    bool startAsJob() {
        const std::string modes = (scratch.folder / "modes").string();
        asJob = true;
        if (!shellHasTerminal() || !session->runShellLine("stty -g > " + modes + ".before"))
            return false;
        session->sendLiteral("clear; " + scratch.program());
        session->sendKeys({"Enter"});
        return session->waitFor(
            [](const TmuxScreen& s) {
                return s.contains(aboutTitle) && s.contains(statusLineText);
            },
            patience);
    }
    // Enter closes the About box: gone once the desktop is bare again, where the box's lower
    // rows and its shadow were too (a frame arrives top down, the title's row before them).
    bool closeAboutBox() {
        session->sendKeys({"Enter"});
        return session->waitFor(
            [](const TmuxScreen& s) {
                return !s.contains(aboutTitle) && s.contains(statusLineText) && bareDesktop(s);
            },
            patience);
    }
    // Opens the Options menu and chooses the item of that key.
    void options(const char* itemKey) {
        session->sendKeys({"M-o"});
        session->waitForText(menuCorner, patience);
        session->sendKeys({itemKey});
    }

    // The running program: the last of the interactive shell's descendants.
    int programPid() const {
        int pid = session->panePid();
        for (int child = pid; child > 0; child = firstChild(pid))
            pid = child;
        return pid;
    }

    // Waits until the shell has the terminal back (the program ended or stopped).
    bool shellHasTerminal() {
        return session->waitFor(
            [this](const TmuxScreen&) {
                return session->paneFormat("#{pane_current_command}") == "bash";
            },
            patience);
    }

    // The exit status of the program, once its script reports it; nullopt if it never does.
    std::optional<int> endStatus() { return endStatus(patience); }
    std::optional<int> endStatus(std::chrono::milliseconds timeout) {
        if (asJob) {
            // The job has ended once the shell has the terminal and the normal screen back.
            const bool ended = session->waitFor(
                [this](const TmuxScreen&) {
                    return session->paneFormat("#{pane_current_command}") == "bash" &&
                           session->paneFormat("#{alternate_on}") == "0";
                },
                timeout);
            const std::string modes = (scratch.folder / "modes").string();
            if (!ended || !session->runShellLine("s=$?; stty -g > " + modes +
                                                 ".after; echo \"exit status $s.\""))
                return std::nullopt;
        }
        std::optional<int> status;
        session->waitFor(
            [this, &status](const TmuxScreen& s) {
                // The script's note first: bytes the terminal echoes after the end, escapes among
                // them, may well scroll or clear the printed line away.
                std::ifstream noted(statusFile());
                int number = 0;
                if (!asJob && noted >> number) {
                    status = number;
                    return true;
                }
                // The status as the script prints it, digits; the typed line shows "$s".
                for (int y = 0; y < s.height(); ++y) {
                    const std::string row = s.row(y);
                    const auto at = row.find("exit status ");
                    if (at == std::string::npos ||
                        !std::isdigit(static_cast<unsigned char>(row[at + 12])))
                        continue;
                    status = std::stoi(row.substr(at + 12));
                    return true;
                }
                return false;
            },
            timeout);
        return status;
    }

    // Where the script notes the program's status.
    std::string statusFile() const { return (scratch.folder / "status").string(); }

    // The terminal modes after the end are those before the start (stty -g).
    testing::AssertionResult modesRestored() const {
        const std::string before = readFile(scratch.folder / "modes.before");
        const std::string after = readFile(scratch.folder / "modes.after");
        if (!before.empty() && after == before) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "stty -g before: " << before << "after: " << after;
    }

    // What a program leaves behind when it ends, whatever ended it: the modes it found, the
    // normal screen, no mouse reports, a visible cursor.
    void expectTerminalRestored() {
        EXPECT_TRUE(modesRestored());
        EXPECT_EQ(session->paneFormat("#{alternate_on}"), "0") << "still on the alternate screen";
        EXPECT_EQ(session->paneFormat("#{mouse_any_flag}"), "0") << "mouse reporting left on";
        EXPECT_EQ(session->paneFormat("#{mouse_sgr_flag}"), "0") << "SGR mouse mode left on";
        EXPECT_EQ(session->paneFormat("#{cursor_flag}"), "1") << "cursor left hidden";
    }

    // How long each wait of the run lasts: longer for a program under a slow checker.
    std::chrono::milliseconds patience = TmuxSession::defaultTimeout;

private:
    static int firstChild(int pid) {
        const std::string id = std::to_string(pid);
        std::ifstream children("/proc/" + id + "/task/" + id + "/children");
        int child = -1;
        children >> child;
        return child;
    }

    const ProgramScratch& scratch;
    TmuxOptions tmuxOptions;
    Launcher launcher;
    std::unique_ptr<TmuxSession> session;
    bool asJob = false;
};
