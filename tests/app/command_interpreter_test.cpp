#include "app/command_interpreter.h"
#include "tests/app/scratch.h"
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// A temporary folder with a shell script that stands in for the command interpreter.
class CommandInterpreter : public testing::Test {
protected:
    // Installs a script as SHELL; it runs with /bin/sh and may use $OUT for its findings.
    void useShell(const std::string& body) {
        setenv("SHELL",
               folder.script("shell.sh", "OUT=" + (folder / "out").string() + "\n" + body).c_str(),
               1);
    }

    std::string output() {
        std::ifstream in(folder / "out");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void run() {
        const TInterruptsIgnored interrupts;
        runCommandInterpreter(interrupts);
    }

    TSavedShell savedShell;
    TScratchFolder folder{"huedemo-shell"};
};

TEST_F(CommandInterpreter, RunsTheShellWithoutArgumentsAndWaitsForIt) {
    useShell("sleep 0.2\necho \"args=$#\" > $OUT\n");
    run();
    EXPECT_EQ(output(), "args=0\n");
}

TEST_F(CommandInterpreter, InterruptsReachTheShellButNotTheProgram) {
    // The shell interrupts its parent, and reports whether SIGINT is ignored in itself.
    useShell("kill -INT $PPID\nkill -QUIT $PPID\n"
             "grep SigIgn /proc/$$/status > $OUT\n");
    {
        const TInterruptsIgnored interrupts;
        runCommandInterpreter(interrupts);
        // Until the program has its terminal back, an interrupt typed ends nothing.
        raise(SIGINT);
    }
    std::string ignored = output();
    ASSERT_FALSE(ignored.empty());
    unsigned long mask = std::stoul(ignored.substr(ignored.find(':') + 1), nullptr, 16);
    EXPECT_EQ(mask & (1ul << (SIGINT - 1)), 0u);
    // The program's own dispositions are back.
    struct sigaction now {};
    sigaction(SIGINT, nullptr, &now);
    EXPECT_NE(now.sa_handler, SIG_IGN);
}

TEST_F(CommandInterpreter, UnsetOrEmptyShellStartsNothing) {
    unsetenv("SHELL");
    run();
    setenv("SHELL", "", 1);
    run();
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

TEST_F(CommandInterpreter, AShellThatCannotStartIsNoError) {
    setenv("SHELL", (folder / "missing").c_str(), 1);
    run();
    SUCCEED();
}

} // namespace
