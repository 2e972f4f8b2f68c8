// The program as a user meets it. In a pseudo-terminal: its start beside the smallest ncurses
// program's, how long a lone Esc takes from its byte to the screen's change (closing the menu),
// how many system calls a key costs (strace counting while the menus are stepped through), its
// own peak memory and heap over 10,000 keys, and how long its exit takes. On a memory display:
// the heap in use after the first hundred operations of a long session and after ten thousand.
#include "bench/session.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A program (huedemo unless named) in a pseudo-terminal of 80x25 of its own, which answers
// the status request (CSI 5 n) as a terminal does, unless told not to.
class TProgramInPty {
public:
    explicit TProgramInPty(const char* program = HUEDEMO_BENCH_PROGRAM) {
        winsize size{25, 80, 0, 0};
        startedAt = Clock::now();
        pid = forkpty(&master, nullptr, nullptr, &size);
        if (pid == 0) {
            setenv("TERM", "xterm-256color", 1);
            unsetenv("ESCDELAY");
            execl(program, program, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~TProgramInPty() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(master);
    }
    bool started() const { return pid > 0; }
    pid_t process() const { return pid; }

    void send(const std::string& bytes) {
        if (::write(master, bytes.data(), bytes.size()) < 0) state = false;
    }
    // Waits for output (every step here makes some), then reads until the program has
    // written nothing for quietMs; the time of the last byte.
    Clock::time_point settle(int quietMs = 150) {
        Clock::time_point last = Clock::now();
        pollfd p{master, POLLIN, 0};
        for (int wait = 5000; ::poll(&p, 1, wait) > 0; wait = quietMs) {
            if (!readSome()) break;
            last = Clock::now();
        }
        return last;
    }
    // Waits for the first output byte; its arrival time.
    Clock::time_point firstOutput() {
        pollfd p{master, POLLIN, 0};
        ::poll(&p, 1, 5000);
        return Clock::now();
    }
    // Reads on until the program has ended (within 5 s); when it ended.
    Clock::time_point awaitEnd() {
        for (auto give = Clock::now() + std::chrono::seconds(5); Clock::now() < give;) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = -1;
                break;
            }
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 1) > 0) readSome();
        }
        return Clock::now();
    }
    // A figure of /proc/PID/status (VmHWM, VmRSS) in KB, read while the program runs.
    long statusKb(const std::string& field) const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(in, line);)
            if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
        return -1;
    }
    // The resident size of its heap (the [heap] mapping of /proc/PID/smaps) in KB.
    long heapKb() const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
        bool inHeap = false;
        for (std::string line; std::getline(in, line);) {
            if (line.find(" [heap]") != std::string::npos)
                inHeap = true;
            else if (inHeap && line.rfind("Rss:", 0) == 0)
                return std::atol(line.c_str() + 4);
        }
        return 0;
    }

    Clock::time_point startedAt;
    bool answersStatus = true;
    bool state = true;

private:
    bool readSome() {
        char buf[65536];
        ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) return false;
        // The request may come split between reads: keep the last few bytes.
        seen.append(buf, size_t(n));
        if (seen.find("\x1b[5n") != std::string::npos) {
            if (answersStatus) send("\x1b[0n");
            seen.clear();
        } else if (seen.size() > 3) {
            seen.erase(0, seen.size() - 3);
        }
        return true;
    }

    int master = -1;
    pid_t pid = -1;
    std::string seen;
};

constexpr const char* keyAltD = "\x1b"
                                "d"; // opens the Demo menu
constexpr const char* keyRight = "\x1b[C";

void loneEsc(benchmark::State& state) {
    TProgramInPty program;
    if (!program.started()) return state.SkipWithError("no pseudo-terminal");
    program.settle();
    program.send("\r"); // the About box
    program.settle();
    std::vector<double> ms;
    for (auto _ : state) {
        program.send(keyAltD);
        program.settle();
        auto sent = Clock::now();
        program.send("\x1b");
        auto changed = program.firstOutput();
        double took = std::chrono::duration<double, std::milli>(changed - sent).count();
        state.SetIterationTime(took / 1000);
        ms.push_back(took);
        program.settle();
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
}
BENCHMARK(loneEsc)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// The calls strace counted in its summary file (the "total" row).
long straceTotal(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    long total = -1;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string w; fields >> w;)
            words.push_back(w);
        if (!words.empty() && words.back() == "total" && words.size() >= 4)
            total = std::atol(words[3].c_str());
    }
    return total;
}

void systemCallsPerKey(benchmark::State& state) {
    constexpr int keys = 40;
    TProgramInPty program;
    if (!program.started()) return state.SkipWithError("no pseudo-terminal");
    program.settle();
    program.send("\r");
    program.settle();
    program.send(keyAltD);
    program.settle();
    std::string summary = "/tmp/huedemo-bench-strace-" + std::to_string(getpid());
    pid_t tracer = fork();
    if (tracer == 0) {
        std::string pid = std::to_string(program.process());
        execlp("strace", "strace", "-q", "-c", "-o", summary.c_str(), "-p", pid.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    program.settle(1000); // strace attaches
    long calls = -1;
    for (auto _ : state) {
        for (int i = 0; i < keys; ++i) {
            program.send(keyRight);
            program.settle(100);
        }
    }
    kill(tracer, SIGINT);
    waitpid(tracer, nullptr, 0);
    calls = straceTotal(summary);
    std::remove(summary.c_str());
    if (calls < 0) return state.SkipWithError("strace gave no summary");
    state.counters["syscalls/key"] = double(calls) / keys;
}
BENCHMARK(systemCallsPerKey)->Iterations(1)->Unit(benchmark::kMillisecond);

void longSession(benchmark::State& state) {
    constexpr int operations = 10000;
    size_t heapAfter100 = 0, heapAtEnd = 0;
    for (auto _ : state) {
        runLongSession(80, 50, operations, [&](int done) {
            if (done == 100) heapAfter100 = mallinfo2().uordblks;
            if (done == operations) heapAtEnd = mallinfo2().uordblks;
        });
    }
    state.counters["heap_kb_after_100"] = double(heapAfter100) / 1024;
    state.counters["heap_kb_after_10000"] = double(heapAtEnd) / 1024;
}
BENCHMARK(longSession)->Iterations(1)->Unit(benchmark::kMillisecond);

// From exec to the first screen written whole (its last byte before a quiet spell), for the
// program and for the smallest ncurses program drawing one coloured screen, in turns; and
// the peak memory (VmHWM) of each once it shows that screen.
void startUp(benchmark::State& state) {
    constexpr int runs = 15, quietMs = 200;
    std::vector<double> ours, theirs;
    long oursKb = 0, theirsKb = 0;
    for (auto _ : state)
        for (int i = 0; i < runs; ++i) {
            for (bool curses : {false, true}) {
                TProgramInPty program(curses ? HUEDEMO_BENCH_CURSES : HUEDEMO_BENCH_PROGRAM);
                if (!program.started()) return state.SkipWithError("no pseudo-terminal");
                double ms = msBetween(program.startedAt, program.settle(quietMs));
                (curses ? theirs : ours).push_back(ms);
                (curses ? theirsKb : oursKb) = program.statusKb("VmHWM");
            }
        }
    state.counters["ours_ms"] = median(ours);
    state.counters["ncurses_ms"] = median(theirs);
    state.counters["ratio"] = median(ours) / median(theirs);
    state.counters["ours_peak_kb"] = double(oursKb);
    state.counters["ncurses_peak_kb"] = double(theirsKb);
}
BENCHMARK(startUp)->Iterations(1)->Unit(benchmark::kMillisecond);

// From Alt+X to the process's end, on a terminal that answers the status request the program
// sends as it gives the terminal back, and on one that never answers.
void exitTime(benchmark::State& state) {
    constexpr int runs = 7;
    std::vector<double> answered, unanswered;
    for (auto _ : state)
        for (int i = 0; i < runs; ++i)
            for (bool answers : {true, false}) {
                TProgramInPty program;
                if (!program.started()) return state.SkipWithError("no pseudo-terminal");
                program.answersStatus = answers;
                program.settle();
                program.send("\r"); // the About box
                program.settle();
                auto sent = Clock::now();
                program.send("\x1b"
                             "x");
                (answers ? answered : unanswered).push_back(msBetween(sent, program.awaitEnd()));
            }
    state.counters["answered_ms"] = median(answered);
    state.counters["unanswered_ms"] = median(unanswered);
}
BENCHMARK(exitTime)->Iterations(1)->Unit(benchmark::kMillisecond);

// The program's own peak memory (VmHWM of its process, read from /proc while it runs) and the
// resident size of its heap, after 100 keys and after 10,000: windows opened, zoomed,
// switched and closed, a dialog, the help window and a palette change, again and again.
void programMemory(benchmark::State& state) {
    const std::vector<std::string> cycle = {"\x1bOQ",    "\x1b[1;3Q", "\x1b[1;5Q", "\x1b[15~",
                                            "\x1b[15~",  "\x1b[17~",  "\x1b[1;3R", "\x1b[1;3R",
                                            "\x1b[1;3R", "\x1bOS",    "\x1b[1;3R", "\x1b[20~",
                                            "\x1b[1;3R", "\x1bo",     "h"};
    constexpr int keys = 10000;
    long peak100 = 0, heap100 = 0, peak = 0, heap = 0;
    for (auto _ : state) {
        TProgramInPty program;
        if (!program.started()) return state.SkipWithError("no pseudo-terminal");
        program.settle();
        program.send("\r"); // the About box
        program.settle();
        for (int sent = 0; sent < keys;) {
            for (const std::string& key : cycle) {
                program.send(key);
                if (++sent == 100) {
                    program.settle(50);
                    peak100 = program.statusKb("VmHWM");
                    heap100 = program.heapKb();
                }
            }
            program.settle(20);
        }
        program.settle(100);
        peak = program.statusKb("VmHWM");
        heap = program.heapKb();
    }
    state.counters["peak_kb_after_100"] = double(peak100);
    state.counters["peak_kb_after_10000"] = double(peak);
    state.counters["heap_rss_kb_after_100"] = double(heap100);
    state.counters["heap_rss_kb_after_10000"] = double(heap);
}
BENCHMARK(programMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
