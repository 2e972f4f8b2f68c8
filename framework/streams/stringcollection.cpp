/*
 * Orders strings by strcmp, with a null key sorting as an empty string, and frees them while this
 * class's freeItem is still reachable.
 */
#include "framework/streams/stringcollection.h"
#include <cstring>

int TStringCollection::compare(void* key1, void* key2) {
    const char* a = key1 ? static_cast<const char*>(key1) : "";
    const char* b = key2 ? static_cast<const char*>(key2) : "";
    return std::strcmp(a, b);
}

TStringCollection::~TStringCollection() {
    if (shouldDelete) freeAll();
}

void TStringCollection::freeItem(void* item) {
    delete[] static_cast<char*>(item);
}
