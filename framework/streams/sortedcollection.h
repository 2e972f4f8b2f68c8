#pragma once
#include "framework/streams/collection.h"

// A collection kept in the order of its items' keys (compare). Without duplicates, an item
// whose key is already present is not inserted: insert returns the index of the one present
// and the caller keeps the new item.
class TSortedCollection : public TCollection {
public:
    TSortedCollection(ccIndex aLimit, ccIndex aDelta) : TCollection(aLimit, aDelta) {}
    explicit TSortedCollection(StreamableInit s) : TCollection(s) {}

    ccIndex indexOf(void* item) override;
    ccIndex insert(void* item) override;

    // The key of an item (the item itself by default).
    virtual void* keyOf(void* item) { return item; }
    // Negative, 0 or positive as key1 sorts before, with or after key2.
    virtual int compare(void* key1, void* key2) = 0;
    // True when an item with key is present; index is then its place (the first one), else
    // the place where such an item would go.
    virtual Boolean search(void* key, ccIndex& index);

    void write(opstream& os) override;
    void* read(ipstream& is) override;

    Boolean duplicates = False;

private:
    bool inOrder();
};
