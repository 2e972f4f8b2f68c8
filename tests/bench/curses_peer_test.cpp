// The ncurses peer as a careful ncurses program sets it up: a frame goes out in a few writes of
// its output buffer, not in one write per cursor move as ncurses does until its first endwin.
#include "bench/curses_peer.h"
#include "bench/scenes.h"
#include <gtest/gtest.h>

namespace {
TEST(CursesPeer, WritesEachFrameInAFewWritesNotOnePerMove) {
    for (bool trueColor : {false, true}) {
        TCursesPeer peer(80, 25, trueColor ? TColorStyle::trueColor : TColorStyle::ansi16,
                         TCursesPeer::TOutput::countedWrites);
        for (const TScene& scene : benchmarkScenes(80, 25)) {
            SCOPED_TRACE(std::string(trueColor ? "24-bit " : "16-colour ") + scene.name);
            peer.writeAll(scene.frames.back());
            peer.refresh();
            peer.takeBytes();
            for (size_t i = 0; i < scene.frames.size(); ++i) {
                const TFrame& from =
                    scene.frames[(i + scene.frames.size() - 1) % scene.frames.size()];
                if (scene.frames.size() == 1)
                    peer.repaintNext();
                else
                    peer.write(from, scene.frames[i]);
                peer.refresh();
                size_t bytes = peer.takeBytes();
                ASSERT_GT(bytes, 0u) << "frame " << i;
                // Its buffer holds about a tenth of a full frame of 80x25 (2,322 bytes).
                EXPECT_LE(peer.writes(), 1 + bytes / 2000)
                    << "frame " << i << ", " << bytes << " bytes";
            }
        }
    }
}
} // namespace
