/*
 * Collects the faults of a text up to a limit and joins them into one message, with helpers for
 * quoting a piece and dropping a byte-order mark.
 */
#include "tools/huepal/line_errors.h"
#include "framework/core/types.h"

bool TLineErrors::add(int line, std::string reason) {
    if (full()) {
        more = true;
        return false;
    }
    list.push_back({line, std::move(reason)});
    // The 20th fault is kept yet gives false; more is set only when a 21st is added, and only then
    // does describe mention further faults.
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

std::string quotedForMessage(std::string_view piece) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out = "'";
    for (char c : piece.substr(0, 24)) {
        if (uchar(c) >= 0x20 && uchar(c) < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            // Without uchar a byte from 0x80 up could be a negative index; 0xE9 gives digits 14
            // and 9.
            out += digits[uchar(c) >> 4];
            out += digits[uchar(c) & 0x0F];
        }
    }
    return out + (piece.size() > 24 ? "...'" : "'");
}
