/*
 * Wraps the C library's reentrant random_r around a state of its own, one instance per run
 * context.
 */
#include "samples/sample_generator.h"
#include "framework/core/run_context.h"
#include <cstdint>
#include <ctime>

void TSampleGenerator::seed(unsigned value) {
    // 128 bytes of state: the C library's own kind for rand().
    data = {};
    // initstate_r looks at the old state pointer in data, which must be null.
    initstate_r(value, state, sizeof state, &data);
}

void TSampleGenerator::seedFromClock() {
    seed(fixedClock ? *fixedClock : unsigned(std::time(nullptr)));
}

int TSampleGenerator::next() {
    std::int32_t draw = 0;
    random_r(&data, &draw);
    return int(draw);
}

TSampleGenerator& sampleGenerator() {
    return TRunContext::current<TSampleGenerator>();
}
