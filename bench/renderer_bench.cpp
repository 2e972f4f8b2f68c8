// Our diff renderer against ncurses on the same sequence of 80x25 screens: bytes written and
// CPU time per frame, for a full redraw, a screen where every cell changes (a palette
// switch), and small changes (a ticking clock, typing, a moving menu highlight).
//
// ncurses writes for TERM=xterm-256color into a memory file that is measured and emptied
// after every frame; our renderer appends to a string.
#include "framework/screen/cp437.h"
#include "framework/screen/renderer.h"
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <curses.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int width = 80, height = 25;
using Frame = std::vector<ushort>;

void fill(Frame& f, int x, int y, int w, int h, uchar ch, uchar attr) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            f[size_t(j * width + i)] = makeCell(ch, attr);
}

void text(Frame& f, int x, int y, const char* s, uchar attr) {
    for (int i = 0; s[i]; ++i)
        f[size_t(y * width + x + i)] = makeCell(uchar(s[i]), attr);
}

void window(Frame& f, int x, int y, int w, int h, uchar frameAttr, uchar bodyAttr) {
    fill(f, x, y, w, h, ' ', bodyAttr);
    fill(f, x, y, w, 1, 0xCD, frameAttr);
    fill(f, x, y + h - 1, w, 1, 0xCD, frameAttr);
    fill(f, x, y, 1, h, 0xBA, frameAttr);
    fill(f, x + w - 1, y, 1, h, 0xBA, frameAttr);
    f[size_t(y * width + x)] = makeCell(0xC9, frameAttr);
    f[size_t(y * width + x + w - 1)] = makeCell(0xBB, frameAttr);
    f[size_t((y + h - 1) * width + x)] = makeCell(0xC8, frameAttr);
    f[size_t((y + h - 1) * width + x + w - 1)] = makeCell(0xBC, frameAttr);
    // the shadow
    fill(f, x + 2, y + h, w, 1, 0xB0, 0x08);
    fill(f, x + w, y + 1, 2, h, 0xB0, 0x08);
}

// A desktop with a menu bar, a status line, two windows and a dialog; palette picks the
// colours (0: colour, 1: another set), as a palette switch would.
Frame desktop(int palette) {
    const uchar bg = palette ? 0x17 : 0x71, menu = palette ? 0x30 : 0x70,
                win = palette ? 0x4F : 0x1F, winBody = palette ? 0x4E : 0x1E,
                dlg = palette ? 0x3F : 0x7F, dlgBody = palette ? 0x30 : 0x70,
                button = palette ? 0x5F : 0x2F;
    Frame f(size_t(width * height));
    fill(f, 0, 1, width, height - 2, 0xB0, bg);
    fill(f, 0, 0, width, 1, ' ', menu);
    text(f, 2, 0, "File  Edit  Search  Run  Compile  Debug  Options  Window  Help", menu);
    fill(f, 0, height - 1, width, 1, ' ', menu);
    text(f, 1, height - 1, "F1 Help  F2 Save  F3 Open  Alt+F9 Compile  F9 Make  F10 Menu", menu);
    window(f, 3, 2, 40, 14, win, winBody);
    for (int y = 3; y < 15; ++y)
        text(f, 5, y, "The quick brown fox jumps over it.", winBody);
    window(f, 30, 8, 44, 13, win, winBody);
    for (int y = 9; y < 20; ++y)
        text(f, 32, y, "0123456789 abcdefghij ABCDEFGHIJ", winBody);
    window(f, 20, 5, 36, 9, dlg, dlgBody);
    text(f, 23, 7, "Save changes to NONAME.TXT?", dlgBody);
    text(f, 25, 10, "  Yes  ", button);
    text(f, 35, 10, "  No   ", button);
    return f;
}

// Small changes: a clock in the status line, a character typed, a menu highlight moving.
std::vector<Frame> smallChanges() {
    std::vector<Frame> frames;
    Frame f = desktop(0);
    for (int i = 0; i < 64; ++i) {
        char clock[16];
        std::snprintf(clock, sizeof clock, "12:%02d:%02d", i / 60, i % 60);
        text(f, 70, height - 1, clock, 0x70);
        f[size_t(12 * width + 5 + i % 30)] = makeCell(uchar('a' + i % 26), 0x1E);
        fill(f, 0, 0, width, 1, ' ', 0x70);
        text(f, 2, 0, "File  Edit  Search  Run  Compile  Debug  Options  Window  Help", 0x70);
        int item = (i / 4) % 8;
        for (int x = 1 + item * 6; x < 7 + item * 6; ++x)
            f[size_t(x)] = makeCell(cellChar(f[size_t(x)]), 0x20);
        frames.push_back(f);
    }
    return frames;
}

// The same frames through ncurses, on a memory file that counts its bytes.
class Curses {
public:
    Curses() {
        std::setlocale(LC_ALL, "C.UTF-8");
        setenv("LINES", "25", 1);
        setenv("COLUMNS", "80", 1);
        fd = memfd_create("ncurses-out", 0);
        out = fdopen(fd, "w");
        in = std::fopen("/dev/null", "r");
        screen = newterm("xterm-256color", out, in);
        set_term(screen);
        start_color();
        // One pair per PC attribute; PC colour order turned into the terminal's.
        constexpr short ansiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
        for (int a = 0; a < 256; ++a) {
            short fg = short(ansiOfPc[a & 7] + (a & 8 ? 8 : 0));
            short bg = short(ansiOfPc[(a >> 4) & 7] + (a & 0x80 ? 8 : 0));
            init_pair(short(a + 1), fg, bg);
        }
        curs_set(0);
        for (int c = 0; c < 256; ++c) {
            std::string_view u = cp437Utf8[c];
            wchar_t w[2] = {0, 0};
            std::mbstowcs(w, std::string(u).c_str(), 1);
            glyph[c] = w[0];
        }
        refresh();
        takeBytes();
    }
    ~Curses() {
        endwin();
        delscreen(screen);
        std::fclose(out);
        std::fclose(in);
    }
    void put(const Frame& f) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                ushort c = f[size_t(y * width + x)];
                cchar_t cc;
                wchar_t w[2] = {glyph[cellChar(c)], 0};
                setcchar(&cc, w, A_NORMAL, short(cellAttr(c) + 1), nullptr);
                mvadd_wch(y, x, &cc);
            }
    }
    size_t takeBytes() {
        std::fflush(out);
        struct stat st;
        fstat(fd, &st);
        ftruncate(fd, 0);
        lseek(fd, 0, SEEK_SET);
        std::fseek(out, 0, SEEK_SET);
        return size_t(st.st_size);
    }

private:
    int fd;
    FILE* out;
    FILE* in;
    SCREEN* screen;
    wchar_t glyph[256];
};

Curses& curses() {
    static Curses c;
    return c;
}

void report(benchmark::State& state, size_t bytes) {
    state.counters["bytes/frame"] =
        benchmark::Counter(double(bytes), benchmark::Counter::kAvgIterations);
}

void BM_Ours_FullRedraw(benchmark::State& state) {
    Frame f = desktop(0);
    TRenderer r;
    r.setTerminalSize(width, height);
    std::string out;
    size_t bytes = 0;
    for (auto _ : state) {
        out.clear();
        r.render(f.data(), width, height, TCursor{}, true, out);
        bytes += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    report(state, bytes);
}

void BM_Curses_FullRedraw(benchmark::State& state) {
    Curses& c = curses();
    Frame f = desktop(0);
    size_t bytes = 0;
    for (auto _ : state) {
        c.put(f);
        clearok(curscr, TRUE);
        refresh();
        bytes += c.takeBytes();
    }
    report(state, bytes);
}

void BM_Ours_EveryCellChanges(benchmark::State& state) {
    Frame frames[2] = {desktop(0), desktop(1)};
    TRenderer r;
    r.setTerminalSize(width, height);
    std::string out;
    size_t bytes = 0, i = 0;
    for (auto _ : state) {
        out.clear();
        r.render(frames[i++ & 1].data(), width, height, TCursor{}, false, out);
        bytes += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    report(state, bytes);
}

void BM_Curses_EveryCellChanges(benchmark::State& state) {
    Curses& c = curses();
    Frame frames[2] = {desktop(0), desktop(1)};
    size_t bytes = 0, i = 0;
    for (auto _ : state) {
        c.put(frames[i++ & 1]);
        refresh();
        bytes += c.takeBytes();
    }
    report(state, bytes);
}

void BM_Ours_SmallChanges(benchmark::State& state) {
    std::vector<Frame> frames = smallChanges();
    TRenderer r;
    r.setTerminalSize(width, height);
    std::string out;
    r.render(frames.back().data(), width, height, TCursor{}, true, out);
    size_t bytes = 0, i = 0;
    for (auto _ : state) {
        out.clear();
        r.render(frames[i++ % frames.size()].data(), width, height, TCursor{}, false, out);
        bytes += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    report(state, bytes);
}

void BM_Curses_SmallChanges(benchmark::State& state) {
    Curses& c = curses();
    std::vector<Frame> frames = smallChanges();
    c.put(frames.back());
    refresh();
    c.takeBytes();
    size_t bytes = 0, i = 0;
    for (auto _ : state) {
        c.put(frames[i++ % frames.size()]);
        refresh();
        bytes += c.takeBytes();
    }
    report(state, bytes);
}
} // namespace

BENCHMARK(BM_Ours_FullRedraw);
BENCHMARK(BM_Curses_FullRedraw);
BENCHMARK(BM_Ours_EveryCellChanges);
BENCHMARK(BM_Curses_EveryCellChanges);
BENCHMARK(BM_Ours_SmallChanges);
BENCHMARK(BM_Curses_SmallChanges);
