/*
 * Keeps items in key order through binary search: insertion and lookup both start from the place
 * search yields, so an item's key must not change while it is held.
 */
#include "framework/streams/sortedcollection.h"

Boolean TSortedCollection::search(void* key, ccIndex& index) {
    ccIndex low = 0, high = count - 1;
    Boolean found = False;
    while (low <= high) {
        ccIndex mid = low + (high - low) / 2;
        int c = compare(keyOf(items[std::size_t(mid)]), key);
        if (c < 0) {
            low = mid + 1;
        } else {
            // A match still moves left, so low ends at the first equal item: for b in a, b, b, c,
            // mid 1 matches, mid 0 is smaller, and the result is 1.
            high = mid - 1;
            if (c == 0) found = True;
        }
    }
    index = low;
    return found;
}

ccIndex TSortedCollection::indexOf(void* item) {
    ccIndex i;
    if (!search(keyOf(item), i)) return -1;
    // Different items may share a key, so the run of equals is scanned for this very pointer.
    for (; i < count && compare(keyOf(items[std::size_t(i)]), keyOf(item)) == 0; ++i)
        if (items[std::size_t(i)] == item) return i;
    return -1;
}

ccIndex TSortedCollection::insert(void* item) {
    ccIndex i;
    if (search(keyOf(item), i)) {
        if (!duplicates) return i;
        // After the equal ones, so that equal keys keep their order of insertion.
        while (i < count && compare(keyOf(items[std::size_t(i)]), keyOf(item)) == 0)
            ++i;
    }
    atInsert(i, item);
    return i;
}

bool TSortedCollection::inOrder() {
    for (ccIndex i = 1; i < count; ++i) {
        int c = compare(keyOf(items[std::size_t(i - 1)]), keyOf(items[std::size_t(i)]));
        if (c > 0 || (c == 0 && !duplicates)) return false;
    }
    return true;
}
