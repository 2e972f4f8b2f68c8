#pragma once
#include <string>
#include <string_view>

// text as a JSON string, in quotes, with quotes, backslashes and control bytes escaped.
std::string jsonString(std::string_view text);
