// The terminal's custody against a fake terminal and process: every order in which a stop, a
// continue and ending signals can arrive, at every step of every change of hands, ends with
// the program running on its own terminal, stopped, or ended by the signal, and the terminal
// fully restored whenever the program is not running on it.
#include "framework/terminal/terminal_custody.h"
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <vector>

namespace {

// The terminal as far as a restore matters: its modes and the private modes the bytes set.
struct FakeTty {
    bool raw = false;
    std::map<int, bool> modes; // only those the bytes touched

    bool mode(int n) const {
        auto it = modes.find(n);
        return it != modes.end() ? it->second : n == 25; // the cursor starts shown
    }
    bool asFound() const {
        if (raw) return false;
        for (auto [n, on] : modes)
            if (on != (n == 25)) return false;
        return true;
    }
    friend bool operator==(const FakeTty& a, const FakeTty& b) {
        if (a.raw != b.raw) return false;
        for (auto& m : {a.modes, b.modes})
            for (auto [n, on] : m)
                if (a.mode(n) != b.mode(n)) return false;
        return true;
    }
};

// Interprets the private modes of CSI ? Pm h / l / s / r; other bytes change nothing here.
class ModeParser {
public:
    explicit ModeParser(FakeTty& tty) : tty(tty) {}
    void feed(std::string_view bytes) {
        for (size_t i = 0; i + 2 < bytes.size(); ++i) {
            if (bytes.substr(i, 3) != "\x1b[?") continue;
            int numbers[8] = {};
            int count = 1;
            size_t j = i + 3;
            for (; j < bytes.size(); ++j) {
                char c = bytes[j];
                if (c >= '0' && c <= '9')
                    numbers[count - 1] = numbers[count - 1] * 10 + (c - '0');
                else if (c == ';' && count < 8)
                    numbers[count++] = 0;
                else
                    break;
            }
            if (j < bytes.size()) apply(bytes[j], numbers, count);
            i = j;
        }
    }

private:
    void apply(char final, const int* numbers, int count) {
        for (int i = 0; i < count; ++i) {
            int n = numbers[i];
            if (final == 'h' || final == 'l') tty.modes[n] = final == 'h';
            if (final == 's') saved[n] = tty.mode(n);
            if (final == 'r' && saved.count(n)) tty.modes[n] = saved[n];
        }
    }
    FakeTty& tty;
    std::map<int, bool> saved;
};

enum class Arrival { stop, resume, term, interrupt };

std::string name(Arrival a) {
    switch (a) {
    case Arrival::stop:
        return "SIGTSTP";
    case Arrival::resume:
        return "SIGCONT";
    case Arrival::term:
        return "SIGTERM";
    case Arrival::interrupt:
        return "SIGINT";
    }
    return "?";
}

int signalOf(Arrival a) {
    return a == Arrival::term ? SIGTERM : SIGINT;
}

// A signal that arrives just before the port's operation number `at`.
struct Timed {
    Arrival what;
    int at;
};

enum class Outcome { running, stopped, ended };

// The process around the custody: a signal mask, a kernel that delivers, stops and ends it.
class FakeProcess : public TTerminalPort {
public:
    FakeProcess(std::vector<Timed> script, bool jobControl)
        : script(script.begin(), script.end()), jobControl(jobControl), parser(tty) {}

    void attach(TTerminalCustody& c) { custody = &c; }

    // A signal that arrives now, whatever the script says.
    void arriveNow(Arrival a) { arrive(a); }

    // Signals still to come arrive while the program sleeps in its event loop.
    void arriveAll() {
        while (!script.empty() && outcome == Outcome::running) {
            Arrival a = script.front().what;
            script.erase(script.begin());
            arrive(a);
        }
    }

    void setModes(bool raw) override {
        if (!step()) return;
        if (!foreground) modesOverTheShells = true;
        tty.raw = raw;
        if (!raw && leaveUnread) leaveExposed = true;
    }
    void write(std::string_view bytes) override {
        if (!step()) return;
        parser.feed(bytes);
        ++writes;
        if (bytes.find("\x1b[?1049l") != std::string_view::npos) leaveUnread = true;
    }
    void confirmWritten() override {
        if (!step()) return;
        leaveUnread = false;
        if (!foreground) answerToTheShell = true;
    }
    void blockSignals() override {
        if (step()) blocked = true;
    }
    void unblockSignals() override {
        if (!step()) return;
        blocked = false;
        deliverPending();
    }
    bool canStop() override { return step() && jobControl; }
    void stop() override {
        if (!step() || !jobControl) return;
        ++stops;
        writesAtStops.push_back(writes);
        // Stopped: signals arrive but wait for the continue; without one the process stays so.
        while (!script.empty()) {
            Arrival a = script.front().what;
            script.erase(script.begin());
            if (a == Arrival::resume) {
                foreground = backgroundContinues == 0;
                if (!foreground) --backgroundContinues;
                deliverPending();
                return;
            }
            if (a != Arrival::stop) pending.push_back(a);
        }
        finish(Outcome::stopped, 0);
    }
    bool inForeground() override {
        step();
        return foreground;
    }
    bool leadsProcessGroup() override {
        step();
        return !wrapped;
    }
    void takeForeground() override { step(); }
    void endChild(int signal) override {
        if (step()) childSignal = signal;
    }
    void end(int signal) override {
        if (step()) finish(Outcome::ended, signal);
    }

    FakeTty tty;
    Outcome outcome = Outcome::running;
    FakeTty atTheEnd; // the terminal when the process stopped or ended
    int endSignal = 0;
    int childSignal = 0;
    int writes = 0;
    int stops = 0;
    std::vector<int> writesAtStops;
    int backgroundContinues = 0; // continues that leave the process in the background (bg)
    // Under a wrapper leading the group, which a Ctrl+Z stops at once: its shell takes the
    // terminal back and puts its own modes back before the program has given it back.
    bool wrapped = false;
    bool answerToTheShell = false;   // a status request's answer went to the shell
    bool modesOverTheShells = false; // modes set while the shell held the terminal
    int steps = 0;
    // The saved modes came back while the terminal might not yet have read the leaving of the
    // alternate screen, which a signal key's flush would then throw away.
    bool leaveExposed = false;

private:
    // One operation of the port; the signals due arrive first. False once the process has
    // stopped for good or ended: nothing it would do happens any more.
    bool step() {
        if (outcome != Outcome::running) return false;
        if (!inHandler)
            while (!script.empty() && script.front().at <= steps && outcome == Outcome::running) {
                Arrival a = script.front().what;
                script.erase(script.begin());
                arrive(a);
            }
        ++steps;
        return outcome == Outcome::running;
    }
    void arrive(Arrival a) {
        if (a == Arrival::resume) return; // running already
        if (a == Arrival::stop && wrapped && jobControl) {
            foreground = false;
            tty.raw = false;
        }
        if (blocked || inHandler)
            pending.push_back(a);
        else
            deliver(a);
    }
    void deliverPending() {
        while (!pending.empty() && !blocked && outcome == Outcome::running) {
            Arrival a = pending.front();
            pending.erase(pending.begin());
            deliver(a);
        }
    }
    void deliver(Arrival a) {
        inHandler = true;
        if (a == Arrival::stop)
            custody->onStopSignal();
        else
            custody->onEndingSignal(signalOf(a));
        inHandler = false;
    }
    void finish(Outcome o, int signal) {
        outcome = o;
        endSignal = signal;
        atTheEnd = tty;
    }

    std::vector<Timed> script;
    bool jobControl;
    ModeParser parser;
    TTerminalCustody* custody = nullptr;
    bool blocked = false;
    bool inHandler = false;
    std::vector<Arrival> pending;
    bool leaveUnread = false;
    bool foreground = true;
};

constexpr std::string_view enter =
    "\x1b[?1036s\x1b[?1036h\x1b[?1049h\x1b[?25l\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?2004h";
constexpr std::string_view restore =
    "\x1b[0 q\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[?25h\x1b[?1049l\x1b[?1036r";

// What the program does with the terminal, as the calls of the custody it makes.
struct Scenario {
    const char* name;
    std::function<void(TTerminalCustody&)> run;
    bool endsHolding; // the terminal is the program's when it is done
};

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

void eventLoop(TTerminalCustody& c, int turns) {
    for (int i = 0; i < turns; ++i)
        c.carryOutStop();
}

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> all = {
        {"event loop",
         [](TTerminalCustody& c) {
             c.take();
             eventLoop(c, 3);
         },
         true},
        {"normal end",
         [](TTerminalCustody& c) {
             c.take();
             eventLoop(c, 2);
             c.giveBack();
         },
         false},
        {"command interpreter",
         [](TTerminalCustody& c) {
             c.take();
             eventLoop(c, 1);
             c.giveBack();
             c.lend();
             eventLoop(c, 1);
             c.reclaim();
             c.take();
             eventLoop(c, 2);
         },
         true},
        {"user screen",
         [](TTerminalCustody& c) {
             c.take();
             eventLoop(c, 1);
             c.giveBack();
             c.showBlankScreen();
             c.beginRawRead();
             eventLoop(c, 1);
             c.endRawRead();
             c.take();
             eventLoop(c, 2);
         },
         true},
    };
    return all;
}

struct Program {
    FakeProcess process;
    TTerminalCustody custody;
    Program(std::vector<Timed> script, bool jobControl)
        : process(std::move(script), jobControl), custody(process) {
        process.attach(custody);
        custody.setSequences(enter, restore);
    }
    void play(const Scenario& s) {
        s.run(custody);
        // Whatever is still to come arrives while the program waits in its event loop.
        for (int i = 0; i < 4 && process.outcome == Outcome::running; ++i) {
            process.arriveAll();
            eventLoop(custody, 1);
        }
    }
};

const FakeTty& programsTerminal() {
    static const FakeTty taken = [] {
        Program run({}, true);
        run.custody.take();
        return run.process.tty;
    }();
    return taken;
}

std::string describe(const Scenario& s, const std::vector<Timed>& script) {
    std::ostringstream out;
    out << s.name << ":";
    for (const Timed& t : script)
        out << " " << name(t.what) << "@" << t.at;
    return out.str();
}

// Every sequence of up to three arrivals, each at every step from the start onwards.
void forEveryScript(int steps, const std::function<void(const std::vector<Timed>&)>& check) {
    constexpr Arrival kinds[] = {Arrival::stop, Arrival::resume, Arrival::term, Arrival::interrupt};
    std::vector<Timed> script;
    std::function<void(int)> extend = [&](int from) {
        if (!script.empty()) check(script);
        if (script.size() == 3) return;
        for (int at = from; at <= steps; ++at)
            for (Arrival a : kinds) {
                script.push_back({a, at});
                extend(at);
                script.pop_back();
            }
    };
    extend(0);
}

std::string verdict(const Scenario& s, const Program& run, const std::vector<Timed>& script) {
    const FakeProcess& p = run.process;
    if (p.leaveExposed) return "the saved modes came back before the restore was read";
    if (p.outcome == Outcome::ended) {
        bool oneOfThem = false;
        for (const Timed& t : script)
            oneOfThem |= (t.what == Arrival::term || t.what == Arrival::interrupt) &&
                         signalOf(t.what) == p.endSignal;
        if (!oneOfThem) return "ended by a signal that never came";
        if (!p.atTheEnd.asFound()) return "ended with the terminal not restored";
        return "";
    }
    if (p.outcome == Outcome::stopped)
        return p.atTheEnd.asFound() ? "" : "stopped with the terminal not restored";
    if (s.endsHolding && !(p.tty == programsTerminal()))
        return "running without the terminal fully its own";
    if (!s.endsHolding && !p.tty.asFound()) return "ended normally with the terminal not restored";
    return "";
}

class EveryOrder : public testing::TestWithParam<Scenario> {};

TEST_P(EveryOrder, OfStopContinueAndEndingSignalsEndsRunningStoppedOrRestored) {
    const Scenario& s = GetParam();
    Program dry({}, true);
    dry.play(s);
    int failures = 0;
    forEveryScript(dry.process.steps, [&](const std::vector<Timed>& script) {
        if (failures > 3) return;
        Program run(script, true);
        run.play(s);
        std::string fault = verdict(s, run, script);
        if (!fault.empty()) {
            ++failures;
            ADD_FAILURE() << describe(s, script) << ": " << fault;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(TerminalCustody, EveryOrder, testing::ValuesIn(scenarios()),
                         [](const testing::TestParamInfo<Scenario>& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

TEST(TerminalCustody, AnEndingSignalWhileAChildHoldsTheTerminalIsPassedOnAndTheModesRestored) {
    Program run({{Arrival::term, 1000}}, true);
    run.custody.take();
    run.custody.giveBack();
    run.custody.lend();
    run.process.tty.raw = true; // what the child did to the terminal
    run.process.arriveAll();
    EXPECT_EQ(run.process.outcome, Outcome::ended);
    EXPECT_EQ(run.process.childSignal, SIGTERM);
    EXPECT_EQ(run.process.endSignal, SIGTERM);
    EXPECT_TRUE(run.process.atTheEnd.asFound());
}

TEST(TerminalCustody, WithoutJobControlCtrlZLeavesTheScreenAsItWas) {
    for (int at = 0; at < 12; ++at) {
        Program run({{Arrival::stop, at}}, false);
        run.custody.take();
        int writesAfterTake = run.process.writes;
        run.process.arriveAll();
        eventLoop(run.custody, 3);
        EXPECT_EQ(run.process.writes, writesAfterTake) << "Ctrl+Z at step " << at;
        EXPECT_EQ(run.process.stops, 0);
        EXPECT_EQ(run.process.tty, programsTerminal());
    }
}

TEST(TerminalCustody, CtrlZGivesBackStopsAndTakesAgainOnContinue) {
    Program run({{Arrival::resume, 100}}, true); // arrives while stopped
    run.custody.take();
    run.custody.onStopSignal();
    EXPECT_TRUE(run.custody.carryOutStop());
    EXPECT_EQ(run.process.stops, 1);
    EXPECT_EQ(run.process.tty, programsTerminal());
    EXPECT_FALSE(run.custody.carryOutStop()) << "one Ctrl+Z, one stop";
}

// As the job's leader the program keeps the terminal until it stops, and waits for the
// terminal to have read the restore; under a wrapper the shell may hold the terminal already,
// so neither a status request nor the saved modes may reach it.
TEST(TerminalCustody, CtrlZLeavesTheShellItsTerminalWhetherOrNotAWrapperLeadsTheGroup) {
    for (bool wrapped : {false, true}) {
        SCOPED_TRACE(wrapped ? "under a wrapper" : "the job's leader");
        Program run({{Arrival::resume, 100}}, true);
        run.process.wrapped = wrapped;
        run.custody.take();
        const int writesAfterTake = run.process.writes;
        run.process.arriveNow(Arrival::stop);
        EXPECT_TRUE(run.custody.carryOutStop());
        EXPECT_FALSE(run.process.answerToTheShell);
        EXPECT_FALSE(run.process.modesOverTheShells);
        EXPECT_FALSE(run.process.leaveExposed);
        ASSERT_EQ(run.process.stops, 1);
        EXPECT_GT(run.process.writesAtStops[0], writesAfterTake) << "the restore before the stop";
        EXPECT_EQ(run.process.tty, programsTerminal());
    }
}

TEST(TerminalCustody, ContinuedInTheBackgroundItStopsAgainWithoutTouchingTheTerminal) {
    Program run({{Arrival::resume, 100}, {Arrival::resume, 100}}, true);
    run.process.backgroundContinues = 1;
    run.custody.take();
    run.custody.onStopSignal();
    EXPECT_TRUE(run.custody.carryOutStop());
    ASSERT_EQ(run.process.stops, 2);
    EXPECT_EQ(run.process.writesAtStops[1], run.process.writesAtStops[0]);
    EXPECT_EQ(run.process.tty, programsTerminal()) << "taken again once in the foreground";
}

} // namespace
