/*
 * Stores a length byte and the entries in a vector of 256 bytes, and points data at the palette's
 * own vector after each copy, so palettes never share bytes.
 */
#include "framework/core/palette.h"
#include <algorithm>

TPalette::TPalette(const char* entries, ushort length) : storage(256, 0) {
    length = std::min<ushort>(length, 255);
    storage[0] = uchar(length);
    std::copy(entries, entries + length, storage.begin() + 1);
    data = storage.data();
}

TPalette::TPalette(const TPalette& other) : storage(other.storage) { data = storage.data(); }

TPalette& TPalette::operator=(const TPalette& other) {
    storage = other.storage;
    data = storage.data();
    return *this;
}
