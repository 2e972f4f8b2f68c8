#include "app/dos_shell.h"
#include "app/command_interpreter.h"
#include "app/globals.h"
#include "framework/views/application.h"
#include <cfenv>
#include <cstdio>

void runDosShell(TApplication& application) {
    application.suspend();
    std::fputs("\nType EXIT to return...\n", stdout);
    std::fflush(stdout);
    runCommandInterpreter();
    // The interpreter may leave the floating-point state changed.
    std::feclearexcept(FE_ALL_EXCEPT);
    userScreen = True;
    application.resume();
    application.redraw();
}
