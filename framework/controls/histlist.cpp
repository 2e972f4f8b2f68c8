/*
 * Keeps the strings of all history ids in one deque, newest first, and bounds what they cost
 * together. An addition goes in at the front and drives old entries off the back; counting and
 * lookup walk the deque and pick out one id.
 */
#include "framework/controls/histlist.h"
#include <cstddef>
#include <deque>
#include <string>

namespace {
// The id byte, the length byte and the terminator of each entry.
constexpr std::size_t entryOverhead = 3;

using HistoryEntry = THistoryStore::Entry;

std::size_t costOf(const HistoryEntry& entry) {
    return entry.text.size() + entryOverhead;
}

std::deque<HistoryEntry>& store() {
    return TRunContext::current<THistoryStore>().entries;
}

std::size_t used() {
    std::size_t total = 0;
    for (const HistoryEntry& e : store())
        total += costOf(e);
    return total;
}
} // namespace

void historyAdd(uchar id, const char* str) {
    if (str == nullptr || *str == '\0') return;
    auto& entries = store();
    std::erase_if(entries, [&](const HistoryEntry& e) { return e.id == id && e.text == str; });
    HistoryEntry entry{id, str};
    if (costOf(entry) > historySize) return;
    std::size_t total = used();
    // The entry fits an empty store by the test above, so the loop ends before back() could meet
    // an empty deque.
    while (total + costOf(entry) > historySize) {
        total -= costOf(entries.back());
        entries.pop_back();
    }
    entries.push_front(std::move(entry));
}

ushort historyCount(uchar id) {
    ushort n = 0;
    for (const HistoryEntry& e : store())
        if (e.id == id) ++n;
    return n;
}

// index counts down only on entries of this id. The pointer leads into the store, so use it before
// the history changes.
const char* historyStr(uchar id, int index) {
    if (index < 0) return nullptr;
    for (const HistoryEntry& e : store())
        if (e.id == id && index-- == 0) return e.text.c_str();
    return nullptr;
}

void clearHistory() {
    store().clear();
}
