#pragma once
#include "framework/core/point.h"
#include "framework/core/types.h"
#include "framework/events/keys.h"

// Event classes (TEvent::what) and masks.
enum : ushort {
    evNothing = 0x0000,
    evMouseDown = 0x0001,
    evMouseUp = 0x0002,
    evMouseMove = 0x0004,
    evMouseAuto = 0x0008,
    evKeyDown = 0x0010,
    evMouseWheel = 0x0020,
    evCommand = 0x0100,
    evBroadcast = 0x0200,

    evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel,
    evKeyboard = evKeyDown,
    evMessage = 0xFF00,
};

// Mouse buttons (MouseEventType::buttons).
enum : uchar { mbLeftButton = 0x01, mbRightButton = 0x02, mbMiddleButton = 0x04 };
// Mouse event flags (MouseEventType::eventFlags).
enum : ushort { meMouseMoved = 0x01, meDoubleClick = 0x02, meTripleClick = 0x04 };
// Wheel directions (MouseEventType::wheel).
enum : uchar { mwUp = 0x01, mwDown = 0x02, mwLeft = 0x04, mwRight = 0x08 };

struct MouseEventType {
    TPoint where;          // global screen coordinates, until a view makes them local
    ushort eventFlags;
    ushort controlKeyState;
    uchar buttons;
    uchar wheel;
};

struct CharScanType {
    uchar charCode;
    uchar scanCode;
};

struct KeyDownEvent {
    union {
        ushort keyCode;
        CharScanType charScan;
    };
    ushort controlKeyState;
};

struct MessageEvent {
    ushort command;
    union {
        void* infoPtr;
        long infoLong;
        ushort infoWord;
        short infoInt;
        uchar infoByte;
        char infoChar;
    };
};

struct TEvent {
    ushort what;
    union {
        MouseEventType mouse;
        KeyDownEvent keyDown;
        MessageEvent message;
    };

    TEvent() : what(evNothing), message{0, {nullptr}} {}
};

// Makes a key event as the decoder and the tests produce it.
inline TEvent keyEvent(ushort keyCode, ushort shiftState = 0) {
    TEvent e;
    e.what = evKeyDown;
    e.keyDown.keyCode = keyCode;
    e.keyDown.controlKeyState = shiftState;
    return e;
}

// Makes a command or broadcast event.
inline TEvent commandEvent(ushort command, void* info = nullptr, ushort what = evCommand) {
    TEvent e;
    e.what = what;
    e.message.command = command;
    e.message.infoPtr = info;
    return e;
}
