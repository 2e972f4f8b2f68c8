#pragma once
#include "framework/core/point.h"
#include "framework/core/run_context.h"
#include "framework/core/types.h"
#include "framework/screen/display.h"
#include "framework/screen/screen_buffer.h"
#include <memory>
#include <vector>

class TEventSource;

// Video modes.
enum : ushort { smBW80 = 0x0002, smCO80 = 0x0003, smMono = 0x0007, smFont8x8 = 0x0100 };

// One application's screen: its modes, its view shadows and markers, its cells, and the
// display and event source it is shown through and reads from.
struct TScreenState {
    TScreenState();
    ~TScreenState();

    ushort startupMode = smCO80; // the mode found when the display was taken
    ushort screenMode = smCO80;  // the mode in force
    Boolean checkSnow = False;
    Boolean clearOnSuspend = True; // clear the console when the display is given back
    TPoint shadowSize = {2, 1};    // width (x) and height (y) of view shadows
    Boolean showMarkers = False;   // mark selected items with characters (monochrome)
    // The program's screen: 80 columns by 25 or 50 rows, or fewer on a smaller display.
    TScreenBuffer buffer{80, 25};

    std::unique_ptr<TDisplay> display;
    std::unique_ptr<TEventSource> events;
    bool suspended = true;
    bool everAcquired = false;
    bool wholePending = true; // the next flush repaints the whole display
};

// The screen's cursor, of the application in charge.
inline TCursor& cursorInCharge() {
    return TRunContext::current<TScreenState>().buffer.cursor;
}

// The PC text screen in memory: one cell per position (character in the low byte, attribute
// in the high byte), shown through the installed display. Its names reach the screen of the
// application in charge (TScreenState); the buffer's, the cursor's and the shadow size's
// members through ->.
class TScreen {
    template <class T, T TScreenState::*member>
    using InCharge = TInChargeRef<TScreenState, T, member>;

public:
    static constexpr InCharge<ushort, &TScreenState::startupMode> startupMode{};
    static constexpr InCharge<ushort, &TScreenState::screenMode> screenMode{};
    static constexpr InCharge<Boolean, &TScreenState::checkSnow> checkSnow{};
    static constexpr InCharge<Boolean, &TScreenState::clearOnSuspend> clearOnSuspend{};
    static constexpr InCharge<TPoint, &TScreenState::shadowSize> shadowSize{};
    static constexpr InCharge<Boolean, &TScreenState::showMarkers> showMarkers{};
    static constexpr InCharge<TScreenBuffer, &TScreenState::buffer> buffer{};
    static constexpr TInChargeName<&cursorInCharge> cursor{};

    // Installs the display and event source used from now on (tests install memory ones).
    static void install(std::unique_ptr<TDisplay> display, std::unique_ptr<TEventSource> events);
    static bool installed();
    static TDisplay& display();
    static TEventSource& events();
    // Drops the installed display and event source (after release()).
    static void uninstall();

    // Maps a mode word to a supported one: a low byte other than 2, 3, 7 counts as 3 with the
    // high byte kept; 7 drops smFont8x8.
    static ushort fixMode(ushort mode);
    // Sets the mode: sizes the screen to 80x25 (80x50 with smFont8x8) shrunk to the display
    // and clears it. A new size or kind of mode asks the display for a whole repaint; the
    // same size and kind, only for the cells that differ from what it shows.
    static void setVideoMode(ushort mode);
    static void clearScreen();
    // Takes the display (first time: reads startupMode and sets it as screenMode).
    static void resume();
    // Gives the display back, cleared when clearOnSuspend.
    static void suspend();
    // Gives the display back at the program's end: the console's own screen comes back as it
    // was found, never cleared, whatever clearOnSuspend says.
    static void giveBack();
    static bool suspended();
    // The user screen, while the display is given back (after suspend()). To show the console's
    // screen as the last command interpreter left it, suspend with clearOnSuspend False; for a
    // cleared screen that leaves it untouched underneath, call showBlankUserScreen(). Then
    // waitForKey() reads one key raw and without echo, and resume() takes the display back.
    static void showBlankUserScreen();
    // Waits for one key press (an escape sequence counts as one key); while not suspended, or on
    // a display without a console of its own, takes the next key event of the event source.
    static void waitForKey();
    // Sends what changed since the last flush to the display.
    static void flush();
    // The display changed size: refit the screen in the same mode, repaint whole.
    static void refit();

    static ushort& at(int x, int y) { return buffer->at(x, y); }
};
