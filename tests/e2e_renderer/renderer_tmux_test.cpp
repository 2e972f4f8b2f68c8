// The renderer's bytes, frame after frame, shown by tmux: after each frame the pane must hold
// exactly the cells meant (glyph, foreground on glyphs, background where tmux reports it). The
// frames are the benchmark's screens, the program's recorded session and random screens from a
// seeded generator that scroll, fill and write, so that every encoding the renderer picks (line
// moves, short motions, rewrites, SGR changes, repeats) meets a real terminal emulator.
#include "bench/scenes.h"
#include "bench/session.h"
#include "framework/core/cp437.h"
#include "framework/screen/renderer.h"
#include "tests/e2e/tmux_session.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace {
namespace fs = std::filesystem;

constexpr int ansiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

TmuxColor shownColour(int pc, TColorStyle style) {
    if (style == TColorStyle::trueColor) return TmuxColor::fromRgb(int(vgaRgb(pc)));
    return TmuxColor::indexed(ansiOfPc[pc & 7] + (pc & 8));
}

bool isBlank(uchar ch) {
    return ch == 0x00 || ch == 0x20 || ch == 0xFF;
}

// What differs between the pane and the frame (empty: nothing). Rows below a shorter screen
// must stay blank.
std::string difference(const TmuxScreen& pane, const TFrame& frame, int width, int height,
                       TColorStyle style) {
    for (int y = 0; y < pane.height(); ++y)
        for (int x = 0; x < width; ++x) {
            const TmuxCell& got = pane.cell(x, y);
            std::string where = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            if (y >= height) {
                if (got.text != " ") return where + ": '" + got.text + "' below the screen";
                continue;
            }
            ushort cell = frame[size_t(y * width + x)];
            uchar ch = cellChar(cell), a = cellAttr(cell);
            std::string text = isBlank(ch) ? " " : std::string(cp437Utf8[ch]);
            TmuxColor bg = shownColour(((a >> 4) & 7) | (a & 0x80 ? 8 : 0), style);
            if (got.text != text) return where + ": '" + got.text + "', meant '" + text + "'";
            if (got.unreported) continue; // an erased blank: its background is not reported
            if (got.bg != bg)
                return where + ": background " + toString(got.bg) + ", meant " + toString(bg);
            if (text != " " && got.fg != shownColour(a & 0x0F, style))
                return where + ": foreground " + toString(got.fg) + ", meant " +
                       toString(shownColour(a & 0x0F, style));
        }
    return "";
}

// A scratch folder of its own for the frames' bytes.
struct Scratch {
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "renderer-tmux-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~Scratch() { fs::remove_all(folder); }
    fs::path folder;
};

// What the renderer is told of the terminal.
struct Terminal {
    TColorStyle style;
    bool repeats;                // REP (terminfo's rep), which tmux implements
    bool backgroundErase = true; // off: colour blanks written, as for GNU screen
};

// Renders the frames one after the other, as the terminal display would (the first whole,
// then each with the cells that differ from the one before as its damage), and checks each
// in a pane of paneWidth x paneHeight.
void expectShownExactly(const std::vector<TFrame>& frames, int width, int height, Terminal terminal,
                        int paneWidth, int paneHeight) {
    TColorStyle style = terminal.style;
    Scratch scratch;
    TRenderer renderer;
    renderer.setTerminalSize(paneWidth, paneHeight);
    renderer.setStyle(style, false);
    renderer.setRepeat(terminal.repeats);
    renderer.setBackgroundErase(terminal.backgroundErase);
    for (size_t k = 0; k < frames.size(); ++k) {
        TDamage damage(width, height);
        damage.clear();
        if (k > 0)
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (frames[k][size_t(y * width + x)] != frames[k - 1][size_t(y * width + x)])
                        damage.mark(y, x, x + 1);
        std::string out;
        renderer.render(frames[k].data(), width, height, TCursor{}, k == 0, &damage, out);
        std::ofstream(scratch.folder / std::to_string(k), std::ios::binary) << out;
    }
    // No output processing: the renderer's line feeds keep the column, as in raw mode.
    std::string dir = shellQuote(scratch.folder.string());
    TmuxSession pane("stty -echo -opost; i=0; while [ -e " + dir + "/$i ]; do cat " + dir +
                         "/$i; read x; i=$((i+1)); done; exec sleep 600",
                     TmuxOptions().size(paneWidth, paneHeight));
    for (size_t k = 0; k < frames.size(); ++k) {
        std::string last;
        bool shown = pane.waitFor([&](const TmuxScreen& s) {
            last = difference(s, frames[k], width, height, style);
            return last.empty();
        });
        ASSERT_TRUE(shown) << "frame " << k << " of " << frames.size() << ": " << last << "\n"
                           << pane.capture().dump();
        pane.sendKeys({"Enter"});
    }
}

// The frames of a cycle, at most limit of them, and then the first again.
std::vector<TFrame> cycle(const TScene& scene, size_t limit) {
    std::vector<TFrame> frames(scene.frames.begin(),
                               scene.frames.begin() + long(std::min(limit, scene.frames.size())));
    frames.push_back(scene.frames.front());
    return frames;
}

// Screens that change as a program's do: windows filled and written, scattered cells, and
// rows moved up or down, across the whole width or inside a window, now and then touching
// the last row.
std::vector<TFrame> randomFrames(unsigned seed, int w, int h, int count) {
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const uchar attrs[] = {0x07, 0x17, 0x1E, 0x1F, 0x70, 0x71, 0x4F, 0x2F, 0x30, 0x9E, 0xF0, 0x08};
    auto attr = [&] { return attrs[pick(int(sizeof attrs))]; };
    auto glyph = [&] {
        const uchar glyphs[] = {' ', ' ', 0xB0, 0xC4, 0xCD, 0xBA, 0xDB, 'a', 'Z', '7', 0x00, 0xFF};
        return glyphs[pick(int(sizeof glyphs))];
    };
    TFrame frame(size_t(w * h));
    for (ushort& c : frame)
        c = makeCell(glyph(), attr());
    std::vector<TFrame> frames{frame};
    auto at = [&](int x, int y) -> ushort& { return frame[size_t(y * w + x)]; };
    while (int(frames.size()) < count) {
        int kind = pick(5);
        int x1 = pick(w), x2 = x1 + 1 + pick(w - x1), y1 = pick(h), y2 = y1 + 1 + pick(h - y1);
        if (kind == 0 || kind == 1) { // rows moved: whole width, or inside a window
            if (kind == 0) x1 = 0, x2 = w;
            int n = 1 + pick(3);
            if (y2 - y1 <= n) continue;
            bool up = pick(2);
            for (int i = 0; i < y2 - y1 - n; ++i) {
                int to = up ? y1 + i : y2 - 1 - i, from = up ? to + n : to - n;
                for (int x = x1; x < x2; ++x)
                    at(x, to) = at(x, from);
            }
            for (int i = 0; i < n; ++i) {
                int y = up ? y2 - 1 - i : y1 + i;
                uchar a = attr();
                for (int x = x1; x < x2; ++x)
                    at(x, y) = makeCell(pick(4) ? ' ' : glyph(), a);
            }
        } else if (kind == 2) { // a window filled
            uchar a = attr(), g = glyph();
            for (int y = y1; y < y2; ++y)
                for (int x = x1; x < x2; ++x)
                    at(x, y) = makeCell(g, a);
        } else if (kind == 3) { // a line of text
            uchar a = attr();
            for (int x = x1; x < x2; ++x)
                at(x, y1) = makeCell(uchar('a' + pick(26)), a);
        } else { // scattered cells
            for (int i = 0; i < 1 + pick(12); ++i)
                at(pick(w), pick(h)) = makeCell(glyph(), attr());
        }
        if (pick(3)) frames.push_back(frame);
    }
    return frames;
}

struct Styles : testing::TestWithParam<Terminal> {};

TEST_P(Styles, EveryBenchmarkScreenShowsExactly) {
    for (const TScene& scene : benchmarkScenes(80, 25)) {
        SCOPED_TRACE(scene.name);
        expectShownExactly(cycle(scene, 8), 80, 25, GetParam(), 80, 25);
        if (HasFatalFailure()) return;
    }
}

TEST_P(Styles, TheRecordedSessionShowsExactly) {
    for (int height : {25, 50}) {
        SCOPED_TRACE(height);
        expectShownExactly(cycle(recordedSession(80, height), 80), 80, height, GetParam(), 80,
                           height);
        if (HasFatalFailure()) return;
    }
}

TEST_P(Styles, RandomScreensShowExactly) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        expectShownExactly(randomFrames(seed, 80, 25, 40), 80, 25, GetParam(), 80, 25);
        if (HasFatalFailure()) return;
    }
}

// Rows moved on a screen shorter than the terminal leave the rows below it alone.
TEST_P(Styles, RandomScreensShorterThanThePaneShowExactly) {
    expectShownExactly(randomFrames(4, 80, 20, 40), 80, 20, GetParam(), 80, 25);
}

INSTANTIATE_TEST_SUITE_P(Renderer, Styles,
                         testing::Values(Terminal{TColorStyle::ansi16, false},
                                         Terminal{TColorStyle::trueColor, false},
                                         Terminal{TColorStyle::ansi16, true},
                                         Terminal{TColorStyle::ansi16, false, false}),
                         [](const auto& info) {
                             std::string name =
                                 info.param.style == TColorStyle::ansi16 ? "sixteen" : "trueColour";
                             if (!info.param.backgroundErase) name += "WithoutBce";
                             return info.param.repeats ? name + "WithRep" : name;
                         });
} // namespace
