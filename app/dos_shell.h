#pragma once

class TApplication;

// Leaves the program for the command interpreter: gives the terminal back (cleared), says how
// to come back, runs the interpreter until the user leaves it, and takes the terminal again.
// The screen it leaves stays on the terminal's normal screen, the user screen.
void runDosShell(TApplication& application);
