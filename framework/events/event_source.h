#pragma once
#include "framework/events/event.h"

// Where the event loop gets its input: the terminal, or a queue in tests. Keys, mouse
// reports, and evCommand cmScreenResized when the display changed size.
class TEventSource {
public:
    virtual ~TEventSource() = default;
    // The next waiting event, without blocking. False when none waits.
    virtual bool poll(TEvent& event) = 0;
    // Blocks until input or a signal arrives, or timeoutMs passes (-1: no limit).
    virtual void wait(int timeoutMs) = 0;
    // The current shift state (kbShift, kbCtrlShift, kbAltShift).
    virtual ushort shiftState() const = 0;
};
