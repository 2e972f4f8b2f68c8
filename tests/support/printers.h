#pragma once
#include "framework/core/rect.h"
#include <ostream>

// Readable failure messages for the framework's geometry.
inline void PrintTo(const TPoint& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.a.x << ", " << r.a.y << ")-(" << r.b.x << ", " << r.b.y << ")";
}
