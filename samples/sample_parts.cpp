/*
 * Turns two generator draws into a rectangle's offset; swapping them would move a given seed's
 * windows.
 */
#include "samples/sample_parts.h"
#include "samples/sample_generator.h"

TRect randomSamplePlace(int width, int height) {
    TRect r(0, 0, width, height);
    TSampleGenerator& generator = sampleGenerator();
    const int dy = generator.next() % 10;
    const int dx = generator.next() % 30;
    r.move(dx, dy);
    return r;
}
