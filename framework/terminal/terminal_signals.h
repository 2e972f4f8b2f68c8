#pragma once
#include "framework/terminal/terminal_custody.h"
#include "framework/terminal/terminal_tty_port.h"

// The process's one terminal custody on the tty, and the signal handlers that reach it: the
// handlers must find it, so there is one per process.
TTerminalCustody& terminalCustody();
TTtyPort& ttyPort();

// Installs, once: every ending signal restores the terminal and then ends the process by it;
// SIGTSTP asks the custody for a stop; SIGCONT and SIGWINCH leave notes; SIGPIPE and SIGXFSZ
// are ignored; exit restores too. The notes wake the given pipe's write end.
void installTerminalSignals(int wakeWrite);

// The notes of SIGCONT and SIGWINCH since the last call.
bool takeContinuedNote();
bool takeResizedNote();
