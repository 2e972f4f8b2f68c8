/*
 * Drives ncurses on a screen of its own whose output goes to a memory file or a packet socket, so
 * that the bytes of a frame can be counted. The constructor prepares a colour pair for each PC
 * attribute and a wide character for each code page 437 byte, which put() then looks up. A frame
 * goes through write() or writeAll(), then refresh(), then takeBytes(), which also starts the
 * count afresh.
 */
#include "bench/curses_peer.h"
#include "framework/core/cp437.h"
#include "framework/screen/sgr.h"
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <curses.h>
#include <string>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

TCursesPeer::TCursesPeer(int w, int h, TColorStyle colours, TOutput output)
    : width(w), height(h), output(output), readFd(-1) {
    std::setlocale(LC_ALL, "C.UTF-8");
    // Set before newterm(), which takes the screen size from them, as the output is no terminal
    // that could be asked.
    setenv("LINES", std::to_string(h).c_str(), 1);
    setenv("COLUMNS", std::to_string(w).c_str(), 1);
    if (output == TOutput::countedWrites) {
        int pair[2];
        if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair) != 0) std::abort();
        fd = pair[0];
        readFd = pair[1];
    } else {
        fd = memfd_create("ncurses-out", 0);
    }
    out = fdopen(fd, "w");
    in = std::fopen("/dev/null", "r");
    term = newterm(terminalType(colours), out, in);
    set_term(term);
    // Until its first endwin() ncurses flushes its output at every cursor move; a program
    // that leaves and re-enters once after the set-up writes each frame in a few writes.
    endwin();
    ::refresh();
    leaveok(stdscr, TRUE);
    typeahead(-1);
    idlok(stdscr, TRUE);
    start_color();
    // PC colour order (blue-green-red) turned into the terminal's (red-green-blue).
    constexpr int ansiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int a = 0; a < 256; ++a) {
        // Attribute 0x1E has fg 14 and bg 1; in sixteen colours these become 3 + 8 = 11 and 4,
        // stored as pair 31. Pairs start at 1 because ncurses keeps pair 0 for the default
        // colours.
        int fg = a & 0x0F, bg = ((a >> 4) & 7) | (a & 0x80 ? 8 : 0);
        if (colours == TColorStyle::trueColor)
            init_extended_pair(a + 1, int(vgaRgb(fg)), int(vgaRgb(bg)));
        else if (colours == TColorStyle::color256)
            init_extended_pair(a + 1, int(nearest256Colour(vgaRgb(fg))),
                               int(nearest256Colour(vgaRgb(bg))));
        else
            init_extended_pair(a + 1, ansiOfPc[fg & 7] + (fg & 8), ansiOfPc[bg & 7] + (bg & 8));
    }
    curs_set(0);
    for (int c = 0; c < 256; ++c) {
        wchar_t wc[2] = {0, 0};
        std::mbstowcs(wc, std::string(cp437Utf8[c]).c_str(), 1);
        glyph[c] = wc[0];
    }
    ::refresh();
    takeBytes();
}

TCursesPeer::~TCursesPeer() {
    set_term(term);
    endwin();
    takeBytes();
    delscreen(term);
    // Closes fd too, so only the socket's other end is left; delscreen() comes first, while out is
    // still open.
    std::fclose(out);
    std::fclose(in);
    if (readFd >= 0) close(readFd);
}

void TCursesPeer::put(int x, int y, ushort cell) {
    cchar_t cc;
    wchar_t wc[2] = {glyph[cellChar(cell)], 0};
    int pair = cellAttr(cell) + 1;
    // ncurses takes the pair from the int behind the last argument, which overrides the 0 before
    // it.
    setcchar(&cc, wc, A_NORMAL, 0, &pair);
    mvadd_wch(y, x, &cc);
}

void TCursesPeer::write(const TFrame& from, const TFrame& to) {
    set_term(term);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            size_t i = size_t(y * width + x);
            if (from[i] != to[i]) put(x, y, to[i]);
        }
}

void TCursesPeer::writeAll(const TFrame& frame) {
    set_term(term);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            put(x, y, frame[size_t(y * width + x)]);
}

// Acts on ncurses' current screen, which write(), writeAll() and repaintNext() set to this one.
void TCursesPeer::refresh() {
    ::refresh();
}

void TCursesPeer::repaintNext() {
    set_term(term);
    clearok(curscr, TRUE);
}

size_t TCursesPeer::takeBytes() {
    std::fflush(out);
    if (output == TOutput::countedWrites) {
        // One packet per write(2).
        size_t bytes = 0;
        writeCount = 0;
        char packet[4096];
        // MSG_TRUNC: the packet's whole length, however much of it fits here.
        for (ssize_t n; (n = recv(readFd, packet, sizeof packet, MSG_DONTWAIT | MSG_TRUNC)) > 0;) {
            bytes += size_t(n);
            ++writeCount;
        }
        return bytes;
    }
    // Back to the start, the pages kept, as a terminal's buffer is there already.
    off_t written = lseek(fd, 0, SEEK_CUR);
    // The offset, not the file's length, is the count: after 500 bytes and then 200, the second
    // call returns 200 although the file still holds 500.
    std::fseek(out, 0, SEEK_SET);
    return written > 0 ? size_t(written) : 0;
}
