#pragma once
#include <string>
#include <string_view>

// text as it may be written to a terminal outside the screen (a message before the screen
// comes up or after it is gone, an error on stderr): every byte that a terminal could take for
// a control (C0, DEL, the C1 controls as UTF-8, and any byte of no valid UTF-8 sequence) is
// shown as a visible escape, "\x1b"; the rest, UTF-8 characters included, stays as it is.
// utf8 false is a terminal of one byte a character (a locale that is not UTF-8): there every
// byte from 0x80 on is escaped too, as 0x80-0x9F are C1 controls to it (the 0x9b of "ě" in
// UTF-8 is a CSI) and the screen, too, sends only ASCII then.
std::string visibleText(std::string_view text, bool utf8 = true);
