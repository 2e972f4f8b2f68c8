#pragma once
#include "framework/core/run_context.h"
#include "framework/core/types.h"
#include <deque>
#include <string>

// The history lists: for each history id (0-255) the strings entered into input lines of
// that id, the most recent first. All lists share one store of historySize bytes (a string
// costs its length plus 3); when it is full the oldest strings of any list go first. The lists
// are the application's in charge.

// Records str as the most recent entry of list id; an equal older entry is dropped, an empty
// string is ignored.
void historyAdd(uchar id, const char* str);
// The number of entries of list id.
ushort historyCount(uchar id);
// Entry index of list id (0 = the most recent), or null when there is none.
const char* historyStr(uchar id, int index);
// Empties every list.
void clearHistory();

// One application's history lists.
struct THistoryStore {
    struct Entry {
        uchar id;
        std::string text;
    };
    std::deque<Entry> entries; // all lists in one sequence, the most recent entry first
    ushort size = 1024;        // the size of the store in bytes; read when strings are added
};

inline constexpr TInChargeRef<THistoryStore, ushort, &THistoryStore::size> historySize{};
