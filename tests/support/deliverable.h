#pragma once
// The deliverable that a test of the program runs as, for tests linked with the program.
#include "colour/variant.h"
#include <string>

// The resource file that the build wrote for the chosen variant.
inline std::string deliverableResourceFile() {
    return std::string(HUEDEMO_RSC_DIR) + (extendedVariant() ? "/huedemox.RSC" : "/huedemo.RSC");
}
