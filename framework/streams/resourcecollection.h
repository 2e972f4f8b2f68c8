#pragma once
#include "framework/streams/sortedcollection.h"

// One entry of a resource file's index: where the object named key lies in the file,
// relative to the start of the resource file.
struct TResourceItem {
    long pos = 0;
    long size = 0;
    char* key = nullptr; // new[], owned by the item
};

// The index of a resource file: TResourceItem entries (owned) in key order.
class TResourceCollection : public TSortedCollection {
public:
    TResourceCollection(ccIndex aLimit, ccIndex aDelta) : TSortedCollection(aLimit, aDelta) {}
    explicit TResourceCollection(StreamableInit s) : TSortedCollection(s) {}
    ~TResourceCollection() override;

    void* keyOf(void* item) override;
    int compare(void* key1, void* key2) override;
    TResourceItem* itemAt(ccIndex index) const { return static_cast<TResourceItem*>(at(index)); }

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }

protected:
    void freeItem(void* item) override;
    void writeItem(void* item, opstream& os) override;
    void* readItem(ipstream& is) override;
};
