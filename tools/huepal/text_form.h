#pragma once
#include "persist/configuration_record.h"
#include "tools/huepal/entry_names.h"
#include <string>
#include <string_view>

// The readable text form of a configuration, for version control and review: one line per
// palette entry,
//
//   AllColor   37  Gray Dialog Box / Normal text     Black on LightGray   70
//
// (palette, entry number, group / item as the colour dialog offers it or "-", foreground on
// background, the byte in hexadecimal), then "screen-mode 0003" and "selector 0". Lines
// starting with '#' and blank lines are comments.

// The text form of configuration, the entries named by names.
std::string writeTextForm(const TConfiguration& configuration, const TEntryNames& names);

struct TTextFormError {
    int line = 0; // 1-based; for something missing, the line after the last
    std::string reason;
};

// Reads a text form: every entry of every palette, the screen mode and the selector exactly
// once, in any order; the colour names must give the byte. The group and item names are for
// the reader and are not checked. False with the first fault in error.
bool readTextForm(std::string_view text, TConfiguration& configuration, TTextFormError& error);
