/*
 * Shows a chain of colour groups as a list and keeps, in each group, the place of its item last
 * focused. Focusing a group broadcasts it to the owner; the cmSaveColorIndex broadcasts that come
 * back are stored in whichever group is focused at that moment. The list deletes the whole chain
 * when it is destroyed.
 */
#include "framework/dialogs/colorgrouplist.h"
#include "framework/dialogs/color_commands.h"
#include "framework/dialogs/coloritem.h"
#include "framework/views/group.h"
#include <cstring>

TColorGroupList::TColorGroupList(const TRect& bounds, TScrollBar* aScrollBar, TColorGroup* aGroups)
    : TListViewer(bounds, 1, nullptr, aScrollBar), groups(aGroups) {
    setRange(short(countColorGroups(groups)));
}

TColorGroupList::~TColorGroupList() {
    destroyColorGroups(groups);
}

void TColorGroupList::focusItem(short item) {
    TListViewer::focusItem(item);
    // Sent after the base class has moved the focus: the broadcast can bring back cmSaveColorIndex
    // at once, and handleEvent files that under focused.
    message(owner, evBroadcast, cmNewColorItem, colorGroupAt(groups, item));
}

void TColorGroupList::getText(char* dest, short item, short maxLen) {
    if (maxLen <= 0) return;
    const TColorGroup* group = colorGroupAt(groups, item);
    const char* text = group != nullptr && group->name != nullptr ? group->name : "";
    std::strncpy(dest, text, size_t(maxLen - 1));
    // strncpy writes no terminator when the name fills the space, so the last byte is set by hand.
    dest[maxLen - 1] = '\0';
}

void TColorGroupList::handleEvent(TEvent& event) {
    TListViewer::handleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmSaveColorIndex)
        setGroupIndex(uchar(focused), event.message.infoByte);
}

uchar TColorGroupList::getGroupIndex(uchar groupNum) {
    const TColorGroup* group = colorGroupAt(groups, groupNum);
    return group != nullptr ? group->index : 0;
}

void TColorGroupList::setGroupIndex(uchar groupNum, uchar itemNum) {
    if (TColorGroup* group = colorGroupAt(groups, groupNum)) group->index = itemNum;
}

uchar TColorGroupList::getNumGroups() {
    return uchar(countColorGroups(groups));
}
