#pragma once
#include <string>
#include <string_view>
#include <vector>

// The faults of a text that huepal reads, each with its line, so that one run shows them all.

struct TLineError {
    int line = 0; // 1-based; for something missing, the line after the last
    std::string reason;
};

// At most this many faults are kept: past them, more tell little and drown the first.
constexpr size_t mostLineErrors = 20;

class TLineErrors {
public:
    // Adds a fault; false once the list is full and reading may as well stop.
    bool add(int line, std::string reason);
    bool empty() const { return list.empty(); }
    bool full() const { return list.size() >= mostLineErrors; }
    const std::vector<TLineError>& all() const { return list; }
    const TLineError& first() const { return list.front(); }

    // "NAME: line 3: reason", one line each, and a last line when more were left out.
    std::string describe(const std::string& name) const;

private:
    std::vector<TLineError> list;
    bool more = false;
};

// A piece of a text for a message, in single quotes: bytes other than printable ASCII as \xHH,
// a long piece cut after 24 bytes with "...".
std::string quotedForMessage(std::string_view piece);

// text without the UTF-8 byte-order mark an editor may put before it.
std::string_view withoutByteOrderMark(std::string_view text);
