/*
 * Converts characters to Alt key codes and back, and reads the character out of a Ctrl code. The
 * Alt codes for letters hold a scan code in the high byte and zero in the low byte; both
 * directions use the same table, so they stay inverse for letters.
 */
#include "framework/events/keys.h"
#include <cctype>

namespace {
// Scan codes of the letter keys A..Z on a PC keyboard.
constexpr uchar letterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                  0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                  0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
} // namespace

ushort getAltCode(char c) {
    if (c == 0)
        return 0;
    c = char(std::toupper(uchar(c)));
    if (uchar(c) == 0xF0)
        return kbAltSpace;
    if (c >= 'A' && c <= 'Z')
        return ushort(letterScan[c - 'A'] << 8);
    // Counts on the digit codes lying 0x0100 apart: '3' gives kbAlt1 + 0x0200.
    if (c >= '1' && c <= '9')
        return ushort(kbAlt1 + ((c - '1') << 8));
    if (c == '0')
        return kbAlt0;
    if (c == '-')
        return kbAltMinus;
    if (c == '=')
        return kbAltEqual;
    return 0;
}

char getAltChar(ushort keyCode) {
    // A nonzero low byte means the key carries a character of its own, so it has no Alt character.
    if ((keyCode & 0xFF) != 0)
        return 0;
    if (keyCode == kbAltSpace)
        return char(0xF0);
    uchar scan = uchar(keyCode >> 8);
    for (int i = 0; i < 26; ++i)
        if (letterScan[i] == scan)
            return char('A' + i);
    if (keyCode >= kbAlt1 && keyCode <= kbAlt9)
        return char('1' + ((keyCode - kbAlt1) >> 8));
    if (keyCode == kbAlt0)
        return '0';
    return 0;
}

char getCtrlChar(ushort keyCode) {
    uchar c = uchar(keyCode & 0xFF);
    // Code 3 gives 'C'; a low byte outside 1..26 comes back unchanged.
    if (c >= 1 && c <= 26)
        return char('A' + c - 1);
    return char(c);
}
