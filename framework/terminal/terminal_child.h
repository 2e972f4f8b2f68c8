#pragma once
#include <sys/types.h>

// A child process that runs on the given-back terminal while the program waits for it (a
// command interpreter). An ending signal meanwhile is passed on to the child (to its process
// group when it has one of its own), to the terminal's foreground group of the moment and to
// the group of each process the child started (a shell's jobs); they get a short while to
// end, then SIGHUP, then SIGKILL; then the terminal's foreground group and modes are restored
// and the program ends by the signal.

// Like fork(). In the child: the signal mask cleared and SIGPIPE and SIGXFSZ at their default
// actions again. In the parent: the child's pid, known to the signal handlers before any
// ending signal can be handled; -1 when no process could be made.
pid_t forkTerminalChild();

// Waits until the child has ended, takes the terminal's foreground group back if the child
// kept it, and returns the child's wait status.
int waitTerminalChild(pid_t child);
