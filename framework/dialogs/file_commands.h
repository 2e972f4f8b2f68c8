#pragma once
#include "framework/core/types.h"

// Commands of the file dialog. The first three end it (its buttons send them); the
// broadcasts pass between its views.
enum : ushort {
    cmFileOpen = 1001,         // Open or OK was pressed
    cmFileReplace = 1002,      // Replace was pressed
    cmFileClear = 1003,        // Clear was pressed
    cmFileInit = 1004,         // valid() asked to read the directory named in the input line
    cmFileFocused = 102,       // broadcast: the file list focused an entry (infoPtr: TSearchRec*)
    cmFileDoubleClicked = 103, // broadcast: the file list's entry was chosen (infoPtr: TSearchRec*)
};
