#pragma once
#include "bench/scenes.h"
#include <benchmark/benchmark.h>

// One side of the comparison: takes a frame's changes (not timed), then shows the frame (the
// timed part), then tells the bytes that frame cost.
class TFrameSink {
public:
    virtual ~TFrameSink() = default;
    // The first frame, shown whole before the measurement.
    virtual void start(const TFrame& first) = 0;
    // The cells that differ between from and to are written; nothing is shown yet.
    virtual void change(const TFrame& from, const TFrame& to) = 0;
    // Shows the changes: a whole repaint when whole is set.
    virtual void show(bool whole) = 0;
    virtual size_t takeBytes() = 0;
};

// Runs the scene's frames in a cycle through both sinks, frame by frame in turn, so that both
// meet the same machine, and times only show(), in the thread's CPU time. Reports per frame
// for each side: bytes and CPU time (the mean over the frames, leaving out those that took 20
// times the median: the thread was interrupted), and the ratios ours / peer.
void runSideBySide(benchmark::State& state, const TScene& scene, TFrameSink& ours,
                   TFrameSink& peer);
