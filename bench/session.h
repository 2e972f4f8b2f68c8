#pragma once
#include "bench/scenes.h"
#include <functional>
#include <vector>

// The program itself (huedemo) on a memory display of width x height, driven by a script of a
// user's steps: windows opened, moved, zoomed, tiled and closed, menus, dialogs, the colour
// dialog with edits, palette changes and screen-size toggles. Every frame the program shows
// is kept; the script ends on the screen it began with.
TScene recordedSession(int width, int height);

// The program's own work, as it reaches the terminal: the frames it shows for a case's steps
// (the first, the screen the steps start on) and the bytes the terminal display writes for
// each, through the program's own renderer with its repaints as they are.
struct TProgramRun {
    TScene scene;
    std::vector<size_t> bytes; // per frame of the scene
    std::vector<bool> whole;   // per frame: sent whole (a clear and every cell)
};
// The four-palette cycle and Repaint over three sample windows and a dialog, and the script
// above with the program's repaints kept.
std::vector<TProgramRun> programCases(int width, int height);

// Runs the script's steps again and again, operations of them in all, calling after(n) once
// n steps are done. The program is built before the first step and destroyed after the last.
void runLongSession(int width, int height, int operations, const std::function<void(int)>& after);
