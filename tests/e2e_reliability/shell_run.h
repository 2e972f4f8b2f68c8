#pragma once
// A copy of a deliverable run from an interactive shell in tmux, the way a user starts it: a
// script notes the terminal modes before the program starts and after it has ended, and prints
// the exit status, so that every way out can be checked for what it leaves behind.
#include "tests/e2e/tmux_session.h"
#include "tests/e2e_app/program_scratch.h"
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

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ShellRun {
public:
    // The shell starts in folder, the scratch folder unless given.
    explicit ShellRun(const ProgramScratch& scratch, const std::string& folder = "")
        : scratch(scratch),
          session(std::make_unique<TmuxSession>(
              "PS1='$ ' exec bash --norc --noprofile -i",
              TmuxOptions().workingDirectory(folder.empty() ? scratch.folder.string() : folder))) {}

    TmuxSession& operator*() { return *session; }
    TmuxSession* operator->() { return session.get(); }

    // Types the command line that runs the program with these arguments and prefix (words
    // before the program: NAME=value settings, or a checker such as valgrind); true once its
    // About box shows on a whole screen. The script notes
    // the modes the moment the program ends: the interactive shell around it would restore
    // them itself after a job dies of a signal.
    bool start(const std::string& arguments = "", const std::string& prefix = "") {
        const std::string modes = (scratch.folder / "modes").string();
        const std::string run = scratch.script(
            "run", "stty -g > " + modes + ".before\n" + prefix + " " + scratch.program() +
                       " \"$@\"\ns=$?\nstty -g > " + modes + ".after\necho \"exit status $s.\"\n");
        if (!shellHasTerminal()) return false;
        // No core files of the crash signals.
        session->sendLiteral("ulimit -c 0; clear; " + run + " " + arguments);
        session->sendKeys({"Enter"});
        return session->waitFor(
            [](const TmuxScreen& s) {
                return s.contains(aboutTitle) && s.contains(statusLineText);
            },
            patience);
    }
    bool closeAboutBox() {
        session->sendKeys({"Enter"});
        return session->waitFor(
            [](const TmuxScreen& s) {
                return !s.contains(aboutTitle) && s.contains(statusLineText);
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
        std::optional<int> status;
        session->waitFor(
            [&status](const TmuxScreen& s) {
                const auto at = s.find("exit status ");
                if (!at) return false;
                const std::string rest = s.text(at->first + 12, at->second, 5);
                const auto dot = rest.find('.');
                if (dot == std::string::npos) return false;
                status = std::stoi(rest.substr(0, dot));
                return true;
            },
            timeout);
        return status;
    }

    // What a program leaves behind when it ends, whatever ended it: the modes it found, the
    // normal screen, no mouse reports, a visible cursor.
    void expectTerminalRestored() {
        const std::string before = readFile(scratch.folder / "modes.before");
        EXPECT_FALSE(before.empty());
        EXPECT_EQ(readFile(scratch.folder / "modes.after"), before) << "stty -g differs";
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
    std::unique_ptr<TmuxSession> session;
};
