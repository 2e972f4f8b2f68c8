/*
 * Copies and measures strings, tolerating null, and finds their '~' shortcuts.
 */
#include "framework/core/textutil.h"
#include <cctype>
#include <cstring>

using uchar = unsigned char;

char* newStr(const char* s) {
    if (s == nullptr) return nullptr;
    size_t n = std::strlen(s);
    char* copy = new char[n + 1];
    std::memcpy(copy, s, n + 1);
    return copy;
}

int cstrlen(const char* s) {
    int n = 0;
    for (; s != nullptr && *s != 0; ++s)
        if (*s != '~') ++n;
    return n;
}

char hotKey(const char* s) {
    if (s == nullptr) return 0;
    const char* tilde = std::strchr(s, '~');
    // A trailing '~' gives 0, as tilde[1] is the terminator; the cast keeps negative chars from
    // toupper.
    return tilde != nullptr ? char(std::toupper(uchar(tilde[1]))) : 0;
}
