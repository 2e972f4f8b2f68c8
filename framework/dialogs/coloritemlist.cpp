/*
 * Lists the items of one group at a time and reports each focus change to the owner. A
 * cmNewColorItem broadcast leads to showGroup, which swaps the chain and refocuses the remembered
 * item; focusItem then sends out the place and the palette index.
 */
#include "framework/dialogs/coloritemlist.h"
#include "framework/dialogs/color_commands.h"
#include "framework/dialogs/coloritem.h"
#include "framework/views/group.h"
#include <cstring>

TColorItemList::TColorItemList(const TRect& bounds, TScrollBar* aScrollBar, TColorItem* aItems)
    : TListViewer(bounds, 1, nullptr, aScrollBar), items(aItems) {
    // Without this bit cmNewColorItem would not reach handleEvent.
    eventMask |= evBroadcast;
    setRange(short(countColorItems(items)));
}

void TColorItemList::focusItem(short item) {
    TListViewer::focusItem(item);
    message(owner, evBroadcast, cmSaveColorIndex, colorInfo(uchar(item)));
    // The place in the list and the palette index differ: the second item may edit entry 7, so 1
    // is saved and 7 is announced. With no item at that place only the first broadcast goes out.
    if (const TColorItem* c = colorItemAt(items, item))
        message(owner, evBroadcast, cmNewColorIndex, colorInfo(c->index));
}

void TColorItemList::getText(char* dest, short item, short maxLen) {
    if (maxLen <= 0) return;
    const TColorItem* c = colorItemAt(items, item);
    const char* text = c != nullptr && c->name != nullptr ? c->name : "";
    std::strncpy(dest, text, size_t(maxLen - 1));
    dest[maxLen - 1] = '\0';
}

void TColorItemList::handleEvent(TEvent& event) {
    TListViewer::handleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmNewColorItem)
        showGroup(static_cast<const TColorGroup*>(event.message.infoPtr));
}

void TColorItemList::showGroup(const TColorGroup* group) {
    if (group == nullptr) return;
    // Read before setRange: narrowing the range may refocus an item and overwrite
    // it.
    const uchar remembered = group->index;
    // Set before setRange, because a refocus from there looks its item up in this chain.
    items = group->items;
    setRange(short(countColorItems(items)));
    // An empty group has no item to focus, so the list is only redrawn.
    if (range == 0)
        drawView();
    else
        focusItemNum(remembered); // draws the list
}
