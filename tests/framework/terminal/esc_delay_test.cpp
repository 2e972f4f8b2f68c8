/*
 * Pins the conversion of a textual escape delay into a decoder timeout: milliseconds become
 * microseconds, so "10" gives 10000 and "0" a real zero, while unset, empty, suffixed, negative or
 * overflowing text gives the default.
 */
#include "framework/terminal/esc_delay.h"
#include <gtest/gtest.h>

namespace {
TEST(EscDelay, MillisecondsAsNcursesReadsThemAndTheDefaultOtherwise) {
    const struct {
        const char* value;
        TTimeUs timeout;
    } cases[] = {
        {nullptr, TInputDecoder::defaultEscTimeoutUs},
        {"", TInputDecoder::defaultEscTimeoutUs},
        {"10", 10000},
        {"0", 0},
        {"100ms", TInputDecoder::defaultEscTimeoutUs},
        {"-5", TInputDecoder::defaultEscTimeoutUs},
        {"99999999999999999999", TInputDecoder::defaultEscTimeoutUs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(escDelayFrom(c.value), c.timeout) << (c.value ? c.value : "unset");
}
} // namespace
