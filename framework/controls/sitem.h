#pragma once

// One link of a chain of item texts for the clusters, which take the chain over and free
// it. Chains are built from the last item to the first:
//   new TSItem("~O~ne", new TSItem("~T~wo", nullptr))
class TSItem {
public:
    TSItem(const char* aValue, TSItem* aNext);
    ~TSItem();
    TSItem(const TSItem&) = delete;
    TSItem& operator=(const TSItem&) = delete;

    const char* value;
    TSItem* next;
};

// The chain link (aValue, aNext), as the constructor builds it.
TSItem* newSItem(const char* aValue, TSItem* aNext);
