#include "framework/dialogs/filecollection.h"
#include "framework/dialogs/searchrec.h"
#include <cstring>
#include <strings.h>

namespace {

// The files first, then the directories, ".." (the one listed whose name starts with a dot)
// last.
int rank(const TSearchRec& entry) {
    if (!(entry.attr & FA_DIREC)) return 0;
    return entry.name[0] == '.' ? 2 : 1;
}

} // namespace

TFileCollection::~TFileCollection() {
    // The base class would free the entries as streamable objects.
    freeAll();
}

int TFileCollection::compare(void* key1, void* key2) {
    const auto& a = *static_cast<const TSearchRec*>(key1);
    const auto& b = *static_cast<const TSearchRec*>(key2);
    if (int order = rank(a) - rank(b)) return order;
    if (int order = strcasecmp(a.name, b.name)) return order;
    return std::strcmp(a.name, b.name);
}

void TFileCollection::freeItem(void* item) {
    delete static_cast<TSearchRec*>(item);
}
