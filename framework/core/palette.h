#pragma once
#include "framework/core/types.h"
#include <algorithm>
#include <string_view>
#include <vector>

// A palette: data[0] is the number of entries n, data[1..n] the entries. Built from a byte
// string by length, since entries may be 0.
class TPalette {
public:
    TPalette() : TPalette("", 0) {}
    TPalette(const char* entries, ushort length);
    explicit TPalette(std::string_view entries)
        : TPalette(entries.data(), ushort(std::min<size_t>(entries.size(), 255))) {}
    TPalette(const TPalette& other);
    TPalette& operator=(const TPalette& other);

    uchar& operator[](int index) { return data[index]; }
    uchar operator[](int index) const { return data[index]; }
    int length() const { return data[0]; }

    // Points at the length byte; the entries follow. Stays valid for the palette's life.
    uchar* data;

private:
    std::vector<uchar> storage;
};
