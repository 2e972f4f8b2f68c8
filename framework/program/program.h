#pragma once
#include "framework/core/run_context.h"
#include "framework/program/program_state.h"
#include "framework/views/group.h"

class TDeskTop;
class TMenuBar;
class TStatusLine;
class TWindow;
class TDialog;

// Application palettes (TProgram::appPalette).
enum : short { apColor = 0, apBlackWhite = 1, apMonochrome = 2 };

// Holds the three functions that make the program's status line, menu bar and desktop; a
// virtual base of TProgram, so that the most derived application chooses them.
class TProgInit {
public:
    // The framework's own status line, menu bar and desktop (for classes that name none).
    TProgInit();
    TProgInit(TStatusLine* (*cStatusLine)(TRect), TMenuBar* (*cMenuBar)(TRect),
              TDeskTop* (*cDeskTop)(TRect));

protected:
    TStatusLine* (*createStatusLine)(TRect);
    TMenuBar* (*createMenuBar)(TRect);
    TDeskTop* (*createDeskTop)(TRect);
};

// The topmost group: owns the screen, the event loop, the desktop, the menu bar and the
// status line, all in the context in charge when it is made (its application). Construction
// takes the display over; shutDown gives it back.
class TProgram : public TGroup, public virtual TProgInit {
public:
    TProgram();
    ~TProgram() override;
    void shutDown() override;

    // Delivers the pending event, else the next input; runs idle() when none waits, and
    // blocks (after flushing the screen) once idle has run. The status line sees keys and
    // clicks on it first.
    void getEvent(TEvent& event) override;
    TPalette& getPalette() const override;
    TPoint boxCentringSize() const override;
    void handleEvent(TEvent& event) override;
    // Holds one event for the next getEvent.
    void putEvent(TEvent& event) override;

    // Runs while no input waits: updates the status line, broadcasts cmCommandSetChanged.
    virtual void idle();
    // Derives shadows, markers and appPalette from TScreen::screenMode.
    virtual void initScreen();
    // Called by validView when memory is short; does nothing by default.
    virtual void outOfMemory();
    // Runs the program modally until cmQuit, with its own context in charge. Throws
    // std::logic_error, naming installTerminalPlatform(), when no display is installed.
    virtual void run();
    // The context the program was made in, which holds its state: put it in charge
    // (TInCharge) to work on this program while another one is in charge.
    TRunContext& runContext() const { return context; }
    // Sets the video mode, reinitialises the screen, fits the application to it and redraws.
    void setScreenMode(ushort mode);
    // Runs dialog modally on the desktop with data (may be null) set before and read back
    // unless cancelled; destroys it. Returns the ending command (cmCancel when refused).
    ushort executeDialog(TDialog* dialog, void* data);
    // Inserts window into the desktop when validView accepts it; returns it or null.
    TWindow* insertWindow(TWindow* window);
    // Null for null; destroys p and returns null when memory is short (then outOfMemory())
    // or p->valid(cmValid) refuses; else p.
    TView* validView(TView* p);
    Boolean canMoveFocus();

    static TStatusLine* initStatusLine(TRect r);
    static TMenuBar* initMenuBar(TRect r);
    static TDeskTop* initDeskTop(TRect r);
    // The reserve of free memory that validView checks. Marked exhausted when an allocation
    // would leave too little; tests mark it by hand.
    static Boolean lowMemory();

    // The application in charge's (TProgramState); pending's members through ->.
    template <class T, T TProgramState::*member>
    using InCharge = TInChargeRef<TProgramState, T, member>;
    static constexpr InCharge<TProgram*, &TProgramState::application> application{};
    static constexpr InCharge<TStatusLine*, &TProgramState::statusLine> statusLine{};
    static constexpr InCharge<TMenuBar*, &TProgramState::menuBar> menuBar{};
    static constexpr InCharge<TDeskTop*, &TProgramState::deskTop> deskTop{};
    static constexpr InCharge<short, &TProgramState::appPalette> appPalette{};
    static constexpr InCharge<TEvent, &TProgramState::pending> pending{};
    static constexpr InCharge<Boolean, &TProgramState::memoryReserveExhausted>
        memoryReserveExhausted{};

private:
    TRunContext& context;
    static TRect takeScreen();
    bool nextInput(TEvent& event);
    void fitToScreen();
    void routeToStatusLine(TEvent& event);

    // True from an idle() call until the next input: idle runs once between two inputs, so an
    // event it puts that nobody takes cannot spin the loop.
    bool idleRan = false;
};
