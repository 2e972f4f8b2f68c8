#pragma once
#include "framework/core/types.h"
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The console message of each exit state: 0 normal end, 1 resource file unusable (the name
// last tried, then a line for each tried before it), 2 syntax requested, 3 bad parameter; any
// other state writes nothing. Each line break flushes.
struct TExitMessageInput {
    ushort exitState;
    std::string_view resourceFileName;  // the name last tried (state 1)
    std::vector<std::string> alsoTried; // the names tried before it (state 1), in order
    std::string_view programPath;       // shown in the syntax text (states 2, 3)
    std::string_view badArgument;       // the refused argument (state 3)
    bool utf8 = true;                   // the terminal reads UTF-8 (see visibleText)
};

void writeExitMessageTo(std::FILE* out, const TExitMessageInput& input);
