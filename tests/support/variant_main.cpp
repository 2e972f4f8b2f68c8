// The main of the tests that run the program: GoogleTest's own flags, then --variant=x to run
// every test as huedemox; without it they run as huedemo.
#include "colour/variant.h"
#include "tests/support/memory_terminal.h"
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    TVariant variant = TVariant::huedemo;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--variant=x") == 0) {
            variant = TVariant::huedemox;
        } else {
            std::fprintf(stderr, "%s: unknown argument %s\n", argv[0], argv[i]);
            return 2;
        }
    }
    chooseVariant(variant);
    // A fresh application of a test runs as the one before it.
    MemoryTerminal::carryOver = [](TRunContext& before) {
        TVariant variant;
        {
            TInCharge inCharge(before);
            variant = chosenVariant();
        }
        chooseVariant(variant);
    };
    return RUN_ALL_TESTS();
}
