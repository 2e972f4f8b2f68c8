#pragma once
#include "framework/core/commandset.h"
#include "framework/core/drawbuffer.h"
#include "framework/core/object.h"
#include "framework/core/palette.h"
#include "framework/core/rect.h"
#include "framework/core/run_context.h"
#include "framework/events/event.h"
#include "framework/screen/screen.h"
#include "framework/screen/screen_buffer.h"
#include "framework/streams/streamable.h"
#include "framework/views/chosen_bounds.h"
#include "framework/views/view_constants.h"
#include "framework/views/view_state.h"
#include <memory>

class TGroup;

// The base of everything on screen: a rectangle in its owner, drawn through the owner chain
// and clipped by the owners and by the views in front of it.
class TView : public TObject, public TStreamable {
public:
    enum phaseType { phFocused, phPreProcess, phPostProcess };
    enum selectMode { normalSelect, enterSelect, leaveSelect };

    explicit TView(const TRect& bounds);
    explicit TView(StreamableInit);
    ~TView() override;

    // Geometry.
    virtual void sizeLimits(TPoint& min, TPoint& max);
    TRect getBounds() const;
    TRect getExtent() const;
    // The part of the view that its owners leave visible, in the view's own coordinates.
    TRect getClipRect() const;
    Boolean mouseInView(TPoint mouse);
    Boolean containsMouse(TEvent& event);
    // Moves and resizes within sizeLimits.
    void locate(TRect& bounds);
    // Moves (dmDragMove) or resizes (dmDragGrow) by mouse until release, or by keyboard
    // (arrows move, Shift+arrows resize, Enter ends, Esc restores) within limits.
    virtual void dragView(TEvent& event, uchar mode, TRect& limits, TPoint minSize, TPoint maxSize);
    // New bounds after the owner changed size by delta (the owner has its new size): the
    // chosen bounds grown by growMode from the owner's size when they were chosen, and no
    // smaller than sizeLimits allows unless chosen so; bounds beyond the owner are clipped.
    virtual void calcBounds(TRect& bounds, TPoint delta);
    virtual void changeBounds(const TRect& bounds);
    // Takes the bounds that calcBounds derives after the owner changed size by delta.
    void followOwner(TPoint delta);
    void growTo(int x, int y);
    void moveTo(int x, int y);
    void setBounds(const TRect& bounds);
    TPoint makeGlobal(TPoint source);
    TPoint makeLocal(TPoint source);

    virtual ushort getHelpCtx();
    virtual Boolean valid(ushort command);

    // Drawing.
    void hide();
    void show();
    // Fills the view with blanks in colour 1.
    virtual void draw();
    // Draws the view if it is exposed, and places the cursor.
    void drawView();
    Boolean exposed();
    void drawHide(TView* lastView);
    void drawShow(TView* lastView);
    void drawUnderRect(TRect& r, TView* lastView);
    void drawUnderView(Boolean doShadow, TView* lastView);
    void writeBuf(int x, int y, int w, int h, const void* buf);
    void writeBuf(int x, int y, int w, int h, const TDrawBuffer& buf);
    void writeChar(int x, int y, char c, uchar color, int count);
    // Writes the first w cells of buf on each of the h lines from y.
    void writeLine(int x, int y, int w, int h, const void* buf);
    void writeLine(int x, int y, int w, int h, const TDrawBuffer& buf);
    void writeStr(int x, int y, const char* str, uchar color);
    // The screen the view tree draws into, reached through the owner chain: its root's own,
    // or the program's (TScreen::buffer) when the root has none.
    TScreenBuffer& screen() const;
    // Gives this view, as the root of a view tree, a screen of its own, which it owns from now
    // on (null: the program's again); returns the screen of its own it had, if any.
    std::unique_ptr<TScreenBuffer> setScreen(std::unique_ptr<TScreenBuffer> screen);

    // Cursor.
    void blockCursor();
    void normalCursor();
    virtual void resetCursor();
    void setCursor(int x, int y);
    void showCursor();
    void hideCursor();
    void drawCursor();

    // Data records of dialogs.
    virtual ushort dataSize();
    virtual void getData(void* rec);
    virtual void setData(void* rec);
    virtual void awaken();

    // Events.
    void clearEvent(TEvent& event);
    Boolean eventAvail();
    virtual void getEvent(TEvent& event);
    virtual void handleEvent(TEvent& event);
    virtual void putEvent(TEvent& event);
    void keyEvent(TEvent& event);
    // Gets events until one in mask arrives; false when it is a mouse release.
    Boolean mouseEvent(TEvent& event, ushort mask);

    // Commands.
    static Boolean commandEnabled(ushort command);
    static void disableCommands(TCommandSet& commands);
    static void enableCommands(TCommandSet& commands);
    static void disableCommand(ushort command);
    static void enableCommand(ushort command);
    static void getCommands(TCommandSet& commands);
    static void setCommands(TCommandSet& commands);
    static void setCmdState(TCommandSet& commands, Boolean enable);

    // Modal execution.
    virtual void endModal(ushort command);
    virtual ushort execute();

    // Colours: indices mapped through the palettes of the owner chain.
    // Maps the low byte, and the high byte when it is not 0, keeping their positions.
    ushort getColor(ushort color);
    // The view's palette; the empty palette by default.
    virtual TPalette& getPalette() const;
    // Index to attribute through the colour mapping in use (the framework's own by default).
    uchar mapColor(uchar color);
    // How every view turns a colour index into an attribute.
    using TColorMapping = uchar (*)(const TView& view, uchar color);
    // The framework's mapping: each non-empty palette up the owner chain maps the index in
    // turn; an index that a palette cannot answer, 0 included, gives errorAttr.
    static uchar standardColorMapping(const TView& view, uchar color);
    // Makes mapping serve every view of the application in charge from now on (null: the
    // framework's own) and returns the one it replaces. A program sets it at start-up, before
    // anything is drawn.
    static TColorMapping setColorMapping(TColorMapping mapping);

    // State.
    Boolean getState(ushort aState) const;
    void select();
    virtual void setState(ushort aState, Boolean enable);
    Boolean focus();

    // Z-order.
    TView* nextView();
    TView* prevView();
    TView* prev();
    void makeFirst();
    void putInFrontOf(TView* target);
    TView* TopView();

    void shutDown() override;

    // Streaming.
    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    TView* next = nullptr; // the view behind this one in the owner's circular list
    TPoint size;
    ushort options = 0;
    ushort eventMask = 0;
    ushort state = 0;
    TPoint origin;
    TPoint cursor;
    uchar growMode = 0;
    uchar dragMode = 0;
    ushort helpCtx = hcNoContext;
    TGroup* owner = nullptr;
    TChosenBounds chosenBounds;

    // The application in charge's (TViewState).
    static constexpr TInChargeRef<TViewState, Boolean, &TViewState::commandSetChanged>
        commandSetChanged{};
    static constexpr TInChargeRef<TViewState, TCommandSet, &TViewState::curCommandSet>
        curCommandSet{};
    static constexpr TInChargeRef<TViewState, uchar, &TViewState::errorAttr> errorAttr{}; // 0xCF
    static constexpr auto shadowSize = TScreen::shadowSize;   // of the application in charge
    static constexpr auto showMarkers = TScreen::showMarkers; // of the application in charge
    static constexpr uchar shadowAttr = 0x08;
    static constexpr char specialChars[] = {'\xAF', '\xAE', '\x1A', '\x1B', ' ', ' '};

private:
    std::unique_ptr<TScreenBuffer> ownScreen; // a root's own screen (setScreen)
};

// Hands an event straight to receiver's handleEvent; returns the info pointer of the event
// when the receiver cleared it (handled it), else null.
void* message(TView* receiver, ushort what, ushort command, void* infoPtr);
