// The terminal after the ends a user or the system can force on the program: a paste that holds
// Ctrl+Z with keys right behind it, every signal that ends a process, a signal while the DOS
// shell runs. After each run: the tty modes (stty -g), the alternate screen, mouse reporting and
// the cursor, and which processes are left.
#include "tests/e2e/fence.h"
#include "tests/e2e/process.h"
#include "tests/e2e/tmux_session.h"
#include "tests/e2e_app/program_scratch.h"
#include "tests/support/file_bytes.h"
#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const std::string aboutTitle = "HUEKIT/TINTREV Changes Demo";
constexpr int runsPerRow = 20;

// What /proc tells of a process; the first line of the file, or "" when there is none.
std::string procLine(int pid, const std::string& file) {
    std::string line;
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::getline(in, line);
    return line;
}

// The fields of /proc/<pid>/stat after the command name: state first, then parent, group,
// session; empty when the process is gone.
std::vector<std::string> statFields(int pid) {
    std::string stat = procLine(pid, "stat");
    size_t close = stat.rfind(')');
    std::vector<std::string> fields;
    if (close == std::string::npos) return fields;
    std::istringstream rest(stat.substr(close + 1));
    for (std::string f; rest >> f;)
        fields.push_back(f);
    return fields;
}

char processState(int pid) {
    std::vector<std::string> f = statFields(pid);
    return f.empty() ? 0 : f[0][0];
}

std::vector<int> childrenOf(int pid) {
    std::istringstream in(procLine(pid, "task/" + std::to_string(pid) + "/children"));
    std::vector<int> children;
    for (int child; in >> child;)
        children.push_back(child);
    return children;
}

// The bytes the process has read so far; -1 once it is gone.
long bytesRead(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    long value = -1;
    while (in >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

// Every process of the session but its leader (the pane's own process).
std::vector<int> othersInSession(int leader) {
    std::vector<int> others;
    DIR* proc = opendir("/proc");
    while (dirent* entry = proc ? readdir(proc) : nullptr) {
        int pid = std::atoi(entry->d_name);
        if (pid <= 0 || pid == leader) continue;
        std::vector<std::string> f = statFields(pid);
        if (f.size() > 3 && std::atoi(f[3].c_str()) == leader && f[0] != "Z") others.push_back(pid);
    }
    if (proc) closedir(proc);
    return others;
}

// The tty's modes as stty -g gives them, read from outside the pane.
std::string ttyModes(TmuxSession& s) {
    return runCapture({"stty", "-g", "-F", s.paneFormat("#{pane_tty}")});
}

void expectTerminalRestored(TmuxSession& s, const std::string& before, const std::string& after) {
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(after, before) << "tty modes";
    // The status is on file as soon as the program has ended, but tmux may not have read the
    // program's last output yet: wait for the pane to take it.
    s.waitFor([&](const TmuxScreen&) {
        return s.paneFormat("#{alternate_on} #{mouse_any_flag} #{cursor_flag}") == "0 0 1";
    });
    EXPECT_EQ(s.paneFormat("#{alternate_on}"), "0");
    EXPECT_EQ(s.paneFormat("#{mouse_any_flag}"), "0");
    EXPECT_EQ(s.paneFormat("#{cursor_flag}"), "1");
}

void expectTerminalTheProgramsOwn(TmuxSession& s) {
    EXPECT_EQ(s.paneFormat("#{alternate_on}"), "1");
    EXPECT_EQ(s.paneFormat("#{mouse_any_flag}"), "1");
    EXPECT_EQ(s.paneFormat("#{cursor_flag}"), "0");
}

// Closes the About box; the program's pid, or -1.
int closeAboutBox(TmuxSession& s, int parent) {
    if (!s.waitForText(aboutTitle)) return -1;
    s.sendKeys({"Enter"});
    if (!s.waitFor([](const TmuxScreen& t) { return !t.contains(aboutTitle); })) return -1;
    std::vector<int> children = childrenOf(parent);
    return children.size() == 1 ? children[0] : -1;
}

// The program as a pane's own command, without job control: a wrapper notes the tty modes
// before and after it, then its exit status, and stays. The wrapper ignores the interrupt keys,
// which a paste may still hold when the program has ended.
class Wrapped {
public:
    // shellCommand: what the DOS shell runs, as a line of sh; none when empty. fenced: the
    // program runs fenced into the scratch folder (tests/e2e/fence.h), for random keys.
    explicit Wrapped(const std::string& shellCommand = "", bool fenced = false)
        : scratch(HUEDEMO_PATH), fence(fenced ? fencePrefix(scratch.folder) : "") {
        shell = shellCommand.empty() ? "" : scratch.script("shell.sh", shellCommand);
        launch("");
    }

    // A new run in the same folder; the setup lines (ulimit, for one) apply to the program alone.
    void launch(const std::string& setup) {
        session.reset();
        fs::remove(scratch.folder / "status");
        std::string script = scratch.script(
            "run.sh", "trap '' INT QUIT\nulimit -c 0\nstty -g > before\n(" + setup + "\nexec " +
                          fence + " ./" + scratch.name +
                          ")\ns=$?\nstty -g > after\necho $s > status.new\nmv status.new "
                          "status\nexec sleep 600\n");
        TmuxOptions options;
        options.workingDirectory(scratch.folder.string()).env("SHELL", shell);
        session = std::make_unique<TmuxSession>("exec " + shellQuote(script), options);
    }

    bool start() {
        pid = closeAboutBox(*session, session->panePid());
        return pid > 0;
    }
    bool ended() const { return fs::exists(scratch.folder / "status"); }
    std::optional<int> waitForStatus() {
        if (!session->waitFor([&](const TmuxScreen&) { return ended(); })) return std::nullopt;
        return std::atoi(readFile(scratch.folder / "status").c_str());
    }
    void expectRestored() {
        expectTerminalRestored(*session, readFile(scratch.folder / "before"),
                               readFile(scratch.folder / "after"));
    }

    ProgramScratch scratch;
    std::string fence;
    std::string shell;
    std::unique_ptr<TmuxSession> session;
    int pid = -1;
};

// The program started from an interactive bash, with job control. Bash notes the status of
// each command at its next prompt.
class InShell {
public:
    // sttySetting: a tty setting the shell starts with. fenced: the shell, and the program with
    // it, runs fenced into the scratch folder (tests/e2e/fence.h), for random keys.
    explicit InShell(const std::string& sttySetting = "", bool fenced = false)
        : scratch(HUEDEMO_PATH) {
        TmuxOptions options;
        options.workingDirectory(scratch.folder.string()).env("SHELL", "");
        const std::string fence = fenced ? fencePrefix(scratch.folder) + " " : "";
        session = std::make_unique<TmuxSession>(
            (sttySetting.empty() ? "" : "stty " + sttySetting + "; ") +
                "PS1='$ ' PROMPT_COMMAND='echo $? >> statuses' exec " + fence +
                "bash --norc --noprofile --noediting -i",
            options);
    }

    // wrapper: a line of sh that runs the program given as its $1, as sh -c; none when empty.
    bool start(const std::string& wrapper = "") {
        if (!session->waitFor([&](const TmuxScreen&) { return statuses().size() == 1; }))
            return false;
        before = ttyModes(*session);
        const std::string program = "./" + scratch.name;
        session->sendLiteral(wrapper.empty() ? program
                                             : "sh -c " + shellQuote(wrapper) + " sh " + program);
        session->sendKeys({"Enter"});
        pid = closeAboutBox(*session, session->panePid());
        if (!wrapper.empty() && pid > 0) {
            std::vector<int> children = childrenOf(pid);
            pid = children.size() == 1 ? children[0] : -1;
        }
        return pid > 0;
    }
    // The status bash saw at its nth prompt since the program started (1: the first): the
    // program's end, or 128 + SIGTSTP for a stop.
    std::optional<int> waitForStatus(size_t nth = 1) {
        if (!session->waitFor([&](const TmuxScreen&) { return statuses().size() > nth; }))
            return std::nullopt;
        return statuses()[nth];
    }
    size_t prompts() const { return statuses().size(); }
    // Every status since the program started.
    std::vector<int> statusesSinceStart() const {
        std::vector<int> all = statuses();
        all.erase(all.begin());
        return all;
    }

    ProgramScratch scratch;
    std::unique_ptr<TmuxSession> session;
    std::string before;
    int pid = -1;

private:
    std::vector<int> statuses() const {
        std::istringstream in(readFile(scratch.folder / "statuses"));
        std::vector<int> all;
        for (int status; in >> status;)
            all.push_back(status);
        return all;
    }
};

std::string repeated(std::string_view unit, int times) {
    std::string bytes;
    for (int i = 0; i < times; ++i)
        bytes += unit;
    return bytes;
}

// Ctrl+Z with a killing key right behind it, many times over.
std::string ctrlZThen(char key, int times) {
    return repeated("\x1a" + std::string(50, key), times);
}

// Random bytes: every byte value, Ctrl+Z among them once in 256 on average.
std::string randomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, 0);
    for (char& c : bytes)
        c = char(random() & 0xff);
    return bytes;
}

// Random bytes a shell reads without harm once the program has stopped: none ends a line (so no
// command runs) and none stops the tty's output.
std::string randomKeysForAShell(size_t count, unsigned seed) {
    std::string bytes = randomBytes(count, seed);
    std::erase_if(bytes, [](char c) {
        return std::string_view("\n\r\x04\x13\x11").find(c) != std::string_view::npos;
    });
    return bytes;
}

// The ends random keys may bring: Alt+X among them, or Ctrl+C or Ctrl+\ while the terminal is
// cooked (the DOS shell without a shell, or a Ctrl+Z being carried out).
bool anEndRandomKeysMayBring(int status) {
    return status == 0 || status == 128 + SIGINT || status == 128 + SIGQUIT;
}

// Where the program runs when the paste arrives.
enum class Where {
    paneCommand, // without job control
    shell,       // an interactive bash's job
    shellAtFg,   // a stopped job of bash, the paste right behind the fg that continues it
};

struct Race {
    const char* name;
    Where where;
    // The paste of the given run.
    std::function<std::string(int)> paste;
    // The signal the paste's keys raise on a cooked terminal; 0 for random bytes, whose keys
    // may do anything the program offers (Alt+X among them), so that they run fenced.
    int keySignal;
    bool random() const { return keySignal == 0; }
};
void PrintTo(const Race& r, std::ostream* os) {
    *os << r.name;
}

const Race races[] = {
    {"CtrlZThenCtrlBackslash", Where::paneCommand, [](int) { return ctrlZThen('\x1c', 1000); },
     SIGQUIT},
    {"CtrlZThenCtrlC", Where::paneCommand, [](int) { return ctrlZThen('\x03', 1000); }, SIGINT},
    {"RandomBytes", Where::paneCommand, [](int run) { return randomBytes(8192, unsigned(run)); },
     0},
    {"CtrlZThenCtrlBackslashInAShell", Where::shell, [](int) { return ctrlZThen('\x1c', 20); },
     SIGQUIT},
    {"CtrlZThenCtrlCInAShell", Where::shell, [](int) { return ctrlZThen('\x03', 20); }, SIGINT},
    {"RandomBytesInAShell", Where::shell,
     [](int run) { return randomKeysForAShell(8192, unsigned(run)); }, 0},
    {"CtrlZThenCtrlBackslashAtFg", Where::shellAtFg, [](int) { return ctrlZThen('\x1c', 20); },
     SIGQUIT},
    {"CtrlZThenCtrlCAtFg", Where::shellAtFg, [](int) { return ctrlZThen('\x03', 20); }, SIGINT},
};

// Without job control the kernel discards every stop: the program runs on, with the terminal
// its own, and the Ctrl+\ and Ctrl+C behind each Ctrl+Z are only keys. Then SIGTERM ends it.
void raceWithoutJobControl(const Race& race, int run) {
    Wrapped w("", race.random());
    ASSERT_TRUE(w.start()) << w.session->capture().dump();
    if (race.random()) {
        ASSERT_EQ(processUid(w.pid), fencedUid()) << "the program runs fenced";
    }
    const std::string bytes = race.paste(run);
    // Each Ctrl+Z is a signal, not a byte to read.
    const long toRead = long(bytes.size() - size_t(std::count(bytes.begin(), bytes.end(), '\x1a')));
    const long before = bytesRead(w.pid);
    w.session->paste(bytes);
    ASSERT_TRUE(w.session->waitFor([&](const TmuxScreen&) {
        return w.ended() || bytesRead(w.pid) >= before + toRead;
    })) << "the program reads the whole paste";
    if (!w.ended()) {
        EXPECT_NE(processState(w.pid), 'T');
        if (race.keySignal) expectTerminalTheProgramsOwn(*w.session);
        kill(w.pid, SIGTERM);
    }
    std::optional<int> status = w.waitForStatus();
    ASSERT_TRUE(status.has_value()) << w.session->capture().dump();
    if (race.keySignal)
        EXPECT_EQ(*status, 128 + SIGTERM);
    else
        EXPECT_TRUE(*status == 128 + SIGTERM || anEndRandomKeysMayBring(*status))
            << "status " << *status;
    w.expectRestored();
}

// With job control the first Ctrl+Z stops the program, or a key behind it, once the terminal
// is cooked again, ends it by its signal; the rest of the paste goes to the shell.
void raceInAShell(const Race& race, int run) {
    InShell sh("", race.random());
    ASSERT_TRUE(sh.start()) << sh.session->capture().dump();
    if (race.random()) {
        ASSERT_EQ(processUid(sh.pid), fencedUid()) << "the program runs fenced";
    }
    sh.session->paste(race.paste(run));
    std::optional<int> status = sh.waitForStatus();
    ASSERT_TRUE(status.has_value()) << sh.session->capture().dump();
    if (*status == 128 + SIGTSTP)
        EXPECT_EQ(processState(sh.pid), 'T');
    else if (race.keySignal)
        EXPECT_EQ(*status, 128 + race.keySignal);
    else
        EXPECT_TRUE(anEndRandomKeysMayBring(*status)) << "status " << *status;
    expectTerminalRestored(*sh.session, sh.before, ttyModes(*sh.session));
    if (processState(sh.pid) == 'T') kill(sh.pid, SIGKILL);
}

// The keys land while bash hands the terminal back and the program takes it again. Whatever
// that leaves (running, stopped again, ended), SIGTERM, with SIGCONT for a stop, then ends the
// program with the terminal restored.
void raceAtFg(const Race& race, int) {
    // With noflsh the fg line stays in the input when the keys behind it raise signals.
    InShell sh("noflsh", race.random());
    ASSERT_TRUE(sh.start()) << sh.session->capture().dump();
    sh.session->sendKeys({"C-z"});
    ASSERT_EQ(sh.waitForStatus(), 128 + SIGTSTP) << sh.session->capture().dump();
    sh.session->paste("fg\r" + race.paste(0));
    ASSERT_TRUE(sh.session->waitFor([&](const TmuxScreen&) {
        return sh.prompts() > 2 || sh.session->paneFormat("#{alternate_on}") == "1";
    })) << "fg continues the program";
    kill(sh.pid, SIGTERM);
    kill(sh.pid, SIGCONT);
    ASSERT_TRUE(sh.session->waitFor([&](const TmuxScreen&) { return processState(sh.pid) == 0; }))
        << "state " << processState(sh.pid);
    expectTerminalRestored(*sh.session, sh.before, ttyModes(*sh.session));
}

class PasteRace : public testing::TestWithParam<Race> {};

TEST_P(PasteRace, EndsStoppedRunningOrByTheSignalWithTheTerminalWhole) {
    const Race& race = GetParam();
    for (int run = 0; run < runsPerRow && !HasFailure(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        switch (race.where) {
        case Where::paneCommand:
            raceWithoutJobControl(race, run);
            break;
        case Where::shell:
            raceInAShell(race, run);
            break;
        case Where::shellAtFg:
            raceAtFg(race, run);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pastes, PasteRace, testing::ValuesIn(races),
                         [](const testing::TestParamInfo<Race>& info) {
                             return std::string(info.param.name);
                         });

// Where the kernel discards the stop, Ctrl+Z changes nothing on the screen: a mark written to
// the program's screen behind its back is still there once a key typed after Ctrl+Z shows its
// effect. Giving the terminal back and taking it again would repaint the mark away.
TEST(CtrlZWithoutJobControl, LeavesTheScreenAsItWas) {
    Wrapped w;
    ASSERT_TRUE(w.start()) << w.session->capture().dump();
    {
        std::ofstream tty(w.session->paneFormat("#{pane_tty}"));
        tty << "\x1b[21;60HMARK" << std::flush;
    }
    ASSERT_TRUE(w.session->waitForText("MARK"));
    w.session->sendKeys({"C-z"});
    w.session->sendKeys({"M-d"});
    ASSERT_TRUE(w.session->waitForText("DOS shell")) << w.session->capture().dump();
    EXPECT_TRUE(w.session->capture().contains("MARK")) << w.session->capture().dump();
    EXPECT_NE(processState(w.pid), 'T');
    expectTerminalTheProgramsOwn(*w.session);
}

// How the shell starts the program: as its own job, or under a wrapper that leads the job's
// process group and stops at a Ctrl+Z at once (as make, or sh -c, does).
struct Launch {
    const char* name;
    std::string wrapper;  // a line of sh running the program, its $1; empty for none
    std::string atTheEnd; // what the wrapper writes once the program has ended
};
void PrintTo(const Launch& l, std::ostream* os) {
    *os << l.name;
}

const Launch launches[] = {
    {"AsTheShellsJob", "", ""},
    {"UnderAWrapper", "\"$1\"; echo ended-$?", "ended-0"},
};

constexpr int stopsPerRun = 3;

class StopAndFg : public testing::TestWithParam<Launch> {};

// Each Ctrl+Z gives the shell its terminal whole, and nothing of the program's reaches the
// shell's command line: the fg typed next continues the program, which repaints its screen.
TEST_P(StopAndFg, GivesTheShellItsTerminalAndTheProgramRepaintsAtEachFg) {
    const Launch& launch = GetParam();
    InShell sh;
    ASSERT_TRUE(sh.start(launch.wrapper)) << sh.session->capture().dump();
    std::vector<int> expected;
    for (int stop = 1; stop <= stopsPerRun; ++stop) {
        SCOPED_TRACE("stop " + std::to_string(stop));
        sh.session->sendKeys({"C-z"});
        ASSERT_EQ(sh.waitForStatus(size_t(stop)), 128 + SIGTSTP) << sh.session->capture().dump();
        expected.push_back(128 + SIGTSTP);
        expectTerminalRestored(*sh.session, sh.before, ttyModes(*sh.session));
        // Under a wrapper the shell reports the stop before the program has stopped; an fg
        // meanwhile would meet the program's stop of its group and see the job stop again.
        ASSERT_TRUE(sh.session->waitFor([&](const TmuxScreen&) {
            return processState(sh.pid) == 'T';
        })) << "state "
            << processState(sh.pid);
        sh.session->sendLiteral("fg");
        sh.session->sendKeys({"Enter"});
        // Entering the alternate screen clears it: the menu bar is there once repainted.
        ASSERT_TRUE(sh.session->waitFor([&](const TmuxScreen& t) {
            return sh.session->paneFormat("#{alternate_on}") == "1" && t.contains("Options");
        })) << sh.session->capture().dump();
        expectTerminalTheProgramsOwn(*sh.session);
    }
    sh.session->sendKeys({"M-x"});
    std::optional<int> status = sh.waitForStatus(stopsPerRun + 1);
    ASSERT_TRUE(status.has_value()) << sh.session->capture().dump();
    expected.push_back(0);
    EXPECT_EQ(sh.statusesSinceStart(), expected) << "a command line the shell did not expect";
    const TmuxScreen screen = sh.session->capture();
    EXPECT_FALSE(screen.contains("not found")) << screen.dump();
    if (!launch.atTheEnd.empty()) {
        EXPECT_TRUE(screen.contains(launch.atTheEnd)) << screen.dump();
    }
    expectTerminalRestored(*sh.session, sh.before, ttyModes(*sh.session));
}

INSTANTIATE_TEST_SUITE_P(Launches, StopAndFg, testing::ValuesIn(launches),
                         [](const testing::TestParamInfo<Launch>& info) {
                             return std::string(info.param.name);
                         });

struct Signal {
    const char* name;
    int number;
    bool ends; // else ignored: the program runs on
};
void PrintTo(const Signal& s, std::ostream* os) {
    *os << s.name;
}

const Signal signals[] = {
    {"TERM", SIGTERM, true},     {"HUP", SIGHUP, true},   {"INT", SIGINT, true},
    {"QUIT", SIGQUIT, true},     {"SEGV", SIGSEGV, true}, {"BUS", SIGBUS, true},
    {"ILL", SIGILL, true},       {"FPE", SIGFPE, true},   {"ABRT", SIGABRT, true},
    {"XCPU", SIGXCPU, true},     {"ALRM", SIGALRM, true}, {"USR1", SIGUSR1, true},
    {"USR2", SIGUSR2, true},     {"TRAP", SIGTRAP, true}, {"SYS", SIGSYS, true},
    {"VTALRM", SIGVTALRM, true}, {"PROF", SIGPROF, true}, {"PIPE", SIGPIPE, false},
    {"XFSZ", SIGXFSZ, false},
};

class EverySignal : public testing::TestWithParam<Signal> {};

TEST_P(EverySignal, ThatEndsTheProgramRestoresTheTerminalAndEndsWithItsStatus) {
    const Signal& sig = GetParam();
    Wrapped w;
    ASSERT_TRUE(w.start()) << w.session->capture().dump();
    kill(w.pid, sig.number);
    // An ignored one leaves the program running: Alt+X ends it normally.
    if (!sig.ends) w.session->sendKeys({"M-x"});
    std::optional<int> status = w.waitForStatus();
    ASSERT_TRUE(status.has_value()) << w.session->capture().dump();
    EXPECT_EQ(*status, sig.ends ? 128 + sig.number : 0);
    w.expectRestored();
}

INSTANTIATE_TEST_SUITE_P(Signals, EverySignal, testing::ValuesIn(signals),
                         [](const testing::TestParamInfo<Signal>& info) {
                             return std::string(info.param.name);
                         });

// The processes of the pane's session a test started, killed by PID when it ends, however
// it ends: a job the program failed to end would run on for good.
class TSessionLeftovers {
public:
    explicit TSessionLeftovers(int leader) : leader(leader) {}
    ~TSessionLeftovers() {
        for (int pid : othersInSession(leader))
            kill(pid, SIGKILL);
    }
    TSessionLeftovers(const TSessionLeftovers&) = delete;
    TSessionLeftovers& operator=(const TSessionLeftovers&) = delete;

private:
    int leader;
};

// The pid of the process of the session whose command line is command, or -1.
int processRunning(int leader, const std::string& command) {
    for (int pid : othersInSession(leader)) {
        std::string line = readFile("/proc/" + std::to_string(pid) + "/cmdline");
        std::replace(line.begin(), line.end(), '\0', ' ');
        if (line == command + " ") return pid;
    }
    return -1;
}

// Starts the program and its DOS shell (Demo, DOS shell), whose prompt is "dos$ ".
bool openDosShell(Wrapped& w) {
    if (!w.start()) return false;
    w.session->sendKeys({"M-d"});
    if (!w.session->waitForText("DOS shell")) return false;
    w.session->sendKeys({"Up", "Up", "Enter"});
    return w.session->waitForText("dos$ ");
}

struct DosShellJob {
    const char* name;
    const char* shell; // the interactive shell the DOS shell runs
    bool background;   // the job started with &, else in front
    Signal signal;
};
void PrintTo(const DosShellJob& j, std::ostream* os) {
    *os << j.name;
}

class DosShellJobs : public testing::TestWithParam<DosShellJob> {};

// A job of the DOS shell, in front or in the background, goes with the program on an ending
// signal: dash passes no signal on to its jobs, so the program sends it to the terminal's
// foreground group and to each job's group itself.
TEST_P(DosShellJobs, GoWithTheProgramOnASignalAndNothingIsLeft) {
    const DosShellJob& job = GetParam();
    Wrapped w(std::string("PS1='dos$ ' exec ") + job.shell + " -i\n");
    const TSessionLeftovers leftovers(w.session->panePid());
    ASSERT_TRUE(openDosShell(w)) << w.session->capture().dump();
    w.session->sendLiteral(job.background ? "sleep 777 &" : "sleep 777");
    w.session->sendKeys({"Enter"});
    const int leader = w.session->panePid();
    int sleeper = -1;
    ASSERT_TRUE(w.session->waitFor([&](const TmuxScreen&) {
        return (sleeper = processRunning(leader, "sleep 777")) > 0;
    })) << w.session->capture().dump();
    kill(w.pid, job.signal.number);
    std::optional<int> status = w.waitForStatus();
    ASSERT_TRUE(status.has_value()) << w.session->capture().dump();
    EXPECT_EQ(*status, 128 + job.signal.number);
    w.expectRestored();
    EXPECT_TRUE(w.session->waitFor([&](const TmuxScreen&) {
        return othersInSession(leader).empty();
    })) << "processes left: "
        << othersInSession(leader).size();
    EXPECT_TRUE(processState(sleeper) == 0 || processState(sleeper) == 'Z') << "the job";
}

// While the shell runs, the program ignores SIGINT and SIGQUIT, as system(3) does: they are
// the shell's keys then, and the program runs on once the shell has ended.
TEST(DosShellInterrupts, AreIgnoredWhileTheShellRuns) {
    Wrapped w("PS1='dos$ ' exec dash -i\n");
    const TSessionLeftovers leftovers(w.session->panePid());
    ASSERT_TRUE(openDosShell(w)) << w.session->capture().dump();
    kill(w.pid, SIGINT);
    kill(w.pid, SIGQUIT);
    w.session->sendLiteral("echo still-here");
    w.session->sendKeys({"Enter"});
    ASSERT_TRUE(w.session->waitFor([](const TmuxScreen& t) {
        for (int y = 0; y < 24; ++y)
            if (t.row(y).rfind("still-here", 0) == 0) return true;
        return false;
    })) << w.session->capture().dump();
    EXPECT_NE(processState(w.pid), 0) << "the program runs on";
    w.session->sendLiteral("exit");
    w.session->sendKeys({"Enter"});
    ASSERT_TRUE(w.session->waitFor([](const TmuxScreen& t) { return !t.contains("dos$ "); }));
    w.session->sendKeys({"M-x"});
    std::optional<int> status = w.waitForStatus();
    ASSERT_TRUE(status.has_value()) << w.session->capture().dump();
    EXPECT_EQ(*status, 0);
}

constexpr Signal term{"TERM", SIGTERM, true}, hangUp{"HUP", SIGHUP, true};

INSTANTIATE_TEST_SUITE_P(
    Jobs, DosShellJobs,
    testing::Values(DosShellJob{"DashInFrontTerm", "dash", false, term},
                    DosShellJob{"DashInBackTerm", "dash", true, term},
                    DosShellJob{"DashInFrontHup", "dash", false, hangUp},
                    DosShellJob{"DashInBackHup", "dash", true, hangUp},
                    DosShellJob{"BashInFrontTerm", "bash --norc --noprofile", false, term},
                    DosShellJob{"BashInBackTerm", "bash --norc --noprofile", true, term},
                    DosShellJob{"BashInBackHup", "bash --norc --noprofile", true, hangUp}),
    [](const testing::TestParamInfo<DosShellJob>& info) { return std::string(info.param.name); });

// With SIGXFSZ ignored a write beyond the file size limit fails and says so: Save
// configuration shows the error and the file saved before stays as it was.
TEST(FileSizeLimit, SaveConfigurationShowsTheErrorAndKeepsTheFileSavedBefore) {
    Wrapped w;
    const fs::path config = w.scratch.folder / (w.scratch.name + ".CFG");
    auto optionsMenu = [&](const char* itemKey) {
        w.session->sendKeys({"M-o"});
        ASSERT_TRUE(w.session->waitForText("Save configuration"));
        w.session->sendKeys({itemKey});
    };
    auto save = [&] {
        optionsMenu("s");
        ASSERT_TRUE(w.session->waitForText(" Save Configuration "));
        w.session->sendKeys({"Enter"});
    };
    ASSERT_TRUE(w.start()) << w.session->capture().dump();
    save();
    ASSERT_TRUE(w.session->waitFor([&](const TmuxScreen& t) {
        return !t.contains(" Save Configuration ") && fs::exists(config);
    })) << w.session->capture().dump();
    const std::string saved = readFile(config);
    w.session->sendKeys({"M-x"});
    ASSERT_EQ(w.waitForStatus(), 0);

    w.launch("ulimit -f 0");
    ASSERT_TRUE(w.start()) << w.session->capture().dump();
    optionsMenu("h"); // Change palettes: what would be saved now differs
    save();
    ASSERT_TRUE(w.session->waitForText("Could not save configuration file:"))
        << w.session->capture().dump();
    EXPECT_EQ(readFile(config), saved);
    w.session->sendKeys({"Enter"});
    ASSERT_TRUE(w.session->waitFor(
        [](const TmuxScreen& t) { return !t.contains("Could not save configuration file:"); }));
    w.session->sendKeys({"M-x"});
    EXPECT_EQ(w.waitForStatus(), 0) << "not ended by SIGXFSZ";
    EXPECT_EQ(readFile(config), saved);
    w.expectRestored();
}

} // namespace
