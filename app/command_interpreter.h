#pragma once

// Starts the interactive command interpreter named by SHELL, directly (no command line is
// built from it), and waits until the user leaves it. SIGINT and SIGQUIT are ignored by the
// program meanwhile, so that Ctrl+C reaches only the interpreter. SHELL unset or empty:
// nothing is started.
void runCommandInterpreter();
