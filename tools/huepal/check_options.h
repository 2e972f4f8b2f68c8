#pragma once
#include "colour/terminal_palette.h"
#include "tools/huepal/arguments.h"
#include "tools/huepal/contrast_check.h"
#include <string_view>
#include <vector>

// The options that say how check judges a scheme, shared by check and fix so that fix mends
// exactly what check with the same options finds.

// --min-ratio, --inactive-ratio, --strict, --adapter, --vision and --merge-distance; throws
// TUsageError for a bad value.
TCheckSettings checkSettingsOf(const TArguments& arguments);
// Their names, for a command's option list.
std::vector<std::string> checkOptionNames();
// Their help lines, for the help texts (string literals) of check and fix.
#define HUEPAL_CHECK_OPTIONS_HELP                                                                  \
    "  --min-ratio R      the lowest readable contrast ratio, 1 to 21 (default 3.0)\n"             \
    "  --inactive-ratio R the ratio for inactive items (disabled menu items, buttons and\n"        \
    "                     cluster items) and decorative cells (button shadows), reported\n"        \
    "                     after the text (default 3.0; --min-ratio where that is lower)\n"         \
    "  --strict           judge inactive items and decorative cells at --min-ratio too\n"          \
    "  --adapter A        judge every palette on adapter A: color, bw or mono\n"                   \
    "  --vision V         as a user with colour vision V sees the colours: normal (the\n"          \
    "                     default), protanopia, deuteranopia, tritanopia or achromatopsia;\n"      \
    "                     several joined by commas, or all: every one must read the text\n"        \
    "  --merge-distance D the CIELAB colour difference below which a control's background,\n"      \
    "                     meant to differ from its dialog's, merges with it (default 10)\n"

// settings under each terminal palette asked for, each suggesting only what reads in all of
// them (the palette judged first); settings alone when none is asked for.
std::vector<TCheckSettings> settingsUnderTerminals(const TCheckSettings& settings,
                                                   const std::vector<TTerminalPalette>& terminals);

// --format text|json: whether json is asked for.
bool wantsJson(const TArguments& arguments);
