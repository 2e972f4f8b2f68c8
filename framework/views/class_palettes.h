#pragma once
#include "framework/core/palette.h"
#include <cstddef>
#include <unordered_map>

// The class palettes of one application: getPalette hands out a palette that the application
// in charge owns, made from the class's constant bytes on first use, so that what one
// application writes into it shows in no other. A palette is known by the address of its
// bytes, which each class names once (a constexpr array of its own).
class TClassPalettes {
public:
    TPalette& of(const char* bytes, std::size_t length);

private:
    std::unordered_map<const char*, TPalette> palettes;
};

// The palette of the application in charge made from bytes (a constexpr array with its
// terminating zero).
TPalette& classPalette(const char* bytes, std::size_t length);
template <std::size_t N> TPalette& classPalette(const char (&bytes)[N]) {
    return classPalette(bytes, N - 1);
}
