#pragma once

class TDialog;

// The object-colours dialog (dialog palette number 0 blue, 1 cyan, 2 gray): one of each
// standard control and the five text colours, not tileable; null when memory is short.
// Disables cmDisabledButton for the rest of the run.
TDialog* makeObjectColorsDialog(short paletteNumber);
