#pragma once
// File names as the file system holds them (bytes in the encoding of the user's locale,
// LC_CTYPE) and as the screen shows and the keyboard types them (code page 437, a byte a cell).
#include "framework/core/types.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One character of a name: its bytes on the file system, and the code page byte the screen
// shows for it, a stand-in (nameStandIn) where the code page lacks it or the bytes are no
// character of the encoding.
struct TNameCharacter {
    std::string bytes;
    char shown;
};

inline constexpr char nameStandIn = '\xA8'; // an inverted question mark

// The characters of a name, in the locale's encoding.
std::vector<TNameCharacter> nameCharacters(std::string_view name);

// The name as the screen shows it: one code page byte for each of its characters.
std::string shownName(std::string_view name);

// The bytes the locale's encoding gives the typed code page character; nullopt when the
// encoding has no such character (an ü in the C locale).
std::optional<std::string> localeBytesOf(uchar typed);
