// Our renderer and ncurses side by side on the same frames: for 80x25 and 80x50, in 16 and
// 256 colours (ncurses with TERM=xterm-256color) and in 24-bit colour (TERM=xterm-direct), and a
// few cases at sizes up to 1000x300 (named scaling/...), the
// bytes each writes per frame and the time each spends per frame. Both are given exactly the
// cells that changed before the frame (ncurses through its API, ours as the screen's damage),
// and only the frame itself is timed, in CPU time: ncurses' refresh(), our render and write.
// The two take turns frame by frame, so that a busy machine weighs on both alike.
#include "bench/curses_peer.h"
#include "bench/scenes.h"
#include "bench/session.h"
#include "bench/side_by_side.h"
#include "framework/screen/renderer.h"
#include "framework/terminal/terminfo.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// Our renderer, as the terminal display drives it: the screen's cells with the damage the
// views marked, one render and one write per frame.
class TOurSink : public TFrameSink {
public:
    TOurSink(int width, int height, TColorStyle colours)
        : width(width), height(height), damage(width, height) {
        renderer.setTerminalSize(width, height);
        renderer.setStyle(colours, false);
        // What terminfo says of the peer's terminal type, as the program would read it.
        const char* type = TCursesPeer::terminalType(colours);
        renderer.setRepeat(terminfoRepeats(type));
        renderer.setBackgroundErase(terminfoBackgroundErase(type));
        fd = memfd_create("ours-out", 0);
    }
    ~TOurSink() override { close(fd); }
    void start(const TFrame& first) override {
        cells = first;
        show(true);
        takeBytes();
    }
    void change(const TFrame& from, const TFrame& to) override {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                size_t i = size_t(y * width + x);
                if (from[i] == to[i]) continue;
                cells[i] = to[i];
                damage.mark(y, x, x + 1);
            }
    }
    void show(bool whole) override {
        out.clear();
        renderer.render(cells.data(), width, height, TCursor{}, whole, &damage, out);
        if (::write(fd, out.data(), out.size()) < 0) out.clear();
        damage.clear();
    }
    size_t takeBytes() override {
        lseek(fd, 0, SEEK_SET); // the pages kept, as the peer's
        return out.size();
    }

private:
    int width, height;
    TRenderer renderer;
    TDamage damage;
    TFrame cells;
    std::string out;
    int fd;
};

class TCursesSink : public TFrameSink {
public:
    TCursesSink(int width, int height, TColorStyle colours) : peer(width, height, colours) {}
    void start(const TFrame& first) override {
        peer.writeAll(first);
        peer.refresh();
        peer.takeBytes();
    }
    void change(const TFrame& from, const TFrame& to) override { peer.write(from, to); }
    void show(bool whole) override {
        if (whole) peer.repaintNext();
        peer.refresh();
    }
    size_t takeBytes() override { return peer.takeBytes(); }

private:
    TCursesPeer peer;
};

struct Config {
    int width, height;
    TColorStyle colours;
    std::string name() const {
        return std::to_string(width) + "x" + std::to_string(height) +
               (colours == TColorStyle::trueColor  ? "/24-bit"
                : colours == TColorStyle::color256 ? "/256-colour"
                                                   : "/16-colour");
    }
};

void registerScene(const Config& c, const TScene& scene, const std::string& prefix = "") {
    std::string name = prefix + c.name() + "/" + scene.name;
    benchmark::RegisterBenchmark(name.c_str(), [c, scene](benchmark::State& s) {
        TOurSink ours(c.width, c.height, c.colours);
        TCursesSink peer(c.width, c.height, c.colours);
        runSideBySide(s, scene, ours, peer);
    });
}
// The program's own work: the bytes its terminal display wrote for each frame of the case,
// against ncurses' refresh of the same screens (given the cells that changed, and a clearok
// where the program sent the whole frame, as ncurses repaints after a clear). Not timed:
// the program's CPU per frame is the renderer's, measured above.
void registerProgramCase(const TProgramRun& run) {
    const TScene& scene = run.scene;
    std::string name = "program/" + std::to_string(scene.width) + "x" +
                       std::to_string(scene.height) + "/16-colour/" + scene.name;
    benchmark::RegisterBenchmark(name.c_str(), [run](benchmark::State& s) {
        const std::vector<TFrame>& frames = run.scene.frames;
        size_t ours = 0, theirs = 0;
        for (auto _ : s) {
            TCursesPeer peer(run.scene.width, run.scene.height, TColorStyle::ansi16);
            peer.writeAll(frames.front());
            peer.refresh();
            peer.takeBytes();
            ours = theirs = 0;
            for (size_t i = 1; i < frames.size(); ++i) {
                peer.write(frames[i - 1], frames[i]);
                if (run.whole[i]) peer.repaintNext();
                peer.refresh();
                theirs += peer.takeBytes();
                ours += run.bytes[i];
            }
        }
        s.counters["frames"] = double(frames.size() - 1);
        s.counters["ours_bytes"] = double(ours);
        s.counters["ncurses_bytes"] = double(theirs);
        s.counters["bytes_ratio"] = theirs ? double(ours) / double(theirs) : 0;
    })->Iterations(1);
}
} // namespace

int main(int argc, char** argv) {
    for (int height : {25, 50})
        for (TColorStyle colours :
             {TColorStyle::ansi16, TColorStyle::color256, TColorStyle::trueColor}) {
            Config c{80, height, colours};
            for (const TScene& scene : benchmarkScenes(c.width, c.height))
                registerScene(c, scene);
            registerScene(c, recordedSession(c.width, c.height));
        }
    // How the cost grows with the screen: a few cases from 80x25 to 1000x300, in 16 colours.
    const std::string scalingCases[] = {"every cell (palette switch)", "full-width scroll by 1",
                                        "100 scattered cells"};
    for (auto [width, height] : {std::pair{80, 25}, std::pair{80, 50}, std::pair{160, 50},
                                 std::pair{200, 60}, std::pair{400, 200}, std::pair{1000, 300}})
        for (const TScene& scene : benchmarkScenes(width, height))
            if (std::find(std::begin(scalingCases), std::end(scalingCases), scene.name) !=
                std::end(scalingCases))
                registerScene(Config{width, height, TColorStyle::ansi16}, scene, "scaling/");
    for (int height : {25, 50})
        for (const TProgramRun& run : programCases(80, height))
            registerProgramCase(run);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
