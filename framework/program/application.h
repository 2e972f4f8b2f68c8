#pragma once
#include "framework/program/program.h"

// The program with the standard desktop, menu bar and status line, and the means to give
// the terminal back for a while (suspend) and take it again (resume).
class TApplication : public TProgram {
public:
    TApplication();
    ~TApplication() override;

    // Gives the display back to the console (cleared when TScreen::clearOnSuspend).
    virtual void suspend();
    // Takes the display again and redraws everything.
    virtual void resume();
};
