// The records of the colour dialog and its parts.
//   TColorSelector: the TView record, color and selType (bytes).
//   TColorDisplay: the TView record, the text (a string); the attribute shown
//   is not kept. TColorGroupList: the TListViewer record, then the groups:
//   their number (16 bits), and
//     for each its name (a string), its remembered item (a byte), the number of
//     its items (16 bits) and for each item its name (a string) and palette
//     index (a byte).
//   TColorItemList: the TListViewer record; it gets its items from the group
//   list. TMonoSelector: the TCluster record. TColorDialog: the TDialog record,
//   then display, group list, foreground label and
//     selector, background label and selector, mono label and selector: peer
//     references among the dialog's own subviews. The palette is not kept:
//     setData supplies it.
#include "framework/controls/label.h"
#include "framework/dialogs/colordialog.h"
#include "framework/dialogs/colordisplay.h"
#include "framework/dialogs/colorgrouplist.h"
#include "framework/dialogs/coloritem.h"
#include "framework/dialogs/coloritemlist.h"
#include "framework/dialogs/colorselector.h"
#include "framework/dialogs/monoselector.h"
#include "framework/streams/objstrm.h"

const char* const TColorSelector::name = "TColorSelector";
const char* const TColorDisplay::name = "TColorDisplay";
const char* const TColorGroupList::name = "TColorGroupList";
const char* const TColorItemList::name = "TColorItemList";
const char* const TMonoSelector::name = "TMonoSelector";
const char* const TColorDialog::name = "TColorDialog";

TStreamable* TColorSelector::build() {
    return new TColorSelector(streamableInit);
}
TStreamable* TColorDisplay::build() {
    return new TColorDisplay(streamableInit);
}
TStreamable* TColorGroupList::build() {
    return new TColorGroupList(streamableInit);
}
TStreamable* TColorItemList::build() {
    return new TColorItemList(streamableInit);
}
TStreamable* TMonoSelector::build() {
    return new TMonoSelector(streamableInit);
}
TStreamable* TColorDialog::build() {
    return new TColorDialog(streamableInit);
}

TStreamableClass RColorSelector(TColorSelector::name, TColorSelector::build,
                                streamableOffset<TColorSelector>());
TStreamableClass RColorDisplay(TColorDisplay::name, TColorDisplay::build,
                               streamableOffset<TColorDisplay>());
TStreamableClass RColorGroupList(TColorGroupList::name, TColorGroupList::build,
                                 streamableOffset<TColorGroupList>());
TStreamableClass RColorItemList(TColorItemList::name, TColorItemList::build,
                                streamableOffset<TColorItemList>());
TStreamableClass RMonoSelector(TMonoSelector::name, TMonoSelector::build,
                               streamableOffset<TMonoSelector>());
TStreamableClass RColorDialog(TColorDialog::name, TColorDialog::build,
                              streamableOffset<TColorDialog>());

TColorSelector::TColorSelector(StreamableInit s) : TView(s) {}

void TColorSelector::write(opstream& os) {
    TView::write(os);
    os.writeByte(color);
    os.writeByte(uchar(selType));
}

void* TColorSelector::read(ipstream& is) {
    TView::read(is);
    color = is.readByte();
    selType = is.readByte() == csBackground ? csBackground : csForeground;
    if (color >= colorCount()) color = 0;
    return this;
}

TColorDisplay::TColorDisplay(StreamableInit s) : TView(s) {}

void TColorDisplay::write(opstream& os) {
    TView::write(os);
    os.writeString(text);
}

void* TColorDisplay::read(ipstream& is) {
    TView::read(is);
    text = is.readString();
    color = nullptr;
    return this;
}

namespace {

void writeItems(opstream& os, const TColorItem* items) {
    os.writeWord(ushort(countColorItems(items)));
    for (const TColorItem* item = items; item != nullptr; item = item->next) {
        os.writeString(item->name);
        os.writeByte(item->index);
    }
}

// Appends at *tail, so that the chain keeps the stream's order without walking
// it again.
TColorItem* readItems(ipstream& is) {
    TColorItem* items = nullptr;
    TColorItem** tail = &items;
    const ushort count = is.readWord();
    for (ushort i = 0; i < count && is.good(); ++i) {
        char* itemName = is.readString();
        auto* item = new TColorItem(nullptr, is.readByte());
        item->name = itemName;
        *tail = item;
        tail = &item->next;
    }
    return items;
}

void writeGroups(opstream& os, const TColorGroup* groups) {
    os.writeWord(ushort(countColorGroups(groups)));
    for (const TColorGroup* group = groups; group != nullptr; group = group->next) {
        os.writeString(group->name);
        os.writeByte(group->index);
        writeItems(os, group->items);
    }
}

TColorGroup* readGroups(ipstream& is) {
    TColorGroup* groups = nullptr;
    TColorGroup** tail = &groups;
    const ushort count = is.readWord();
    for (ushort i = 0; i < count && is.good(); ++i) {
        auto* group = new TColorGroup(nullptr);
        group->name = is.readString();
        group->index = is.readByte();
        group->items = readItems(is);
        *tail = group;
        tail = &group->next;
    }
    return groups;
}

} // namespace

TColorGroupList::TColorGroupList(StreamableInit s) : TListViewer(s) {}

void TColorGroupList::write(opstream& os) {
    TListViewer::write(os);
    writeGroups(os, groups);
}

void* TColorGroupList::read(ipstream& is) {
    TListViewer::read(is);
    groups = readGroups(is);
    return this;
}

TColorItemList::TColorItemList(StreamableInit s) : TListViewer(s) {}

void TColorItemList::write(opstream& os) {
    TListViewer::write(os);
}

void* TColorItemList::read(ipstream& is) {
    TListViewer::read(is);
    items = nullptr;
    return this;
}

TMonoSelector::TMonoSelector(StreamableInit s) : TCluster(s) {}

void TMonoSelector::write(opstream& os) {
    TCluster::write(os);
}

void* TMonoSelector::read(ipstream& is) {
    TCluster::read(is);
    return this;
}

namespace {
std::vector<const TStreamable*> subviewsOf(TGroup& group) {
    std::vector<const TStreamable*> views;
    if (TView* f = group.first())
        for (TView* p = f;; p = p->next) {
            views.push_back(p);
            if (p == group.last) break;
        }
    return views;
}
} // namespace

// The dialog's references name its own subviews by place, in a peer scope of
// its own: the group's scope has closed by the time they are written.
TColorDialog::TColorDialog(StreamableInit s) : TWindowInit(nullptr), TDialog(s) {}

void TColorDialog::write(opstream& os) {
    TDialog::write(os);
    os.beginPeerScope(subviewsOf(*this));
    os.writePeerViewPtr(display);
    os.writePeerViewPtr(groups);
    os.writePeerViewPtr(forLabel);
    os.writePeerViewPtr(forSel);
    os.writePeerViewPtr(bakLabel);
    os.writePeerViewPtr(bakSel);
    os.writePeerViewPtr(monoLabel);
    os.writePeerViewPtr(monoSel);
    os.endPeerScope();
}

void* TColorDialog::read(ipstream& is) {
    TDialog::read(is);
    is.beginPeerScope();
    for (const TStreamable* p : subviewsOf(*this))
        is.addPeer(const_cast<TStreamable*>(p));
    is.readPeerViewPtr(display);
    is.readPeerViewPtr(groups);
    is.readPeerViewPtr(forLabel);
    is.readPeerViewPtr(forSel);
    is.readPeerViewPtr(bakLabel);
    is.readPeerViewPtr(bakSel);
    is.readPeerViewPtr(monoLabel);
    is.readPeerViewPtr(monoSel);
    is.endPeerScope();
    pal = nullptr;
    groupIndex = 0;
    return this;
}
