#pragma once
#include "framework/events/event.h"
#include "framework/events/mouse_tracker.h"
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

// Decodes what a terminal sends (keys, escape sequences, mouse reports, pasted text) into the
// framework's events. A pure function of bytes and time: it never reads a device, so tests
// feed it byte tables and the fuzzer feeds it anything.
using TTimeUs = std::int64_t;

class TInputDecoder {
public:
    // How long an ESC waits for the rest of a sequence before it counts as the Esc key, by
    // default (microseconds): 24 ms, so that with the wake-up and the drawing the Esc key
    // shows within 25 ms of its byte.
    static constexpr TTimeUs defaultEscTimeoutUs = 24000;
    void setEscTimeout(TTimeUs timeout) { escTimeoutUs = timeout; }
    TTimeUs escTimeout() const { return escTimeoutUs; }

    // Inside GNU screen, which holds a lone ESC back until the next key and sends the two
    // together: an ESC glued to a complete key sequence (ESC ESC [21~) is the Esc key, then
    // that key, instead of Alt with it. An ESC before a character stays Alt+character.
    void setGluedEscape(bool glued) { gluedEscape = glued; }

    // Bytes that arrived at time now (microseconds on any steady clock).
    void feed(std::string_view bytes, TTimeUs now);
    // Time passed without input: ends a lone ESC, repeats evMouseAuto.
    void advance(TTimeUs now);
    // The next decoded event; false when none waits.
    bool next(TEvent& event);
    // When advance() has something to do (microseconds), or -1 when only new input can change
    // anything.
    TTimeUs deadline() const;
    // The shift state of the last key or mouse event.
    ushort shiftState() const { return lastShift; }

private:
    enum class Parse { done, incomplete };
    void decode(TTimeMs now, bool flush);
    Parse decodeOne(size_t& pos, TTimeMs now, bool flush);
    Parse decodeEscape(size_t& pos, TTimeMs now, bool flush);
    Parse decodeDoubleEscape(size_t& pos, TTimeMs now, bool flush);
    // extraMods: the modifier bits an ESC before the sequence adds (Alt), or 0.
    Parse decodeCsi(size_t& pos, TTimeMs now, uchar extraMods);
    Parse decodeLinuxFunctionKey(size_t& pos, uchar extraMods);
    Parse decodeX10Mouse(size_t& pos, TTimeMs now);
    Parse decodeSs3(size_t& pos, uchar extraMods);
    Parse decodePlain(size_t& pos, ushort extraShift, bool flush);
    Parse decodePaste(size_t& pos, bool flush);
    void decodeSgrMouse(int code, int x, int y, bool release, TTimeMs now);
    void mouseReport(int code, TPoint where, bool release, TTimeMs now);
    void emitKey(ushort keyCode, ushort shift);

    std::string pending;
    std::deque<TEvent> events;
    TMouseTracker mouse;
    TTimeUs lastInput = 0;
    TTimeUs escTimeoutUs = defaultEscTimeoutUs;
    ushort lastShift = 0;
    bool inPaste = false;
    bool gluedEscape = false;
    bool pasteAfterCr = false;
};
