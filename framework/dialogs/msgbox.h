#pragma once
#include "framework/core/types.h"

// Message box kinds (low byte) and buttons (high byte) of messageBox's options.
enum : ushort {
    mfError = 0x0000,
    mfWarning = 0x0001,
    mfInformation = 0x0002,
    mfConfirmation = 0x0003,
    mfYesButton = 0x0100,
    mfNoButton = 0x0200,
    mfOKButton = 0x0400,
    mfCancelButton = 0x0800,
    mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
    mfOKCancel = mfOKButton | mfCancelButton,
};

// Shows text in a centred gray dialog, run modally on the application, with the buttons that
// options name (the first is the default); returns the command of the button that closed it
// (cmYes, cmNo, cmOK, cmCancel; cmCancel also for Esc). A text starting with the character 3
// is centred.
ushort messageBox(const char* msg, ushort aOptions);
// The same with a printf-style text.
ushort messageBox(ushort aOptions, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
