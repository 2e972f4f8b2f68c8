#pragma once
#include <cstdlib>

// The generator that places the sample windows, one for each application: the C library's
// rand() with a state of the application's own, so that every application starts as a
// program whose generator nobody seeded (seed 1) and none moves another's windows. The same
// seed gives the same draws as srand and rand.
class TSampleGenerator {
public:
    TSampleGenerator() { seed(1); }
    TSampleGenerator(const TSampleGenerator&) = delete; // data points into state
    TSampleGenerator& operator=(const TSampleGenerator&) = delete;

    void seed(unsigned value);
    // The next draw, 0 to RAND_MAX.
    int next();

private:
    char state[128] = {};
    random_data data = {};
};

// The generator of the application in charge.
TSampleGenerator& sampleGenerator();
