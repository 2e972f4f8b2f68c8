#include "framework/core/cp437.h"
#include <array>

namespace {
// Decodes the first code point of a short UTF-8 string (the table's entries are valid UTF-8).
constexpr char32_t firstCodePoint(std::string_view s) {
    auto b = [&](size_t i) { return char32_t(uchar(s[i])); };
    if (b(0) < 0x80) return b(0);
    if (b(0) < 0xE0) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    if (b(0) < 0xF0) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

constexpr auto upperHalf = [] {
    std::array<char32_t, 128> a{};
    for (int i = 0; i < 128; ++i)
        a[size_t(i)] = firstCodePoint(cp437Utf8[128 + i]);
    return a;
}();
} // namespace

int unicodeToCp437(char32_t codePoint) {
    if (codePoint >= 0x20 && codePoint < 0x7F) return int(codePoint);
    if (codePoint == 0xA0) // no-break space, shown by 0xFF
        return 0xFF;
    for (int i = 0; i < 127; ++i) // 0xFF is a blank; the no-break space case covers it
        if (upperHalf[size_t(i)] == codePoint) return 0x80 + i;
    return -1;
}

char32_t cp437ToUnicode(uchar byte) {
    return firstCodePoint(cp437Utf8[byte]);
}
