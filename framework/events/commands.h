#pragma once
#include "framework/core/types.h"

// Standard commands. The event sources raise some of them (cmScreenResized), so they live
// with the events rather than with the views. Commands 0-255 can be disabled; the framework's own
// use up to 99.
enum : ushort {
    cmValid = 0,
    cmQuit = 1,
    cmError = 2,
    cmMenu = 3,
    cmClose = 4,
    cmZoom = 5,
    cmResize = 6,
    cmNext = 7,
    cmPrev = 8,
    cmHelp = 9,
    cmOK = 10,
    cmCancel = 11,
    cmYes = 12,
    cmNo = 13,
    cmDefault = 14,
    cmCut = 20,
    cmCopy = 21,
    cmPaste = 22,
    cmUndo = 23,
    cmClear = 24,
    cmTile = 25,
    cmCascade = 26,
    cmNew = 30,
    cmOpen = 31,
    cmSave = 32,
    cmSaveAs = 33,
    cmSaveAll = 34,
    cmChDir = 35,
    cmDosShell = 36,

    // Broadcasts of the framework (above 255: never disabled).
    cmReceivedFocus = 50,
    cmReleasedFocus = 51,
    cmCommandSetChanged = 52,
    cmScrollBarChanged = 53,
    cmScrollBarClicked = 54,
    cmSelectWindowNum = 55,
    cmListItemSelected = 56,
    cmScreenResized = 57,
    cmRecordHistory = 60,
    cmGrabDefault = 61,
    cmReleaseDefault = 62,
};
