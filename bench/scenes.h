#pragma once
#include "framework/core/types.h"
#include <string>
#include <vector>

// Screens for the renderer benchmark, as the program's views would draw them: a desktop with
// a menu bar, a status line, windows with frames and shadows, and what changes between frames.
using TFrame = std::vector<ushort>;

// A sequence of frames shown one after the other; after the last comes the first again, and
// that step is a frame of the case too (every case is a cycle).
struct TScene {
    std::string name;
    int width, height;
    std::vector<TFrame> frames;
};

// The cases of the benchmark for a screen of width x height.
std::vector<TScene> benchmarkScenes(int width, int height);
