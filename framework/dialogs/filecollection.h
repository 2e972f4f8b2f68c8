#pragma once
#include "framework/streams/sortedcollection.h"

struct TSearchRec;

// The entries of a directory in the order of the file list: the files, then the directories,
// ".." last, each by name. Owns its TSearchRec items.
class TFileCollection : public TSortedCollection {
public:
    TFileCollection(ccIndex aLimit, ccIndex aDelta) : TSortedCollection(aLimit, aDelta) {}
    ~TFileCollection() override;

    TSearchRec* at(ccIndex index) const {
        return static_cast<TSearchRec*>(TNSCollection::at(index));
    }
    int compare(void* key1, void* key2) override;

protected:
    void freeItem(void* item) override;
};
