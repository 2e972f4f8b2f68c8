#include "framework/core/visible_text.h"
#include <cstdio>

namespace {

// The length of the valid UTF-8 sequence of a printable character at the start of text (a
// code point from U+00A0 on, shortest form, no surrogate); 0 when there is none.
std::size_t printableSequence(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 0;
    if (length == 0 || first > 0xF4 || text.size() < length) return 0;
    char32_t codePoint = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0xA0, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF) return 0;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
    return length;
}

} // namespace

std::string visibleText(std::string_view text, bool utf8) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text[0]);
        std::size_t length = c >= 0x20 && c < 0x7F ? 1 : utf8 ? printableSequence(text) : 0;
        if (length > 0) {
            shown.append(text.substr(0, length));
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            shown += escape;
            length = 1;
        }
        text.remove_prefix(length);
    }
    return shown;
}
