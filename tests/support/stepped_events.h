#pragma once
#include "framework/events/memory_event_source.h"
#include <deque>
#include <functional>
#include <stdexcept>

// Input as a user gives it: each time the program has drawn and waits with no input left, the
// next step runs (it may look at the screen, a modal view included, and queue more input).
class SteppedEvents : public TMemoryEventSource {
public:
    void wait(int) override {
        while (queue.empty()) {
            if (steps.empty()) throw std::runtime_error("the program waits with no step left");
            auto step = std::move(steps.front());
            steps.pop_front();
            step();
        }
    }
    std::deque<std::function<void()>> steps;
};
