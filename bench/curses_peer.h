#pragma once
#include "bench/scenes.h"
#include <cstddef>
#include <cstdio>

struct screen;

// ncurses as the peer of our renderer: one screen of its own (newterm) for a terminal type
// and size, writing into a memory file whose bytes are counted after each frame. Cells are
// given as PC cells; one colour pair stands for each of the 256 attributes.
class TCursesPeer {
public:
    // trueColor: TERM=xterm-direct with the VGA's RGB values, else xterm-256color.
    TCursesPeer(int width, int height, bool trueColor);
    ~TCursesPeer();
    TCursesPeer(const TCursesPeer&) = delete;
    TCursesPeer& operator=(const TCursesPeer&) = delete;

    // Writes the cells of to that differ from from through ncurses' API (not timed).
    void write(const TFrame& from, const TFrame& to);
    void writeAll(const TFrame& frame);
    // refresh() on this screen; the timed part.
    void refresh();
    // The next refresh repaints everything (clearok).
    void repaintNext();
    // Bytes written since the last call.
    size_t takeBytes();

private:
    void put(int x, int y, ushort cell);

    int width, height;
    int fd;
    std::FILE* out;
    std::FILE* in;
    screen* term;
    wchar_t glyph[256];
};
