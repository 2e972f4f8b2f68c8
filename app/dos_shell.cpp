#include "app/dos_shell.h"
#include "app/command_interpreter.h"
#include "app/demo_state.h"
#include "framework/program/application.h"
#include "framework/screen/screen.h"
#include <cfenv>
#include <cstdio>

namespace {

// Gives the terminal back without clearing it, whatever TScreen::clearOnSuspend says: the
// console's own screen is the user screen.
void suspendKeepingTheConsole(TApplication& application) {
    Boolean clear = TScreen::clearOnSuspend;
    TScreen::clearOnSuspend = False;
    application.suspend();
    TScreen::clearOnSuspend = clear;
}

} // namespace

void runDosShell(TApplication& application) {
    const TInterruptsIgnored interrupts;
    application.suspend();
    std::fputs("\nType exit to return...\n", stdout);
    std::fflush(stdout);
    runCommandInterpreter(interrupts);
    // The interpreter may leave the floating-point state changed.
    std::feclearexcept(FE_ALL_EXCEPT);
    userScreen = True;
    application.resume();
    application.redraw();
}

void showUserScreen(TApplication& application) {
    // Ctrl+C is a key that returns, also while the terminal is cooked around the wait.
    const TInterruptsIgnored interrupts;
    suspendKeepingTheConsole(application);
    // Before any DOS shell the console holds what was there before the program: not the
    // program's to show, so a cleared screen stands in front of it.
    if (!userScreen) TScreen::showBlankUserScreen();
    TScreen::waitForKey();
    application.resume();
    application.redraw();
}
