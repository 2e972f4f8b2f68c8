#pragma once

class TApplication;

// Leaves the program for the command interpreter: gives the terminal back (cleared), says how
// to come back, runs the interpreter until the user leaves it, and takes the terminal again.
// The screen it leaves stays on the terminal's normal screen, the user screen.
void runDosShell(TApplication& application);

// Shows the user screen until a key is pressed: the screen the command interpreter left, or a
// cleared screen before the first DOS shell; then takes the terminal again and redraws.
void showUserScreen(TApplication& application);
