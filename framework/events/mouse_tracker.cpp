/*
 * Keeps the held buttons and the last click, and appends the resulting events to the caller's
 * queue. A press arms the repeat timer that advance() checks, and clearing the last held button
 * stops it.
 */
#include "framework/events/mouse_tracker.h"

TEvent TMouseTracker::event(ushort what, TPoint where, ushort shift) const {
    TEvent e;
    e.what = what;
    e.mouse.where = where;
    e.mouse.eventFlags = 0;
    e.mouse.controlKeyState = shift;
    e.mouse.buttons = held;
    e.mouse.wheel = 0;
    return e;
}

void TMouseTracker::press(uchar button, TPoint where, ushort shift, TTimeMs now,
                          std::deque<TEvent>& out) {
    // The time runs from the previous press, not the first: presses at 0, 300 and 700 ms on one
    // cell count 1, 2, 3, and one at 1101 starts again at 1.
    bool repeated =
        button == clickButton && where == clickWhere && now - clickTime <= doubleClickMs;
    clickCount = repeated ? clickCount + 1 : 1;
    clickButton = button;
    clickWhere = where;
    clickTime = now;
    held |= button;
    last = where;
    lastShift = shift;
    nextAuto = now + autoDelayMs;
    TEvent e = event(evMouseDown, where, shift);
    if (clickCount == 2)
        e.mouse.eventFlags = meDoubleClick;
    else if (clickCount >= 3)
        e.mouse.eventFlags = meTripleClick;
    out.push_back(e);
}

void TMouseTracker::release(uchar button, TPoint where, ushort shift, std::deque<TEvent>& out) {
    // Cleared before the event is built, so evMouseUp reports the buttons still down.
    held = button ? uchar(held & ~button) : 0;
    last = where;
    out.push_back(event(evMouseUp, where, shift));
}

void TMouseTracker::move(TPoint where, ushort shift, std::deque<TEvent>& out) {
    // Repeated evMouseAuto events take their position from here, so they follow a drag.
    last = where;
    lastShift = shift;
    TEvent e = event(evMouseMove, where, shift);
    e.mouse.eventFlags = meMouseMoved;
    out.push_back(e);
}

void TMouseTracker::wheel(uchar direction, TPoint where, ushort shift, std::deque<TEvent>& out) {
    TEvent e = event(evMouseWheel, where, shift);
    e.mouse.wheel = direction;
    out.push_back(e);
}

void TMouseTracker::advance(TTimeMs now, std::deque<TEvent>& out) {
    if (!held || now < nextAuto) return;
    out.push_back(event(evMouseAuto, last, lastShift));
    // Stepping from the due time keeps the rhythm when the call is late: due at 400 and called at
    // 410, the next is due at 450.
    nextAuto += autoRepeatMs;
    // After a long wait one event is enough: auto events stand for time, not for a count.
    if (nextAuto <= now) nextAuto = now + autoRepeatMs;
}
