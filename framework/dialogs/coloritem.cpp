/*
 * Builds, walks and frees the singly linked chains of colour items and groups. The + operators
 * append at the tail and return the head, so a long expression keeps hold of its first group.
 * Lookup and counting share the templates below, which work on both link types.
 */
#include "framework/dialogs/coloritem.h"
#include "framework/core/textutil.h"

namespace {
// p must not be null, as its next is read at once.
template <class T> T* lastLink(T* p) {
    while (p->next != nullptr)
        p = p->next;
    return p;
}
template <class T> int countLinks(const T* p) {
    int n = 0;
    for (; p != nullptr; p = p->next)
        ++n;
    return n;
}
// A negative n gives null, and so does n = 2 in a chain of two links.
template <class T> T* linkAt(T* p, int n) {
    for (; p != nullptr && n > 0; --n)
        p = p->next;
    return n < 0 ? nullptr : p;
}
} // namespace

TColorItem::TColorItem(const char* aName, uchar anIndex, TColorItem* aNext)
    : name(newStr(aName)), index(anIndex), next(aNext) {}

TColorItem::~TColorItem() {
    delete[] name;
}

TColorGroup::TColorGroup(const char* aName, TColorItem* theItems, TColorGroup* aNext)
    : name(newStr(aName)), items(theItems), next(aNext) {}

TColorGroup::~TColorGroup() {
    // Iteratively: a chain never grows the stack.
    while (TColorItem* item = items) {
        // The chain moves on before the delete, because next is gone with the item.
        items = item->next;
        delete item;
    }
    delete[] name;
}

TColorItem& operator+(TColorItem& first, TColorItem& more) {
    lastLink(&first)->next = &more;
    return first;
}

// The item goes to the last group, not to the one named on the left, which is what lets groups and
// items alternate in one expression.
TColorGroup& operator+(TColorGroup& groups, TColorItem& item) {
    TColorGroup* group = lastLink(&groups);
    if (group->items == nullptr)
        group->items = &item;
    else
        *group->items + item;
    return groups;
}

TColorGroup& operator+(TColorGroup& first, TColorGroup& more) {
    lastLink(&first)->next = &more;
    return first;
}

void destroyColorGroups(TColorGroup* groups) {
    while (TColorGroup* group = groups) {
        groups = group->next;
        delete group;
    }
}

int countColorItems(const TColorItem* items) {
    return countLinks(items);
}

int countColorGroups(const TColorGroup* groups) {
    return countLinks(groups);
}

TColorItem* colorItemAt(TColorItem* items, int n) {
    return linkAt(items, n);
}

TColorGroup* colorGroupAt(TColorGroup* groups, int n) {
    return linkAt(groups, n);
}
