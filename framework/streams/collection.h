#pragma once
#include "framework/core/object.h"
#include "framework/core/types.h"
#include "framework/streams/streamable.h"
#include <vector>

using ccIndex = int;
using ccTestFunc = Boolean (*)(void* item, void* arg);
using ccAppFunc = void (*)(void* item, void* arg);

// A growable list of untyped item pointers. With shouldDelete (the default) the collection
// owns its items: it frees them (freeItem) when they are freed or the collection goes.
// Indices out of range are ignored by the modifiers and give null from at().
class TNSCollection : public TObject {
public:
    TNSCollection(ccIndex aLimit, ccIndex aDelta);
    TNSCollection(const TNSCollection&) = delete;
    // A plain collection cannot free items of unknown type: release owned items with
    // destroy() or freeAll() in the class that knows them.
    TNSCollection& operator=(const TNSCollection&) = delete;
    ~TNSCollection() override;
    // Frees the items when the collection owns them.
    void shutDown() override;

    void* at(ccIndex index) const;
    // The index of item, or -1.
    virtual ccIndex indexOf(void* item);
    // Appends item; returns its index.
    virtual ccIndex insert(void* item);
    void atInsert(ccIndex index, void* item);
    void atPut(ccIndex index, void* item);
    // Takes the item out without freeing it.
    void atRemove(ccIndex index);
    void remove(void* item);
    void removeAll();
    // Takes the item out and frees it.
    void atFree(ccIndex index);
    void free(void* item);
    void freeAll();

    // The first (last) item for which test holds, or null.
    void* firstThat(ccTestFunc test, void* arg);
    void* lastThat(ccTestFunc test, void* arg);
    void forEach(ccAppFunc action, void* arg);
    // Drops null items.
    void pack();
    // Reserves room for aLimit items (never less than count).
    virtual void setLimit(ccIndex aLimit);
    ccIndex getCount() const { return count; }

    ccIndex count = 0; // the number of items (read only: the operations keep it)
    ccIndex limit = 0;
    ccIndex delta = 0;
    Boolean shouldDelete = True;

protected:
    TNSCollection() = default;
    // Releases one owned item; plain collections do not know their items' type.
    virtual void freeItem(void* item);

    std::vector<void*> items;

private:
    void syncCount() { count = ccIndex(items.size()); }
};

// A collection of streamable objects, itself streamable. Its items are TStreamable pointers
// (insert converts them; when an item pointer is passed as void*, convert it to TStreamable*
// first). It frees an item as a TObject (destroy) when it is one, else by deleting it.
// Subclasses with other items override freeItem, readItem and writeItem.
class TCollection : public TNSCollection, public TStreamable {
public:
    TCollection(ccIndex aLimit, ccIndex aDelta) : TNSCollection(aLimit, aDelta) {}
    explicit TCollection(StreamableInit) {}
    // Frees the items still held (as TCollection items: subclasses free theirs first).
    ~TCollection() override;

    using TNSCollection::insert;
    ccIndex insert(TStreamable* item) { return insert(static_cast<void*>(item)); }

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

protected:
    void freeItem(void* item) override;
    // One item's record. readItem returns null (with the stream failed) for a damaged one.
    virtual void writeItem(void* item, opstream& os);
    virtual void* readItem(ipstream& is);
};
