#pragma once
#include "app/interrupts_ignored.h"

// Starts the interactive command interpreter named by SHELL, directly (no command line is
// built from it), and waits until the user leaves it. The caller ignores SIGINT and SIGQUIT
// meanwhile (interrupts), so that Ctrl+C reaches only the interpreter, which gets the
// dispositions from before interrupts back. SHELL unset or empty: nothing is started.
void runCommandInterpreter(const TInterruptsIgnored& interrupts);
