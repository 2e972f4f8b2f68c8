#include "tools/huepal/line_errors.h"

bool TLineErrors::add(int line, std::string reason) {
    if (full()) {
        more = true;
        return false;
    }
    list.push_back({line, std::move(reason)});
    return !full();
}

std::string TLineErrors::describe(const std::string& name) const {
    std::string text;
    for (const TLineError& error : list) {
        if (!text.empty()) text += '\n';
        text += name + ": line " + std::to_string(error.line) + ": " + error.reason;
    }
    if (more)
        text += "\n" + name + ": more faults follow; the first " + std::to_string(list.size()) +
                " are shown";
    return text;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.substr(0, mark.size()) == mark ? text.substr(mark.size()) : text;
}
