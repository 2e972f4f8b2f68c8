#pragma once
#include "framework/core/types.h"

// One entry that the colour dialog offers: a name and the index of the palette
// entry it edits. Items form a chain through next; the chain's owner deletes
// it. Owns its name.
class TColorItem {
public:
    TColorItem(const char* aName, uchar anIndex, TColorItem* aNext = nullptr);
    ~TColorItem();
    TColorItem(const TColorItem&) = delete;
    TColorItem& operator=(const TColorItem&) = delete;

    const char* name;
    uchar index;
    TColorItem* next;
};

// A named group of items, one of a chain through next. Owns its name and its
// items; index remembers the item last focused in the group. The chain's owner
// deletes the groups (destroyColorGroups).
class TColorGroup {
public:
    TColorGroup(const char* aName, TColorItem* theItems = nullptr, TColorGroup* aNext = nullptr);
    ~TColorGroup();
    TColorGroup(const TColorGroup&) = delete;
    TColorGroup& operator=(const TColorGroup&) = delete;

    const char* name;
    uchar index = 0;
    TColorItem* items;
    TColorGroup* next;
};

// What a colour dialog remembers of its lists: the focused group and, per
// group, the focused item. Lets a program carry the places from one dialog to
// the next.
struct TColorIndex {
    uchar groupIndex = 0;
    uchar colorSize = 0;
    uchar colorIndex[256] = {};
};

// Chains built with + read in order: appending an item adds it to the last
// group so far.
//   *new TColorGroup("Menus") + *new TColorItem("Normal text", 2) + *new
//   TColorItem(...)
//       + *new TColorGroup("Desktop") + ...
TColorItem& operator+(TColorItem& first, TColorItem& more);
TColorGroup& operator+(TColorGroup& groups, TColorItem& item);
TColorGroup& operator+(TColorGroup& first, TColorGroup& more);

// Deletes a chain of groups with their items.
void destroyColorGroups(TColorGroup* groups);
// The number of links in a chain; the link at place n, or null past the end.
int countColorItems(const TColorItem* items);
int countColorGroups(const TColorGroup* groups);
TColorItem* colorItemAt(TColorItem* items, int n);
TColorGroup* colorGroupAt(TColorGroup* groups, int n);
