/*
 * Turns the ESCDELAY text into a timeout in microseconds, or the input decoder's default.
 */
#include "framework/terminal/esc_delay.h"
#include <charconv>
#include <cstdlib>
#include <cstring>

TTimeUs escDelayFrom(const char* escDelay) {
    if (!escDelay || !*escDelay) return TInputDecoder::defaultEscTimeoutUs;
    const char* end = escDelay + std::strlen(escDelay);
    long ms = -1;
    auto [last, error] = std::from_chars(escDelay, end, ms);
    // The whole text must be the number: "50ms" stops at the m and gives the default, "25" gives
    // 25000.
    if (error != std::errc() || last != end || ms < 0 || ms > 10000)
        return TInputDecoder::defaultEscTimeoutUs;
    return TTimeUs(ms) * 1000;
}

TTimeUs escDelayOfEnvironment() {
    return escDelayFrom(std::getenv("ESCDELAY"));
}
