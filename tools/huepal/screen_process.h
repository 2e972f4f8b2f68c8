#pragma once
#include "tools/huepal/screen_capture.h"
#include <string>
#include <vector>

// A screen drawn by huepal render in a process of its own (this program file run again), so
// that the application it runs shares nothing with the process that asks: not its screen,
// not its terminal, not its palettes.
struct TDrawnScreen {
    bool drawn = false;
    TScreenCells screen;
    std::string error; // why it was not drawn: render's message, without its command name
};

// Runs `huepal render ARGS --format cells -o -` and reads the screen back; gives up on a
// render that takes longer than ten seconds.
TDrawnScreen drawInOwnProcess(const std::vector<std::string>& renderArguments);
