#pragma once
#include "framework/events/memory_event_source.h"
#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

// Input as a user gives it, for tests, headless pictures and benchmarks: events wait in the
// queue, and each time the program waits with the queue empty the next step runs (it may look
// at the screen, a modal view included, and queue more input). Waiting with no step left
// throws, so that a script that ends too soon fails instead of hanging.
class TScriptedEventSource : public TMemoryEventSource {
public:
    bool poll(TEvent& event) override {
        if (oneEventPerWait && !waited) return false;
        waited = false;
        return TMemoryEventSource::poll(event);
    }
    void wait(int) override {
        while (queue.empty()) {
            if (steps.empty())
                throw std::runtime_error(
                    "the program waits for input that the script does not give");
            auto step = std::move(steps.front());
            steps.pop_front();
            step();
        }
        waited = true;
    }

    void key(ushort keyCode, int times = 1) {
        for (int i = 0; i < times; ++i)
            pushKey(keyCode);
    }
    void command(ushort command) { push(commandEvent(command)); }
    // Adds a step behind the others.
    void then(std::function<void()> step) { steps.push_back(std::move(step)); }

    std::deque<std::function<void()>> steps;
    // Hands out one event per wait, so that the program draws its screen before each.
    bool oneEventPerWait = false;

private:
    bool waited = false;
};
