#include "bench/side_by_side.h"
#include <algorithm>
#include <chrono>
#include <vector>

void runScene(benchmark::State& state, const TScene& scene, TFrameSink& sink) {
    using clock = std::chrono::steady_clock;
    const std::vector<TFrame>& frames = scene.frames;
    bool whole = frames.size() == 1;
    sink.start(frames.back());
    std::vector<double> times;
    size_t bytes = 0, i = 0;
    times.reserve(1 << 16);
    for (auto _ : state) {
        const TFrame& from = frames[(i + frames.size() - 1) % frames.size()];
        const TFrame& to = frames[i % frames.size()];
        ++i;
        sink.change(from, to);
        auto t0 = clock::now();
        sink.show(whole);
        auto t1 = clock::now();
        double ns = std::chrono::duration<double, std::nano>(t1 - t0).count();
        state.SetIterationTime(ns * 1e-9);
        if (times.size() < times.capacity()) times.push_back(ns);
        bytes += sink.takeBytes();
    }
    std::vector<double> sorted = times;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    double limit = sorted.empty() ? 0 : sorted[sorted.size() / 2] * 20;
    double sum = 0;
    size_t kept = 0;
    for (double t : times)
        if (t <= limit) {
            sum += t;
            ++kept;
        }
    state.counters["bytes/frame"] = double(bytes) / double(std::max<size_t>(i, 1));
    state.counters["cpu_ns/frame"] = kept ? sum / double(kept) : 0;
}
