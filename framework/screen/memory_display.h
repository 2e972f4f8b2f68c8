#pragma once
#include "framework/screen/display.h"
#include "framework/screen/screen.h"

// A display in memory for tests: its size and start-up mode are set by the test, and the
// cells are read from TScreen::buffer.
class TMemoryDisplay : public TDisplay {
public:
    TMemoryDisplay(int width = 80, int height = 25, ushort mode = smCO80)
        : displaySize{width, height}, mode(mode) {}

    TPoint size() const override { return displaySize; }
    ushort startupMode() const override { return mode; }
    void acquire() override { acquired = true; }
    void release(bool clear) override {
        acquired = false;
        clearedOnRelease = clear;
    }
    void setMode(ushort m) override { modeSet = m; }
    void render(const ushort*, int, int, const TCursor& c, bool whole, const TDamage&) override {
        ++renders;
        wholeRenders += whole;
        lastCursor = c;
    }

    TPoint displaySize;
    ushort mode;
    ushort modeSet = 0;
    bool acquired = false;
    bool clearedOnRelease = false;
    int renders = 0;
    int wholeRenders = 0;
    TCursor lastCursor;
};
