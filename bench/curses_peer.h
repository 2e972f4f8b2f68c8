#pragma once
#include "bench/scenes.h"
#include "framework/screen/sgr.h"
#include <cstddef>
#include <cstdio>

struct screen;

// ncurses as the peer of our renderer, set up as a careful ncurses program would be: one
// screen of its own (newterm) for a terminal type and size, one endwin() and refresh() after
// the set-up (until its first endwin ncurses 6 flushes at every cursor move), leaveok (the
// cursor stays where the last write left it), typeahead(-1) (no peeking at input mid-frame)
// and idlok (line inserts and deletes for scrolls). Cells are given as PC cells; one colour
// pair stands for each of the 256 attributes.
class TCursesPeer {
public:
    // Where the bytes go: a memory file (the benchmark's), or a packet socket that keeps each
    // write(2) apart, so that the writes can be counted (small screens only: a frame must fit
    // the socket's buffer).
    enum class TOutput { memory, countedWrites };

    // trueColor: TERM=xterm-direct with the VGA's RGB values; color256: xterm-256color with
    // the nearest of its 256 colours to each; else xterm-256color's sixteen.
    TCursesPeer(int width, int height, TColorStyle colours, TOutput output = TOutput::memory);
    ~TCursesPeer();
    TCursesPeer(const TCursesPeer&) = delete;
    TCursesPeer& operator=(const TCursesPeer&) = delete;

    // The terminal type both sides are set up for.
    static const char* terminalType(TColorStyle colours) {
        return colours == TColorStyle::trueColor ? "xterm-direct" : "xterm-256color";
    }

    // Writes the cells of to that differ from from through ncurses' API (not timed).
    void write(const TFrame& from, const TFrame& to);
    void writeAll(const TFrame& frame);
    // refresh() on this screen; the timed part.
    void refresh();
    // The next refresh repaints everything (clearok).
    void repaintNext();
    // Bytes written since the last call.
    size_t takeBytes();
    // The write(2) calls that the last takeBytes took in (countedWrites only; else 0).
    size_t writes() const { return writeCount; }

private:
    void put(int x, int y, ushort cell);

    int width, height;
    TOutput output;
    int fd;     // ncurses writes here
    int readFd; // the other end of the socket (countedWrites)
    std::FILE* out;
    std::FILE* in;
    screen* term;
    wchar_t glyph[256];
    size_t writeCount = 0;
};
