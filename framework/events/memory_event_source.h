#pragma once
#include "framework/events/event_source.h"
#include <deque>
#include <stdexcept>

// Events queued by a test. Waiting on an empty queue throws, so that a modal loop that the
// test forgot to end fails the test instead of hanging it.
class TMemoryEventSource : public TEventSource {
public:
    void push(const TEvent& e) { queue.push_back(e); }
    void pushKey(ushort keyCode, ushort shift = 0) { push(keyEvent(keyCode, shift)); }
    bool poll(TEvent& e) override {
        if (queue.empty())
            return false;
        e = queue.front();
        queue.pop_front();
        return true;
    }
    void wait(int) override {
        if (queue.empty())
            throw std::runtime_error("the test's input ran out while the program waited");
    }
    ushort shiftState() const override { return shift; }

    std::deque<TEvent> queue;
    ushort shift = 0;
};
