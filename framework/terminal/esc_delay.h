#pragma once
#include "framework/events/input_decoder.h"

// The ESC timeout that ESCDELAY asks for: milliseconds, as ncurses reads it; the default
// where it is unset or not a number of them (0 to 10,000).
TTimeUs escDelayFrom(const char* escDelay);

// ESCDELAY of the process environment.
TTimeUs escDelayOfEnvironment();
