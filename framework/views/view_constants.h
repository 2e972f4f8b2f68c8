#pragma once
#include "framework/core/types.h"
#include "framework/events/commands.h"

// View state flags.
enum : ushort {
    sfVisible = 0x001,
    sfCursorVis = 0x002,
    sfCursorIns = 0x004,
    sfShadow = 0x008,
    sfActive = 0x010,
    sfSelected = 0x020,
    sfFocused = 0x040,
    sfDragging = 0x080,
    sfDisabled = 0x100,
    sfModal = 0x200,
    sfDefault = 0x400,
    sfExposed = 0x800,
};

// View option flags.
enum : ushort {
    ofSelectable = 0x001,
    ofTopSelect = 0x002,
    ofFirstClick = 0x004,
    ofFramed = 0x008,
    ofPreProcess = 0x010,
    ofPostProcess = 0x020,
    ofBuffered = 0x040,
    ofTileable = 0x080,
    ofCenterX = 0x100,
    ofCenterY = 0x200,
    ofCentered = 0x300,
    ofValidate = 0x400,
};

// Grow modes.
enum : uchar {
    gfGrowLoX = 0x01,
    gfGrowLoY = 0x02,
    gfGrowHiX = 0x04,
    gfGrowHiY = 0x08,
    gfGrowAll = 0x0F,
    gfGrowRel = 0x10,
};

// Drag modes.
enum : uchar {
    dmDragMove = 0x01,
    dmDragGrow = 0x02,
    dmLimitLoX = 0x10,
    dmLimitLoY = 0x20,
    dmLimitHiX = 0x40,
    dmLimitHiY = 0x80,
    dmLimitAll = dmLimitLoX | dmLimitLoY | dmLimitHiX | dmLimitHiY,
};

// Help contexts.
enum : ushort { hcNoContext = 0, hcDragging = 1 };

// Scroll bar parts and standardScrollBar options.
enum : ushort {
    sbLeftArrow = 0,
    sbRightArrow = 1,
    sbPageLeft = 2,
    sbPageRight = 3,
    sbUpArrow = 4,
    sbDownArrow = 5,
    sbPageUp = 6,
    sbPageDown = 7,
    sbIndicator = 8,
    sbHorizontal = 0x000,
    sbVertical = 0x001,
    sbHandleKeyboard = 0x002,
};

// Event masks: which event classes go to the focused chain, and which by position.
enum : ushort { positionalEvents = 0x002F, focusedEvents = 0x0110 };
