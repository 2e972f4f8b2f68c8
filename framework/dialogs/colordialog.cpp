/*
 * Builds the dialog that edits a palette and ties its lists, selectors and display together. The
 * work is done on the dialog's own copy, pal, which setData fills and getData hands out.
 * Broadcasts drive the rest: a focused group is remembered in groupIndex, and a new palette index
 * points the display at that entry of pal.
 */
#include "framework/dialogs/colordialog.h"
#include "framework/controls/button.h"
#include "framework/controls/label.h"
#include "framework/dialogs/color_commands.h"
#include "framework/dialogs/colordisplay.h"
#include "framework/dialogs/colorgrouplist.h"
#include "framework/dialogs/coloritem.h"
#include "framework/dialogs/coloritemlist.h"
#include "framework/dialogs/colorselector.h"
#include "framework/dialogs/monoselector.h"
#include "framework/views/scrollbar.h"

namespace {
// A list with its vertical scroll bar, which shows only while the dialog is
// active.
TScrollBar* listScrollBar(TDialog* dialog, const TRect& bounds) {
    auto* bar = new TScrollBar(bounds);
    bar->hide();
    dialog->insert(bar);
    return bar;
}
} // namespace

TColorDialog::TColorDialog(TPalette* aPalette, TColorGroup* aGroups)
    : TWindowInit(&TDialog::initFrame), TDialog(TRect(0, 0, 61, 18), "Colors") {
    options |= ofCentered;
    // A copy, so that edits do not touch the caller's palette before getData is called on it.
    if (aPalette != nullptr) pal = new TPalette(*aPalette);

    // Inserted back to front: each view goes in front of the ones before.
    TScrollBar* groupBar = listScrollBar(this, TRect(18, 3, 19, 14));
    groups = new TColorGroupList(TRect(3, 3, 18, 14), groupBar, aGroups);
    insert(groups);
    insert(new TLabel(TRect(2, 2, 8, 3), "~G~roup", groups));

    TScrollBar* itemBar = listScrollBar(this, TRect(41, 3, 42, 14));
    auto* items = new TColorItemList(TRect(21, 3, 41, 14), itemBar,
                                     aGroups != nullptr ? aGroups->items : nullptr);
    insert(items);
    insert(new TLabel(TRect(20, 2, 25, 3), "~I~tem", items));

    forSel = new TColorSelector(TRect(45, 3, 57, 7), TColorSelector::csForeground);
    insert(forSel);
    forLabel = new TLabel(TRect(45, 2, 57, 3), "~F~oreground", forSel);
    insert(forLabel);

    bakSel = new TColorSelector(TRect(45, 9, 57, 11), TColorSelector::csBackground);
    insert(bakSel);
    bakLabel = new TLabel(TRect(45, 8, 57, 9), "~B~ackground", bakSel);
    insert(bakLabel);

    display = new TColorDisplay(TRect(44, 12, 58, 14), "Text ");
    insert(display);

    // Takes the same place as the foreground selector, so it stays hidden until presentForMarkers
    // swaps the two sets.
    monoSel = new TMonoSelector(TRect(44, 3, 59, 7));
    monoSel->hide();
    insert(monoSel);
    monoLabel = new TLabel(TRect(43, 2, 49, 3), "Color", monoSel);
    monoLabel->hide();
    insert(monoLabel);

    insert(new TButton(TRect(36, 15, 46, 17), "O~K~", cmOK, bfDefault));
    insert(new TButton(TRect(48, 15, 58, 17), "Cancel", cmCancel, bfNormal));
    groups->select();

    // Passes pal itself, so setData skips the copy and only brings the views up to date. During
    // construction this call reaches this class's setData, even for a subclass.
    if (pal != nullptr) setData(pal);
}

TColorDialog::~TColorDialog() {
    delete pal;
}

void TColorDialog::shutDown() {
    // The base class releases the subviews, so these pointers are cleared first; the null tests in
    // the other methods rely on it. pal lives on until the destructor.
    display = nullptr;
    groups = nullptr;
    forLabel = bakLabel = monoLabel = nullptr;
    forSel = bakSel = nullptr;
    monoSel = nullptr;
    TDialog::shutDown();
}

ushort TColorDialog::dataSize() {
    // The record is a live TPalette object, not raw bytes: getData and setData assign through the
    // pointer.
    return ushort(sizeof(TPalette));
}

void TColorDialog::getData(void* rec) {
    if (rec != nullptr && pal != nullptr) *static_cast<TPalette*>(rec) = *pal;
}

void TColorDialog::setData(void* rec) {
    if (rec == nullptr) return;
    // An existing pal is assigned in place, unless rec is pal itself.
    if (pal == nullptr)
        pal = new TPalette(*static_cast<TPalette*>(rec));
    else if (rec != pal)
        *pal = *static_cast<TPalette*>(rec);
    showFocusedGroup();
    if (showMarkers) presentForMarkers();
    if (groups != nullptr) groups->select();
}

void TColorDialog::showFocusedGroup() {
    if (groups == nullptr) return;
    // Focusing the group makes the item list focus its item, which shows its
    // colour.
    groups->focusItemNum(groupIndex);
}

void TColorDialog::presentForMarkers() {
    for (TView* v : {static_cast<TView*>(forLabel), static_cast<TView*>(forSel),
                     static_cast<TView*>(bakLabel), static_cast<TView*>(bakSel)})
        if (v != nullptr) v->hide();
    for (TView* v : {static_cast<TView*>(monoLabel), static_cast<TView*>(monoSel)})
        if (v != nullptr) v->show();
}

void TColorDialog::handleEvent(TEvent& event) {
    TDialog::handleEvent(event);
    if (event.what != evBroadcast) return;
    switch (event.message.command) {
    case cmNewColorItem:
        // Remembered so that showFocusedGroup can return to this group and getIndexes can save it.
        if (groups != nullptr) groupIndex = uchar(groups->focused);
        break;
    case cmNewColorIndex:
        // The display gets the address of the entry, not its value. An infoByte of 5 means
        // data[5], the fifth entry, since data[0] holds the length.
        if (display != nullptr && pal != nullptr)
            display->setColor(&pal->data[event.message.infoByte]);
        break;
    default:
        break;
    }
}

void TColorDialog::getIndexes(TColorIndex*& indexes) {
    if (groups == nullptr) return;
    const uchar n = groups->getNumGroups();
    // A null pointer is replaced by a new record, which is left to the caller; the dialog keeps no
    // pointer to it.
    if (indexes == nullptr) indexes = new TColorIndex;
    indexes->groupIndex = groupIndex;
    indexes->colorSize = n;
    for (uchar i = 0; i < n; ++i)
        indexes->colorIndex[i] = groups->getGroupIndex(i);
}

void TColorDialog::setIndexes(TColorIndex*& indexes) {
    if (groups == nullptr || indexes == nullptr) return;
    // Places remembered for another set of groups do not apply.
    if (indexes->colorSize != groups->getNumGroups()) return;
    for (uchar i = 0; i < indexes->colorSize; ++i)
        groups->setGroupIndex(i, indexes->colorIndex[i]);
    // Only stored here: the focus moves to this group at the next setData, so call setIndexes
    // before it.
    groupIndex = indexes->groupIndex;
}
