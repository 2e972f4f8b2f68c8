/*
 * Reads the command line into a TSwitches without touching any global, so the caller decides what
 * to apply and when to exit. readSwitches walks the arguments and applySwitch stores one value.
 */
#include "app/switches.h"
#include "app/file_names.h"
#include <cctype>

namespace {

char upper(char c) {
    return char(std::toupper(static_cast<unsigned char>(c)));
}

// The palette that the letter after /M chooses, in selector order, or -1.
short paletteForLetter(char letter) {
    constexpr char letters[] = {'C', 'B', 'M', 'A'};
    for (short i = 0; i < short(sizeof letters); ++i)
        if (upper(letter) == letters[i]) return i;
    return -1;
}

// Applies one switch; false when it is a bad parameter.
bool applySwitch(const char* argument, TSwitches& result) {
    // A lone "/" or "-" has the terminator as its letter and ends up as a bad parameter.
    switch (upper(argument[1])) {
    case 'C':
    case 'R': {
        std::string value(argument + 2);
        // main copies the value into a fixed buffer without checking again, so 4095 characters is
        // the longest accepted.
        if (!fitsNameBuffer(value)) return false;
        (upper(argument[1]) == 'C' ? result.configFileName : result.resourceFileName) = value;
        return true;
    }
    case 'M': {
        // "/mb" gives 1, while "/M" without a letter is refused.
        short palette = argument[2] ? paletteForLetter(argument[2]) : -1;
        if (palette < 0) return false;
        result.requestedPalette = palette;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

bool isSwitch(const char* argument) {
    return argument[0] == '/' || argument[0] == '-';
}

TSwitches readSwitches(int argc, const char* const* argv) {
    TSwitches result;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (!isSwitch(argument)) continue;
        if (argument[1] == '?') {
            result.outcome = TSwitches::syntaxRequested;
            return result;
        }
        if (!applySwitch(argument, result)) {
            result.outcome = TSwitches::badParameter;
            result.badArgument = i;
            return result;
        }
    }
    return result;
}
