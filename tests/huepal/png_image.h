#pragma once
// A small PNG reader for the pictures an SVG renderer makes of huepal's output: 8-bit RGB or
// RGBA, not interlaced, which is what rsvg-convert writes. Nothing else is read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TPngImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB, row by row; alpha dropped

    std::uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// The image in bytes; false with the reason for anything this reader does not take.
bool readPng(std::string_view bytes, TPngImage& image, std::string& reason);
