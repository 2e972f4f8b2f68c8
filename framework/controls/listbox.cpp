/*
 * Shows the strings of a collection in the list viewer. newList installs the collection and takes
 * its count as the range, and getText then fetches strings by index. The data record carries the
 * collection pointer itself, not a copy.
 */
#include "framework/controls/listbox.h"
#include "framework/streams/collection.h"
#include <cstring>

TListBox::TListBox(const TRect& bounds, ushort aNumCols, TScrollBar* aScrollBar)
    : TListViewer(bounds, aNumCols, nullptr, aScrollBar) {
    setRange(0);
}

ushort TListBox::dataSize() {
    return sizeof(TListBoxRec);
}

void TListBox::getData(void* rec) {
    auto* p = static_cast<TListBoxRec*>(rec);
    p->items = items;
    p->selection = ushort(focused);
}

void TListBox::setData(void* rec) {
    auto* p = static_cast<TListBoxRec*>(rec);
    newList(p->items);
    // Comes after newList, which focuses item 0.
    focusItemNum(short(p->selection));
    drawView();
}

void TListBox::getText(char* dest, short item, short maxLen) {
    if (maxLen <= 0) return;
    const char* s = items ? static_cast<const char*>(items->at(item)) : nullptr;
    std::strncpy(dest, s ? s : "", std::size_t(maxLen - 1));
    dest[maxLen - 1] = '\0';
}

void TListBox::newList(TCollection* aList) {
    // Passing the current list again must not free it, as when a record from getData returns
    // through setData.
    if (aList != items) TObject::destroy(items);
    items = aList;
    setRange(short(aList ? aList->getCount() : 0));
    if (range > 0) focusItem(0);
    drawView();
}
