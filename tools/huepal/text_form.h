#pragma once
#include "persist/configuration_record.h"
#include "tools/huepal/entry_names.h"
#include "tools/huepal/line_errors.h"
#include <optional>
#include <string>
#include <string_view>

// The readable text form of a configuration, for version control and review: one line per
// palette entry,
//
//   AllColor   37  Gray Dialog Box / Normal text     Black on LightGray   70
//
// (palette, entry number, group / item as the colour dialog offers it or "-", foreground on
// background, the byte in hexadecimal), then "screen-mode 0003" and "selector 0". Lines
// starting with '#' and blank lines are comments; a byte-order mark and CR LF line ends are
// taken. An entry's line may give the colours alone or the byte alone; with both they must
// agree. A control byte other than tab, CR and LF is a fault of its line.

// The text form of configuration, the entries named by names.
std::string writeTextForm(const TConfiguration& configuration, const TEntryNames& names);

// Reads a text form: every entry of every palette, the screen mode and the selector exactly
// once, in any order; the colour names must give the byte where both are given. The group and item
// names are for the reader and are not checked. False with the faults in errors, configuration
// unchanged.
bool readTextForm(std::string_view text, TConfiguration& configuration, TLineErrors& errors);

// Whether mode is a screen mode the programs save: 0002, 0003 or 0007, the first two also
// with the 43/50-line font (0102, 0103).
bool isScreenMode(long mode);
constexpr std::string_view screenModeWords = "0002, 0003, 0007, 0102 or 0103";
// The screen mode that word names in hexadecimal, or empty.
std::optional<ushort> screenModeNamed(std::string_view word);
