#pragma once
#include "framework/events/event.h"
#include <cstdint>
#include <deque>

using TTimeMs = std::int64_t;

// Turns the terminal's mouse reports into the framework's mouse events: keeps the buttons
// held, finds double and triple clicks, and repeats evMouseAuto while a button is held.
class TMouseTracker {
public:
    static constexpr TTimeMs doubleClickMs = 400;
    static constexpr TTimeMs autoDelayMs = 400;
    static constexpr TTimeMs autoRepeatMs = 50;

    // A button went down or up (button: mbLeftButton...; 0 on release: every button).
    void press(uchar button, TPoint where, ushort shift, TTimeMs now, std::deque<TEvent>& out);
    void release(uchar button, TPoint where, ushort shift, std::deque<TEvent>& out);
    void move(TPoint where, ushort shift, std::deque<TEvent>& out);
    void wheel(uchar direction, TPoint where, ushort shift, std::deque<TEvent>& out);
    // Time passed: an evMouseAuto when one is due.
    void advance(TTimeMs now, std::deque<TEvent>& out);
    // When advance() next has something to do, or -1 while no button is held.
    TTimeMs deadline() const { return held ? nextAuto : -1; }

private:
    TEvent event(ushort what, TPoint where, ushort shift) const;

    uchar held = 0;
    TPoint last{0, 0};
    ushort lastShift = 0;
    TTimeMs nextAuto = 0;
    uchar clickButton = 0;
    TPoint clickWhere{-1, -1};
    TTimeMs clickTime = 0;
    int clickCount = 0;
};
