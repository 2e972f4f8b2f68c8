// Every way the program can end, from the keyboard or by a signal: whatever ends it, the
// terminal is left as the shell had it and the shell gets the status that the end gives.
#include "tests/e2e_reliability/shell_run.h"
#include <csignal>

namespace {

struct End {
    const char* name;
    // Ends the running program; false when a step it waits for never comes.
    bool (*carryOut)(ShellRun& run);
    int status;
    // Run as the shell's own job, without the script around it (see below).
    bool asJob = false;
};
void PrintTo(const End& e, std::ostream* os) {
    *os << e.name;
}

template <int signal> bool sendSignal(ShellRun& run) {
    const int pid = run.programPid();
    return pid > 0 && kill(pid, signal) == 0;
}

bool altX(ShellRun& run) {
    run->sendKeys({"M-x"});
    return true;
}

// Suspended and brought back: the shell has the terminal in between, and the program takes
// it again at fg. The script around the program stops at once, so the shell's "Stopped" may
// land on the alternate screen before the program leaves it: the stop is read from /proc.
bool stopThenForegroundThenAltX(ShellRun& run) {
    const int pid = run.programPid();
    run->sendKeys({"C-z"});
    if (!run->waitFor([pid](const TmuxScreen&) { return processState(pid) == 'T'; }) ||
        !run.shellHasTerminal())
        return false;
    // What the program wrote before it stopped reaches the pane a moment later.
    EXPECT_TRUE(run->waitFor([&run](const TmuxScreen&) {
        return run->paneFormat("#{alternate_on}") == "0" &&
               run->paneFormat("#{mouse_any_flag}") == "0";
    })) << "stopped on the alternate screen or with mouse reports on";
    run->sendLiteral("fg");
    run->sendKeys({"Enter"});
    if (!run->waitFor([&run](const TmuxScreen& s) {
            return s.contains(statusLineText) && run->paneFormat("#{alternate_on}") == "1";
        }))
        return false;
    return altX(run);
}

const End ends[] = {
    {"AltX", altX, 0},
    {"Sigterm", sendSignal<SIGTERM>, 128 + SIGTERM},
    {"Sighup", sendSignal<SIGHUP>, 128 + SIGHUP},
    {"Sigint", sendSignal<SIGINT>, 128 + SIGINT},
    {"Sigquit", sendSignal<SIGQUIT>, 128 + SIGQUIT},
    {"Sigsegv", sendSignal<SIGSEGV>, 128 + SIGSEGV},
    {"Sigabrt", sendSignal<SIGABRT>, 128 + SIGABRT},
    {"CtrlZThenFgThenAltX", stopThenForegroundThenAltX, 0, true},
};

class Ends : public testing::TestWithParam<End> {};

TEST_P(Ends, LeaveTheTerminalAsFoundWithTheStatusOfTheEnd) {
    ProgramScratch scratch(HUEDEMO_PATH);
    ShellRun run(scratch);
    ASSERT_TRUE(GetParam().asJob ? run.startAsJob() : run.start()) << run->capture().dump();
    ASSERT_TRUE(run.closeAboutBox()) << run->capture().dump();
    ASSERT_TRUE(GetParam().carryOut(run)) << run->capture().dump();
    EXPECT_EQ(run.endStatus(), GetParam().status) << run->capture().dump();
    run.expectTerminalRestored();
}

INSTANTIATE_TEST_SUITE_P(Table, Ends, testing::ValuesIn(ends),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
