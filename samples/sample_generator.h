#pragma once
#include <cstdlib>
#include <optional>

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
    // Seeds from the clock (the seconds of time(), as the sample windows do), or from the
    // fixed second set with useFixedClock.
    void seedFromClock();
    // For pictures that must come out the same in every run: the clock always reads seconds.
    void useFixedClock(unsigned seconds) { fixedClock = seconds; }
    // The next draw, 0 to RAND_MAX.
    int next();

private:
    std::optional<unsigned> fixedClock;
    char state[128] = {};
    random_data data = {};
};

// The generator of the application in charge.
TSampleGenerator& sampleGenerator();
