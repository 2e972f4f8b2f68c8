/*
 * Plays a scene through both sinks, one frame each per benchmark iteration, and turns the tallies
 * into per-frame counters. Around each show() the thread's CPU clock is read; changes go in before
 * and bytes are taken after, outside the timing.
 */
#include "bench/side_by_side.h"
#include <algorithm>
#include <ctime>
#include <vector>

namespace {
double threadCpuNs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// What one side did over the run.
struct TSideTally {
    std::vector<double> times;
    size_t bytes = 0;

    void frame(TFrameSink& sink, const TFrame& from, const TFrame& to, bool whole) {
        sink.change(from, to);
        double t0 = threadCpuNs();
        sink.show(whole);
        double t1 = threadCpuNs();
        // The cap of 65536 times bounds the memory of long runs; bytes are still added for every
        // frame.
        if (times.size() < 1 << 16) times.push_back(t1 - t0);
        bytes += sink.takeBytes();
    }
    double meanNs() const {
        if (times.empty()) return 0;
        std::vector<double> sorted = times;
        std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
        // For 10, 12, 11 and 900 the median taken is 12 and the limit 240, so 900 drops out and
        // the mean is 11.
        double limit = sorted[sorted.size() / 2] * 20, sum = 0;
        size_t kept = 0;
        for (double t : times)
            if (t <= limit) {
                sum += t;
                ++kept;
            }
        return sum / double(kept);
    }
};
} // namespace

void runSideBySide(benchmark::State& state, const TScene& scene, TFrameSink& ours,
                   TFrameSink& peer) {
    const std::vector<TFrame>& frames = scene.frames;
    bool whole = frames.size() == 1;
    // Iteration 0 goes from the last frame to the first, so both sinks must already show the last.
    ours.start(frames.back());
    peer.start(frames.back());
    TSideTally us, them;
    size_t i = 0;
    for (auto _ : state) {
        const TFrame& from = frames[(i + frames.size() - 1) % frames.size()];
        const TFrame& to = frames[i % frames.size()];
        ++i;
        us.frame(ours, from, to, whole);
        them.frame(peer, from, to, whole);
    }
    double n = double(std::max<size_t>(i, 1));
    state.counters["ours_bytes"] = double(us.bytes) / n;
    state.counters["ncurses_bytes"] = double(them.bytes) / n;
    state.counters["ours_cpu_ns"] = us.meanNs();
    state.counters["ncurses_cpu_ns"] = them.meanNs();
    state.counters["bytes_ratio"] = them.bytes ? double(us.bytes) / double(them.bytes) : 0;
    state.counters["cpu_ratio"] = them.meanNs() > 0 ? us.meanNs() / them.meanNs() : 0;
}
