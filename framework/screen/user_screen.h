#pragma once

// What a display offers for the user screen while the framework has given it back: a blank
// screen that leaves the console's own screen untouched, and one key read without echo.
class TUserScreenControl {
public:
    virtual ~TUserScreenControl() = default;
    // Shows a cleared screen over the console's screen, which stays as it is underneath.
    virtual void showBlankScreen() = 0;
    // Waits for one key press, read raw and without echo (an escape sequence is one key).
    virtual void waitForKey() = 0;
};
