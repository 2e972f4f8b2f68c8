// The records of the collections: count, limit and delta as 32-bit words, the items, and for
// sorted collections the duplicates flag. Counts are checked against the bytes left before
// anything is allocated.
#include "framework/streams/objstrm.h"
#include "framework/streams/resourcecollection.h"
#include "framework/streams/stringcollection.h"
#include <algorithm>

namespace {
// Every item record takes at least this many bytes.
constexpr long minItemBytes = 1;
constexpr ccIndex maxDelta = 1024;
} // namespace

// The names are constant-initialised from literals, so they are set before the registrations below
// run during static initialisation.
const char* const TCollection::name = "TCollection";
const char* const TStringCollection::name = "TStringCollection";
const char* const TResourceCollection::name = "TResourceCollection";

TStreamable* TCollection::build() {
    return new TCollection(streamableInit);
}
TStreamable* TStringCollection::build() {
    return new TStringCollection(streamableInit);
}
TStreamable* TResourceCollection::build() {
    return new TResourceCollection(streamableInit);
}

TStreamableClass RCollection(TCollection::name, TCollection::build,
                             streamableOffset<TCollection>());
TStreamableClass RStringCollection(TStringCollection::name, TStringCollection::build,
                                   streamableOffset<TStringCollection>());
TStreamableClass RResourceCollection(TResourceCollection::name, TResourceCollection::build,
                                     streamableOffset<TResourceCollection>());

void TCollection::write(opstream& os) {
    os.writeLong(std::uint32_t(count));
    os.writeLong(std::uint32_t(limit));
    os.writeLong(std::uint32_t(delta));
    for (void* item : items)
        writeItem(item, os);
}

void* TCollection::read(ipstream& is) {
    std::uint32_t n = is.readLong();
    is.readLong(); // the limit: only as much room as the items need is reserved
    delta = ccIndex(std::min<std::uint32_t>(is.readLong(), maxDelta));
    // The items are created by readItem, so the collection has to own them.
    shouldDelete = True;
    // A count of 500 with 40 bytes left fails here, before setLimit could reserve room for it; the
    // collection then gets no items and the stream is marked bad.
    if (!is.good() || long(n) > is.remaining() / minItemBytes) {
        is.error();
        return this;
    }
    setLimit(ccIndex(n));
    for (std::uint32_t i = 0; i < n; ++i) {
        void* item = readItem(is);
        if (!is.good()) break;
        // Appends in stream order instead of calling insert, because a sorted collection does not
        // know its duplicates flag until after the items; TSortedCollection::read checks the order
        // afterwards.
        atInsert(count, item);
    }
    return this;
}

void TCollection::writeItem(void* item, opstream& os) {
    // The cast from void* adjusts no address, so items must have been stored as TStreamable
    // pointers; a collection of anything else has to override both writeItem and readItem.
    os.writeObject(static_cast<TStreamable*>(item));
}

void* TCollection::readItem(ipstream& is) {
    return is.readObject(ipstream::Accept::newObject);
}

void TSortedCollection::write(opstream& os) {
    TCollection::write(os);
    os << duplicates;
}

void* TSortedCollection::read(ipstream& is) {
    TCollection::read(is);
    is >> duplicates;
    // Checked only now because inOrder depends on duplicates: equal neighbours pass when it is set
    // and fail when it is not. Binary search would miss items in an unordered collection.
    if (is.good() && !inOrder()) is.error();
    return this;
}

void TStringCollection::writeItem(void* item, opstream& os) {
    os.writeString(static_cast<const char*>(item));
}

void* TStringCollection::readItem(ipstream& is) {
    char* s = is.readString();
    if (!s) is.error(); // a sorted collection holds no null strings
    return s;
}

void TResourceCollection::writeItem(void* item, opstream& os) {
    auto* r = static_cast<TResourceItem*>(item);
    os.writeLong(std::uint32_t(r->pos));
    os.writeLong(std::uint32_t(r->size));
    os.writeString(r->key);
}

void* TResourceCollection::readItem(ipstream& is) {
    // The fields come in the order writeItem puts them: position, size, key.
    long pos = long(is.readLong());
    long size = long(is.readLong());
    char* key = is.readString();
    // The key may have been allocated even though the stream has failed, so it is freed here;
    // delete[] on a null key does nothing.
    if (!key || !is.good()) {
        is.error();
        delete[] key;
        return nullptr;
    }
    return new TResourceItem{pos, size, key};
}
