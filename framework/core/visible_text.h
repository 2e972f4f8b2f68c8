#pragma once
#include <string>
#include <string_view>

// text as it may be written to a terminal outside the screen (a message before the screen
// comes up or after it is gone, an error on stderr): every byte that a terminal could take for
// a control (C0, DEL, the C1 controls as UTF-8, and any byte of no valid UTF-8 sequence) is
// shown as a visible escape, "\x1b"; the rest, UTF-8 characters included, stays as it is.
std::string visibleText(std::string_view text);
