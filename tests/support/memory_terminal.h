#pragma once
#include "framework/core/run_context.h"
#include "framework/events/memory_event_source.h"
#include "framework/screen/memory_display.h"
#include "framework/screen/screen.h"
#include "tests/support/printers.h"
#include <memory>
#include <string>

class TProgram;

// The memory backend for a test, on a fresh application: puts a context of its own in charge
// (the framework's state as a program starts with it), installs a TMemoryDisplay and a
// TMemoryEventSource of the given size and start-up mode there and takes the screen in that
// mode. Construct it before the program; destroy the program first.
class MemoryTerminal {
public:
    // Run in each fresh context before anything else, with the context in charge before:
    // the program's tests carry its variant over (tests/support/variant_main.cpp); nothing
    // for the framework's.
    static inline void (*carryOver)(TRunContext& before) = nullptr;

    // source: an event source of the test's own (for instance one that counts waits).
    explicit MemoryTerminal(int width = 80, int height = 25, ushort mode = smCO80,
                            std::unique_ptr<TMemoryEventSource> source = nullptr);
    ~MemoryTerminal();
    MemoryTerminal(const MemoryTerminal&) = delete;
    MemoryTerminal& operator=(const MemoryTerminal&) = delete;

    TMemoryEventSource& input() { return *events; }
    TMemoryDisplay& output() { return *display; }

    // Screen cells: text as code page 437 bytes, one character per cell.
    static std::string row(int y);
    static std::string text(int x, int y, int width);
    static uchar charAt(int x, int y);
    static uchar attrAt(int x, int y);

    // Input, queued in order; mouse positions are global (screen) coordinates.
    void key(ushort keyCode, ushort shift = 0);
    void command(ushort command, void* info = nullptr);
    void mouseDown(int x, int y, bool doubleClick = false, uchar buttons = mbLeftButton);
    void mouseMove(int x, int y, uchar buttons = mbLeftButton);
    void mouseAuto(int x, int y, uchar buttons = mbLeftButton);
    void mouseUp(int x, int y);
    // A notch of the wheel (mwUp, mwDown, mwLeft or mwRight) with the given shift state.
    void wheel(int x, int y, uchar direction, ushort shift = 0);
    // A press and release at one place.
    void click(int x, int y, bool doubleClick = false);
    // A press at from, moves to each cell on the way to to, and the release there.
    void drag(TPoint from, TPoint to);

    // Hands the queued events (and the one pending) to program until none is left, as its
    // event loop would, then flushes the screen.
    void run(TProgram& program);

private:
    TRunContext& before = TRunContext::inCharge();
    TRunContext context;
    TInCharge inCharge{context};

    void mouse(ushort what, int x, int y, uchar buttons, ushort flags, uchar wheel = 0,
               ushort shift = 0);

    TMemoryDisplay* display;
    TMemoryEventSource* events;
};
