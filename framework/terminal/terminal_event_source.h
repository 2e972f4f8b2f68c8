#pragma once
#include "framework/events/event_source.h"
#include "framework/events/input_decoder.h"
#include "framework/terminal/terminal_device.h"
#include <memory>

class TTerminalDisplay;

// Input from the terminal: keys and mouse through the decoder, and the signals' notes (a new
// size becomes evCommand cmScreenResized; a return from Ctrl+Z a whole repaint).
class TTerminalEventSource : public TEventSource {
public:
    TTerminalEventSource(std::shared_ptr<TTerminalDevice> device, TTerminalDisplay& display);

    bool poll(TEvent& event) override;
    void wait(int timeoutMs) override;
    ushort shiftState() const override { return decoder.shiftState(); }

private:
    void takeNotes();
    void readInput();

    std::shared_ptr<TTerminalDevice> device;
    TTerminalDisplay& display;
    TInputDecoder decoder;
    TPoint knownSize;
    bool resizePending = false;
    // What the last wait found readable; poll() reads only these. Input typed before the
    // first wait is read once.
    bool inputReady = true;
    bool wakeReady = true;
};
