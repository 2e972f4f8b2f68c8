// The benchmark's scenes from the smallest screen it is run at to the largest: every frame
// fills the screen, and every step of a case (the last frame back to the first included)
// changes something, so that no case measures an empty frame.
#include "bench/scenes.h"
#include <gtest/gtest.h>
#include <string>

namespace {
TEST(BenchmarkScenes, EveryCaseChangesTheScreenAtEverySize) {
    for (auto [w, h] : {std::pair{40, 12}, std::pair{80, 25}, std::pair{80, 50}, std::pair{160, 50},
                        std::pair{200, 60}, std::pair{400, 200}, std::pair{1000, 300}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        std::vector<TScene> scenes = benchmarkScenes(w, h);
        ASSERT_FALSE(scenes.empty()) << size;
        for (const TScene& scene : scenes) {
            SCOPED_TRACE(size + " " + scene.name);
            EXPECT_EQ(scene.width, w);
            EXPECT_EQ(scene.height, h);
            ASSERT_FALSE(scene.frames.empty());
            for (size_t i = 0; i < scene.frames.size(); ++i) {
                const TFrame& frame = scene.frames[i];
                ASSERT_EQ(frame.size(), size_t(w) * size_t(h));
                size_t unpainted = 0;
                for (ushort cell : frame)
                    unpainted += cell == 0;
                EXPECT_EQ(unpainted, 0u) << "frame " << i << ": cells nothing was drawn in";
                if (scene.frames.size() > 1) {
                    EXPECT_NE(frame, scene.frames[(i + 1) % scene.frames.size()])
                        << "frame " << i << " to the next";
                }
            }
        }
        EXPECT_EQ(benchmarkScenes(w, h)[5].frames, scenes[5].frames) << size << ": the same twice";
    }
}
} // namespace
