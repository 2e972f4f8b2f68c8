#pragma once
#include "framework/core/types.h"
#include "framework/events/event.h"

class TProgram;
class TStatusLine;
class TMenuBar;
class TDeskTop;

// What one application's program holds while it runs: itself, its desktop, menu bar and
// status line, the application palette in force, the event held for the next getEvent, and
// whether its memory reserve is spent. TProgram's static names reach the one of the
// application in charge.
struct TProgramState {
    TProgram* application = nullptr;
    TStatusLine* statusLine = nullptr;
    TMenuBar* menuBar = nullptr;
    TDeskTop* deskTop = nullptr;
    short appPalette = 0; // apColor
    TEvent pending;
    Boolean memoryReserveExhausted = False;
};
