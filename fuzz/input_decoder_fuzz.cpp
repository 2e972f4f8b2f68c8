// The input decoder on any bytes: fed in pieces, with time passing between them, so that
// timeouts, split sequences, pastes and mouse repeats are all reached.
#include "framework/events/input_decoder.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TInputDecoder decoder;
    // GNU screen's glued Esc as well, on inputs whose last byte is odd.
    decoder.setGluedEscape(size > 0 && (data[size - 1] & 1));
    TTimeUs now = 0;
    size_t pos = 0;
    TEvent event;
    while (pos < size) {
        // Each piece starts with a control byte: its length and how much time passes.
        uint8_t control = data[pos++];
        size_t length = std::min<size_t>(control & 0x1F, size - pos);
        decoder.feed(std::string_view(reinterpret_cast<const char*>(data + pos), length), now);
        pos += length;
        now += (control >> 5) * 13000; // microseconds
        decoder.advance(now);
        while (decoder.next(event)) {
        }
        TTimeUs deadline = decoder.deadline();
        if (deadline >= 0 && deadline <= now)
            __builtin_trap(); // a deadline in the past would make the loop spin
    }
    decoder.advance(now + 10000000);
    while (decoder.next(event)) {
    }
    return 0;
}
