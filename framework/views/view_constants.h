#pragma once
#include "framework/core/types.h"

// Standard commands. Commands 0-255 can be disabled; the framework's own use up to 99.
enum : ushort {
    cmValid = 0, cmQuit = 1, cmError = 2, cmMenu = 3, cmClose = 4, cmZoom = 5, cmResize = 6,
    cmNext = 7, cmPrev = 8, cmHelp = 9,
    cmOK = 10, cmCancel = 11, cmYes = 12, cmNo = 13, cmDefault = 14,
    cmCut = 20, cmCopy = 21, cmPaste = 22, cmUndo = 23, cmClear = 24, cmTile = 25,
    cmCascade = 26,
    cmNew = 30, cmOpen = 31, cmSave = 32, cmSaveAs = 33, cmSaveAll = 34, cmChDir = 35,
    cmDosShell = 36,

    // Broadcasts of the framework (above 255: never disabled).
    cmReceivedFocus = 50, cmReleasedFocus = 51, cmCommandSetChanged = 52,
    cmScrollBarChanged = 53, cmScrollBarClicked = 54, cmSelectWindowNum = 55,
    cmListItemSelected = 56, cmScreenResized = 57,
    cmRecordHistory = 60, cmGrabDefault = 61, cmReleaseDefault = 62,
};

// View state flags.
enum : ushort {
    sfVisible = 0x001, sfCursorVis = 0x002, sfCursorIns = 0x004, sfShadow = 0x008,
    sfActive = 0x010, sfSelected = 0x020, sfFocused = 0x040, sfDragging = 0x080,
    sfDisabled = 0x100, sfModal = 0x200, sfDefault = 0x400, sfExposed = 0x800,
};

// View option flags.
enum : ushort {
    ofSelectable = 0x001, ofTopSelect = 0x002, ofFirstClick = 0x004, ofFramed = 0x008,
    ofPreProcess = 0x010, ofPostProcess = 0x020, ofBuffered = 0x040, ofTileable = 0x080,
    ofCenterX = 0x100, ofCenterY = 0x200, ofCentered = 0x300, ofValidate = 0x400,
};

// Grow modes.
enum : uchar {
    gfGrowLoX = 0x01, gfGrowLoY = 0x02, gfGrowHiX = 0x04, gfGrowHiY = 0x08,
    gfGrowAll = 0x0F, gfGrowRel = 0x10,
};

// Drag modes.
enum : uchar {
    dmDragMove = 0x01, dmDragGrow = 0x02,
    dmLimitLoX = 0x10, dmLimitLoY = 0x20, dmLimitHiX = 0x40, dmLimitHiY = 0x80,
    dmLimitAll = dmLimitLoX | dmLimitLoY | dmLimitHiX | dmLimitHiY,
};

// Help contexts.
enum : ushort { hcNoContext = 0, hcDragging = 1 };

// Scroll bar parts and standardScrollBar options.
enum : ushort {
    sbLeftArrow = 0, sbRightArrow = 1, sbPageLeft = 2, sbPageRight = 3, sbUpArrow = 4,
    sbDownArrow = 5, sbPageUp = 6, sbPageDown = 7, sbIndicator = 8,
    sbHorizontal = 0x000, sbVertical = 0x001, sbHandleKeyboard = 0x002,
};

// Event masks: which event classes go to the focused chain, and which by position.
enum : ushort { positionalEvents = 0x002F, focusedEvents = 0x0110 };
