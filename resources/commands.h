#pragma once
#include "framework/core/types.h"

// The program's own commands: the menus and status line of the resource file send them, the
// sample dialog's buttons carry them and the application handles them. They live here, below
// both samples/ and app/, so that neither folder reaches up into the other. The framework's
// commands (cmQuit, cmClose ... cmDosShell) come from view_constants.h.
enum : ushort {
    cmAbout = 100,
    cmRepaint = 101,
    cmColors = 102,
    cmChangePalette = 103,
    cmLoadConfig = 104,
    cmSaveConfig = 105,
    cmCloseAll = 106,
    cmToggleScreen = 107,
    cmUserScreen = 108,
    cmBlueWindow = 109,
    cmGrayWindow = 110,
    cmCyanWindow = 111,
    cmGrayDialog = 112,
    cmBlueDialog = 113,
    cmCyanDialog = 114,
    cmHelpWindow = 115,
    cmMakePaletteText = 116,
    cmDefaultButton = 117,
    cmEnabledButton = 118,
    cmDisabledButton = 119,
};
