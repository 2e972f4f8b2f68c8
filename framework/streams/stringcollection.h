/*
 * Declares an owning, sorted collection of C strings. Each string is its own key, so the inherited
 * keyOf suffices, while comparing, freeing and streaming an item are overridden to treat it as
 * characters.
 */
#pragma once
#include "framework/streams/sortedcollection.h"

// Strings (new[] char arrays, owned) in strcmp order.
class TStringCollection : public TSortedCollection {
public:
    TStringCollection(ccIndex aLimit, ccIndex aDelta) : TSortedCollection(aLimit, aDelta) {}
    explicit TStringCollection(StreamableInit s) : TSortedCollection(s) {}
    ~TStringCollection() override;

    int compare(void* key1, void* key2) override;

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }

protected:
    void freeItem(void* item) override;
    void writeItem(void* item, opstream& os) override;
    void* readItem(ipstream& is) override;
};
