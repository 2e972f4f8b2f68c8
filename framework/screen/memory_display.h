#pragma once
#include "framework/screen/display.h"
#include "framework/screen/renderer.h"
#include "framework/screen/screen.h"
#include <string>

// A display in memory for tests: its size and start-up mode are set by the test, and the
// cells are read from TScreen::buffer.
class TMemoryDisplay : public TDisplay {
public:
    TMemoryDisplay(int width = 80, int height = 25, ushort mode = smCO80)
        : displaySize{width, height}, mode(mode) {}

    TPoint size() const override { return displaySize; }
    ushort startupMode() const override { return mode; }
    void acquire() override {
        acquired = true;
        renderer.invalidate();
    }
    void release(bool clear) override {
        acquired = false;
        clearedOnRelease = clear;
    }
    void setMode(ushort m) override {
        modeSet = m;
        renderer.setStyle((m & 0xFF) == smMono ? TColorStyle::monochrome : TColorStyle::ansi16,
                          (m & 0xFF) == smBW80);
    }
    void render(const ushort* cells, int w, int h, const TCursor& c, bool whole,
                const TDamage& damage) override {
        ++renders;
        wholeRenders += whole;
        lastCursor = c;
        if (bytes) writeBytes(cells, w, h, c, whole, damage);
    }

    TPoint displaySize;
    ushort mode;
    ushort modeSet = 0;
    bool acquired = false;
    bool clearedOnRelease = false;
    int renders = 0;
    int wholeRenders = 0;
    TCursor lastCursor;
    // Where set, each frame's bytes are appended here as the terminal display would write
    // them to a 16-colour terminal of the display's size, through renderer (which a test may
    // set up as a terminal's capabilities would).
    std::string* bytes = nullptr;
    TRenderer renderer;

private:
    void writeBytes(const ushort* cells, int w, int h, const TCursor& c, bool whole,
                    const TDamage& damage) {
        if (w > displaySize.x || h > displaySize.y) {
            renderer.invalidate();
            return;
        }
        renderer.setTerminalSize(displaySize.x, displaySize.y);
        renderer.render(cells, w, h, c, whole, &damage, *bytes);
        renderer.parkHiddenCursor(*bytes);
    }
};
