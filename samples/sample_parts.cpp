/*
 * Places sample windows, with the upper-left corner in columns 0-29, rows 0-9.
 */
#include "samples/sample_parts.h"
#include <cstdlib>

TRect randomSamplePlace(int width, int height) {
    TRect r(0, 0, width, height);
    const int dy = std::rand() % 10;
    const int dx = std::rand() % 30;
    r.move(dx, dy);
    return r;
}
