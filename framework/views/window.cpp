/*
 * Runs a framed window: events go to the group's views first, then the window acts on commands,
 * keys and wheel notches they leave. Selection switches the application's window commands to suit
 * the window's flags, which are tested again when a command arrives. Zooming saves the bounds with
 * the choice behind them, and zooming back derives the place from that choice through calcBounds,
 * as a change of the owner's size does. Scroll bars on the frame are found by type and bounds, not
 * kept in fields.
 */
#include "framework/views/window.h"
#include "framework/core/textutil.h"
#include "framework/views/class_palettes.h"
#include "framework/views/frame.h"
#include "framework/views/scrollbar.h"

namespace {
constexpr char cpBlueWindow[] = "\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F";
constexpr char cpCyanWindow[] = "\x10\x11\x12\x13\x14\x15\x16\x17";
constexpr char cpGrayWindow[] = "\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F";
} // namespace

TWindowInit::TWindowInit() : createFrame(&TWindow::initFrame) {}

TWindowInit::TWindowInit(TFrame* (*cFrame)(TRect)) : createFrame(cFrame) {}

TWindow::TWindow(const TRect& bounds, const char* aTitle, short aNumber)
    : TGroup(bounds), zoomRect(getBounds()), number(aNumber), title(newStr(aTitle)) {
    state |= sfShadow;
    options |= ofSelectable | ofTopSelect;
    growMode = gfGrowAll | gfGrowRel; // with the desktop, in proportion
    // The virtual base is constructed first, so createFrame is already set here. A null function
    // or a null result leaves the window without a frame.
    if (createFrame && (frame = createFrame(getExtent())) != nullptr) insert(frame);
}

TWindow::~TWindow() {
    delete[] title;
}

void TWindow::shutDown() {
    frame = nullptr;
    TGroup::shutDown();
}

TFrame* TWindow::initFrame(TRect bounds) {
    return new TFrame(bounds);
}

TPalette& TWindow::getPalette() const {
    switch (palette) {
    case wpCyanWindow:
        return classPalette(cpCyanWindow);
    case wpGrayWindow:
        return classPalette(cpGrayWindow);
    default:
        return classPalette(cpBlueWindow);
    }
}

const char* TWindow::getTitle(short) {
    return title;
}

namespace {
bool meantForMe(const TEvent& event, const TWindow* w) {
    // A null infoPtr addresses whichever window gets the command; otherwise it must point to this
    // one.
    return event.message.infoPtr == nullptr || event.message.infoPtr == w;
}
} // namespace

void TWindow::handleEvent(TEvent& event) {
    TGroup::handleEvent(event);
    if (event.what == evCommand) {
        switch (event.message.command) {
        case cmResize:
            if (flags & (wfMove | wfGrow)) {
                TRect limits = owner ? owner->getExtent() : getBounds();
                TPoint min, max;
                sizeLimits(min, max);
                // The flags pass straight in as drag modes because wfMove and wfGrow have the
                // values of dmDragMove and dmDragGrow, 0x01 and 0x02; the two enums must stay in
                // step.
                dragView(event, dragMode | (flags & (wfMove | wfGrow)), limits, min, max);
                clearEvent(event);
            }
            break;
        case cmClose:
            if ((flags & wfClose) && meantForMe(event, this)) {
                // Cleared before close(), which may destroy this window; no member may be used
                // after that.
                clearEvent(event);
                if (!(state & sfModal)) {
                    close();
                } else {
                    // A modal window closes by ending its modal state.
                    TEvent cancel = commandEvent(cmCancel);
                    putEvent(cancel);
                }
            }
            break;
        case cmZoom:
            if ((flags & wfZoom) && meantForMe(event, this)) {
                zoom();
                clearEvent(event);
            }
            break;
        }
    } else if (event.what == evMouseWheel) {
        wheelOverInside(event);
    } else if (event.what == evKeyDown) {
        if (event.keyDown.keyCode == kbTab) {
            focusNext(False);
            clearEvent(event);
        } else if (event.keyDown.keyCode == kbShiftTab) {
            focusNext(True);
            clearEvent(event);
        }
    } else if (event.what == evBroadcast && event.message.command == cmSelectWindowNum &&
               number != wnNoNumber && event.message.infoInt == number &&
               (options & ofSelectable)) {
        select();
        clearEvent(event);
    }
}

void TWindow::setState(ushort aState, Boolean enable) {
    TGroup::setState(aState, enable);
    if (!(aState & sfSelected)) return;
    // This nested call stops at the test above, since sfActive does not contain the sfSelected
    // bit.
    setState(sfActive, enable);
    TCommandSet windowCommands;
    windowCommands += cmNext;
    windowCommands += cmPrev;
    if (flags & (wfGrow | wfMove)) windowCommands += cmResize;
    if (flags & wfClose) windowCommands += cmClose;
    if (flags & wfZoom) windowCommands += cmZoom;
    if (enable)
        enableCommands(windowCommands);
    else
        disableCommands(windowCommands);
}

void TWindow::sizeLimits(TPoint& min, TPoint& max) {
    TView::sizeLimits(min, max);
    min = minWinSize;
}

namespace {
// The origin along one axis that brings a window of the given length, outside [0, room) on
// that axis, in by the least distance that shows its first line (along x: all of the title
// bar that fits).
int broughtIn(int at, int length, int room, int shown) {
    if (at < room && at + length > 0) return at;
    // The inner max keeps the upper limit from falling below 0, as std::clamp requires; a window
    // longer than the room starts at 0.
    return std::clamp(at, 0, std::max(0, room - shown));
}
} // namespace

void TWindow::calcBounds(TRect& bounds, TPoint delta) {
    TGroup::calcBounds(bounds, delta);
    if (!owner) return;
    TRect room = owner->getExtent();
    // Intersects a copy, so bounds keep their full size and place when any part is inside.
    if (!TRect(bounds).intersect(room).isEmpty()) return;
    const TPoint s = bounds.b - bounds.a;
    // In an 80 by 25 owner, a 30 by 10 window at (90, 30) comes to (50, 24): its full width shows,
    // but only its top line.
    TPoint at{broughtIn(bounds.a.x, s.x, room.b.x, s.x), broughtIn(bounds.a.y, s.y, room.b.y, 1)};
    bounds = TRect(at, at + s);
}

void TWindow::close() {
    if (valid(cmClose)) {
        frame = nullptr;
        destroy(this);
    }
}

void TWindow::zoom() {
    TPoint minSize, maxSize;
    sizeLimits(minSize, maxSize);
    // Size alone decides the direction: a window already at its maximum size goes back, wherever
    // it stands.
    if (size != maxSize) {
        zoomRect = getBounds();
        // The choice behind the bounds left, so that they come back grown to the owner's size
        // of the moment, however it changed meanwhile.
        zoomChoice = chosenBounds;
        if (owner) zoomChoice.notice(zoomRect, owner->size);
        zoomChoiceKnown = owner != nullptr;
        TRect r(0, 0, maxSize.x, maxSize.y);
        locate(r);
    } else if (zoomChoiceKnown && owner) {
        chosenBounds = zoomChoice;
        chosenBounds.derivedAs(getBounds());
        TRect r;
        // A zero delta is enough, because calcBounds works from the chosen bounds and the owner's
        // size at that time, restored just above.
        calcBounds(r, TPoint{0, 0});
        locate(r);
        chosenBounds.derivedAs(getBounds());
    } else {
        locate(zoomRect);
    }
}

TRect TWindow::standardScrollBarBounds(ushort aOptions) {
    TRect r = getExtent();
    // The corners stay free: a 40 by 12 window gets a vertical bar in column 39, rows 1 to 10, or
    // a horizontal one in row 11, columns 2 to 37.
    if (aOptions & sbVertical) return TRect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1);
    return TRect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
}

TScrollBar* TWindow::standardScrollBar(ushort aOptions) {
    auto* s = new TScrollBar(standardScrollBarBounds(aOptions));
    insert(s);
    if (aOptions & sbHandleKeyboard) s->options |= ofPostProcess;
    return s;
}

TScrollBar* TWindow::frameScrollBar(ushort aOptions) {
    TRect bounds = standardScrollBarBounds(aOptions);
    return static_cast<TScrollBar*>(firstThat(
        [](TView* p, void* b) {
            // The bounds must match exactly, so a bar moved off its standard place is not found.
            return dynamic_cast<TScrollBar*>(p) != nullptr &&
                   p->getBounds() == *static_cast<TRect*>(b);
        },
        &bounds));
}

// A notch of the wheel that no view inside took moves the window's own bars, over its
// inside only: the frame and its icons take none.
void TWindow::wheelOverInside(TEvent& event) {
    TRect inside = getExtent();
    inside.grow(-1, -1);
    if (!inside.contains(makeLocal(event.mouse.where))) return;
    if (TScrollBar* bar =
            wheelTarget(event, frameScrollBar(sbVertical), frameScrollBar(sbHorizontal)))
        bar->wheelScroll(event);
    // A notch over the inside is used up even when there is no bar to move.
    clearEvent(event);
}
