// A stand-in program of the framework for the end-to-end tests: draws coloured cells and
// code page 437 glyphs straight into TScreen, shows the last event it received, follows a
// resize, and quits on 'q'. 'x' crashes it (abort), 'c' toggles a cursor, 'u' shows the blank
// user screen until a key.
#include "framework/events/event_source.h"
#include "framework/screen/screen.h"
#include "framework/terminal/terminal_platform.h"
#include "framework/views/view_constants.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {
void put(int x, int y, const char* text, uchar attr) {
    for (int i = 0; text[i] && x + i < TScreen::buffer->width(); ++i)
        if (y < TScreen::buffer->height()) TScreen::at(x + i, y) = makeCell(uchar(text[i]), attr);
}

void putByte(int x, int y, uchar ch, uchar attr) {
    if (x < TScreen::buffer->width() && y < TScreen::buffer->height())
        TScreen::at(x, y) = makeCell(ch, attr);
}

// The glyph row: every control byte's glyph, then shades, frame corners, ≡ and ■.
constexpr uchar glyphs[] = {0x01, 0x02, 0x03, 0x10, 0x11, 0x18, 0x19, 0x1A, 0x1B, 0x1E,
                            0x1F, 0x7F, 0xB0, 0xB1, 0xB2, 0xC9, 0xCD, 0xBB, 0xF0, 0xFE};

void draw(const char* last, const char* lastDown) {
    TScreen::clearScreen();
    char line[128];
    std::snprintf(line, sizeof line, "termdemo pid=%d mode=%04X size=%dx%d", int(getpid()),
                  unsigned(TScreen::screenMode), TScreen::buffer->width(),
                  TScreen::buffer->height());
    put(0, 0, line, 0x07);
    // Row 1: the sixteen background colours; row 2: the sixteen foregrounds on black.
    for (int i = 0; i < 16; ++i) {
        putByte(i, 1, '#', uchar(((i & 7) << 4) | (i & 8 ? 0x80 : 0) | 0x0F));
        putByte(i, 2, 'A' + i, uchar(i));
    }
    for (size_t i = 0; i < sizeof glyphs; ++i)
        putByte(int(i), 3, glyphs[i], 0x1E);
    // Row 4: the monochrome adapter's attributes.
    put(0, 4, "norm", 0x07);
    put(5, 4, "bold", 0x0F);
    put(10, 4, "undl", 0x01);
    put(15, 4, "rev", 0x70);
    put(19, 4, "XX", 0x00);
    put(22, 4, "end", 0x07);
    put(0, 5, last, 0x0F);
    put(0, 6, lastDown, 0x0F);
    put(0, TScreen::buffer->height() - 1, "q quits", 0x70);
    TScreen::flush();
}

void describe(const TEvent& e, char* out, size_t size) {
    if (e.what == evKeyDown)
        std::snprintf(out, size, "key %04X shift %04X", e.keyDown.keyCode,
                      e.keyDown.controlKeyState);
    else if (e.what & evMouse)
        std::snprintf(out, size, "mouse %04X at %d,%d buttons %d flags %d wheel %d", e.what,
                      e.mouse.where.x, e.mouse.where.y, e.mouse.buttons, e.mouse.eventFlags,
                      e.mouse.wheel);
    else if (e.what == evCommand && e.message.command == cmScreenResized)
        std::snprintf(out, size, "resized");
    else
        std::snprintf(out, size, "event %04X", e.what);
}

void userScreen() {
    Boolean clear = TScreen::clearOnSuspend;
    TScreen::clearOnSuspend = False;
    TScreen::suspend();
    TScreen::clearOnSuspend = clear;
    TScreen::showBlankUserScreen();
    TScreen::waitForKey();
    TScreen::resume();
}
} // namespace

int main() {
    installTerminalPlatform();
    TScreen::resume();
    TScreen::setVideoMode(TScreen::startupMode);
    char last[128] = "no event yet";
    char lastDown[128] = "";
    draw(last, lastDown);
    for (;;) {
        TEvent e;
        bool redraw = false;
        while (TScreen::events().poll(e)) {
            if (e.what == evKeyDown && e.keyDown.keyCode == 'q') {
                TScreen::giveBack();
                return 0;
            }
            if (e.what == evKeyDown && e.keyDown.keyCode == 'x') std::abort();
            if (e.what == evKeyDown && e.keyDown.keyCode == 'c') {
                TScreen::cursor->visible = !TScreen::cursor->visible;
                TScreen::cursor->pos = {2, 7};
            }
            if (e.what == evKeyDown && e.keyDown.keyCode == 'u') userScreen();
            if (e.what == evCommand && e.message.command == cmScreenResized) TScreen::refit();
            if (e.what != evMouseAuto) describe(e, last, sizeof last);
            if (e.what == evMouseDown) describe(e, lastDown, sizeof lastDown);
            redraw = true;
        }
        if (redraw) draw(last, lastDown);
        TScreen::flush(); // after fg the terminal wants the whole screen again
        TScreen::events().wait(-1);
    }
}
