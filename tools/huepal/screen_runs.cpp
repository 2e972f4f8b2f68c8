#include "tools/huepal/screen_runs.h"
#include "framework/core/cp437.h"
#include "framework/screen/sgr.h"
#include <cstdio>

uchar cellAttribute(ushort cell) {
    return uchar(cell >> 8);
}

std::string_view cellText(ushort cell) {
    return cp437Utf8[cell & 0xFF];
}

std::string htmlColour(int pcColour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", vgaRgb(pcColour));
    return text;
}

std::string escapedForXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}
