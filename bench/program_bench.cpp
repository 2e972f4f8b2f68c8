// The program as a user meets it. In a pseudo-terminal: how long a lone Esc takes from its byte
// to the screen's change (closing the menu), and how many system calls a key costs (strace
// counting while the menus are stepped through). On a memory display: the peak memory
// after the first hundred operations of a long session and after ten thousand.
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
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

// huedemo in a pseudo-terminal of 80x25 of its own.
class TProgramInPty {
public:
    TProgramInPty() {
        winsize size{25, 80, 0, 0};
        pid = forkpty(&master, nullptr, nullptr, &size);
        if (pid == 0) {
            setenv("TERM", "xterm-256color", 1);
            unsetenv("ESCDELAY");
            execl(HUEDEMO_BENCH_PROGRAM, HUEDEMO_BENCH_PROGRAM, static_cast<char*>(nullptr));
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
    // written nothing for quietMs.
    void settle(int quietMs = 150) {
        char buf[65536];
        pollfd p{master, POLLIN, 0};
        for (int wait = 5000; ::poll(&p, 1, wait) > 0; wait = quietMs)
            if (::read(master, buf, sizeof buf) <= 0) return;
    }
    // Waits for the first output byte; its arrival time.
    Clock::time_point firstOutput() {
        pollfd p{master, POLLIN, 0};
        ::poll(&p, 1, 5000);
        return Clock::now();
    }

    bool state = true;

private:
    int master = -1;
    pid_t pid = -1;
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

long peakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void longSession(benchmark::State& state) {
    constexpr int operations = 10000;
    long peakAfter100 = 0;
    size_t heapAfter100 = 0, heapAtEnd = 0;
    for (auto _ : state) {
        runLongSession(80, 50, operations, [&](int done) {
            if (done == 100) {
                peakAfter100 = peakKb();
                heapAfter100 = mallinfo2().uordblks;
            }
            if (done == operations) heapAtEnd = mallinfo2().uordblks;
        });
    }
    state.counters["peak_kb_after_100"] = double(peakAfter100);
    state.counters["peak_kb_after_10000"] = double(peakKb());
    state.counters["heap_kb_after_100"] = double(heapAfter100) / 1024;
    state.counters["heap_kb_after_10000"] = double(heapAtEnd) / 1024;
}
BENCHMARK(longSession)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
