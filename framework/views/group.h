#pragma once
#include "framework/views/view.h"

// A view that owns subviews. They form a circular list through TView::next; last->next is
// the frontmost view, last the backmost. The group deletes its subviews in shutDown().
class TGroup : public TView {
public:
    explicit TGroup(const TRect& bounds);
    explicit TGroup(StreamableInit);
    ~TGroup() override;
    void shutDown() override;

    // TView operations.
    void draw() override;
    void handleEvent(TEvent& event) override;
    void setState(ushort aState, Boolean enable) override;
    void changeBounds(const TRect& bounds) override;
    ushort dataSize() override;
    void getData(void* rec) override;
    void setData(void* rec) override;
    void awaken() override;
    void resetCursor() override;
    void endModal(ushort command) override;
    ushort execute() override;
    ushort getHelpCtx() override;
    Boolean valid(ushort command) override;

    // Runs p modally inside this group until it calls endModal; returns the end command.
    ushort execView(TView* p);
    // Inserts p in front of every other subview (centred per ofCenterX/ofCenterY).
    void insert(TView* p);
    // Inserts p just in front of target (null: at the back).
    void insertBefore(TView* p, TView* target);
    void insertView(TView* p, TView* target);
    // Removes p without deleting it.
    void remove(TView* p);
    void removeView(TView* p);
    TView* first();
    TView* at(int index);
    int indexOf(TView* p);
    // First subview, front to back, for which func holds.
    TView* firstThat(Boolean (*func)(TView*, void*), void* args);
    TView* firstMatch(ushort aState, ushort aOptions);
    // Calls func for every subview, front to back.
    void forEach(void (*func)(TView*, void*), void* args);
    void selectNext(Boolean forwards);
    Boolean focusNext(Boolean forwards);
    void resetCurrent();
    void setCurrent(TView* p, selectMode mode);
    // Draws the subviews from p back to (not including) bottom.
    void drawSubViews(TView* p, TView* bottom);
    // Draws the whole group with every subview.
    void redraw();
    void lock();
    void unlock();
    virtual void eventError(TEvent& event);

    // The group at the root of the running program's view tree (the application): views of
    // the layers below the program run their modal views (message boxes) in it. Null while
    // no program runs.
    static constexpr TInChargeRef<TViewState, TGroup*, &TViewState::root> root{};
    // The size that the message boxes run in this group are centred on: the group's own; a
    // program's desktop's, so that a box stands in the middle of the windows' area.
    virtual TPoint boxCentringSize() const { return size; }

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    TView* current = nullptr;
    TView* last = nullptr;
    TRect clip;
    phaseType phase = phFocused;
    uchar lockFlag = 0;
    ushort endState = 0;
};
