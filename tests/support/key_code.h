#pragma once
#include "framework/events/input_decoder.h"
#include <cstdio>
#include <ostream>

// A key event's code and shift state, compared and printed as one value in decoder tests.
struct Key {
    ushort code;
    ushort shift;
    friend bool operator==(const Key&, const Key&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Key& k) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "{0x%04X, 0x%02X}", k.code, k.shift);
    return os << buf;
}
