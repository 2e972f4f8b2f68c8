/*
 * Keeps item pointers in a vector, with count as a public mirror of its size that every insertion
 * or removal must refresh through syncCount. Freeing detaches the item first and then calls the
 * virtual freeItem, which does nothing here and destroys the object in TCollection. Only shutDown
 * and TCollection's destructor consult shouldDelete; the explicit free calls do not.
 */
#include "framework/streams/collection.h"
#include <algorithm>

TNSCollection::TNSCollection(ccIndex aLimit, ccIndex aDelta) : delta(aDelta) {
    setLimit(aLimit);
}

TNSCollection::~TNSCollection() = default;

void TNSCollection::shutDown() {
    if (shouldDelete)
        freeAll();
    else
        removeAll();
    TObject::shutDown();
}

void* TNSCollection::at(ccIndex index) const {
    return index >= 0 && index < count ? items[std::size_t(index)] : nullptr;
}

ccIndex TNSCollection::indexOf(void* item) {
    auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : ccIndex(it - items.begin());
}

ccIndex TNSCollection::insert(void* item) {
    atInsert(count, item);
    return count - 1;
}

// An index equal to count appends.
void TNSCollection::atInsert(ccIndex index, void* item) {
    if (index < 0 || index > count) return;
    items.insert(items.begin() + index, item);
    syncCount();
    limit = std::max(limit, count);
}

void TNSCollection::atPut(ccIndex index, void* item) {
    if (index >= 0 && index < count) items[std::size_t(index)] = item;
}

void TNSCollection::atRemove(ccIndex index) {
    if (index < 0 || index >= count) return;
    items.erase(items.begin() + index);
    syncCount();
}

// Takes out the first match only; a missing item gives -1, which atRemove ignores.
void TNSCollection::remove(void* item) {
    atRemove(indexOf(item));
}

void TNSCollection::removeAll() {
    items.clear();
    syncCount();
}

void TNSCollection::atFree(ccIndex index) {
    void* item = at(index);
    atRemove(index);
    if (item) freeItem(item);
}

void TNSCollection::free(void* item) {
    remove(item);
    if (item) freeItem(item);
}

void TNSCollection::freeAll() {
    std::vector<void*> old;
    // The list is emptied before anything is freed, so code run by an item's destruction finds no
    // half-freed entries.
    old.swap(items);
    syncCount();
    for (void* item : old)
        if (item) freeItem(item);
}

// Walks the live vector, unlike forEach, so test must not insert or remove items.
void* TNSCollection::firstThat(ccTestFunc test, void* arg) {
    for (void* item : items)
        if (test(item, arg)) return item;
    return nullptr;
}

void* TNSCollection::lastThat(ccTestFunc test, void* arg) {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (test(*it, arg)) return *it;
    return nullptr;
}

void TNSCollection::forEach(ccAppFunc action, void* arg) {
    // A copy, so that the action may remove the item it is given.
    std::vector<void*> snapshot = items;
    for (void* item : snapshot)
        action(item, arg);
}

void TNSCollection::pack() {
    std::erase(items, nullptr);
    syncCount();
}

void TNSCollection::setLimit(ccIndex aLimit) {
    // limit may shrink to count, but reserve never gives memory back.
    limit = std::max(aLimit, count);
    if (limit > 0) items.reserve(std::size_t(limit));
}

void TNSCollection::freeItem(void*) {}

TCollection::~TCollection() {
    // This must happen here: once the base destructor runs, virtual calls no longer reach this
    // class's freeItem.
    if (shouldDelete) freeAll();
}

void TCollection::freeItem(void* item) {
    // The void pointer must have come from a TStreamable*, since this cast cannot adjust for
    // another base; callers filter out nulls.
    auto* s = static_cast<TStreamable*>(item);
    if (auto* o = dynamic_cast<TObject*>(s))
        TObject::destroy(o);
    else
        delete s;
}
