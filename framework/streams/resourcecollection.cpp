/*
 * Orders index entries by their key strings and releases each entry together with its key.
 */
#include "framework/streams/resourcecollection.h"
#include <cstring>

void* TResourceCollection::keyOf(void* item) {
    return static_cast<TResourceItem*>(item)->key;
}

int TResourceCollection::compare(void* key1, void* key2) {
    const char* a = key1 ? static_cast<const char*>(key1) : "";
    const char* b = key2 ? static_cast<const char*>(key2) : "";
    return std::strcmp(a, b);
}

TResourceCollection::~TResourceCollection() {
    // Done here because a base destructor would no longer reach this class's freeItem.
    if (shouldDelete) freeAll();
}

void TResourceCollection::freeItem(void* item) {
    auto* r = static_cast<TResourceItem*>(item);
    delete[] r->key;
    delete r;
}
