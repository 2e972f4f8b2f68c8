// The records of the list views.
//   TListViewer: the TView record, the horizontal and vertical scroll bars (peer
//   references), numCols, topItem, focused, range (16-bit words).
//   TListBox: the TListViewer record, the list (an owned object, or null).
//   TSortedListBox: the TListBox record (a search starts afresh).
#include "framework/controls/listviewer.h"
#include "framework/controls/sortedlistbox.h"
#include "framework/streams/collection.h"
#include "framework/streams/objstrm.h"
#include "framework/views/scrollbar.h"
#include <algorithm>

const char* const TListViewer::name = "TListViewer";
const char* const TListBox::name = "TListBox";
const char* const TSortedListBox::name = "TSortedListBox";

TStreamable* TListViewer::build() {
    return new TListViewer(streamableInit);
}
TStreamable* TListBox::build() {
    return new TListBox(streamableInit);
}
TStreamable* TSortedListBox::build() {
    return new TSortedListBox(streamableInit);
}

TStreamableClass RListViewer(TListViewer::name, TListViewer::build,
                             streamableOffset<TListViewer>());
TStreamableClass RListBox(TListBox::name, TListBox::build, streamableOffset<TListBox>());
TStreamableClass RSortedListBox(TSortedListBox::name, TSortedListBox::build,
                                streamableOffset<TSortedListBox>());

TListViewer::TListViewer(StreamableInit s) : TView(s) {}

void TListViewer::write(opstream& os) {
    TView::write(os);
    os.writePeerViewPtr(hScrollBar);
    os.writePeerViewPtr(vScrollBar);
    for (short v : {numCols, topItem, focused, range})
        os.writeWord(ushort(v));
}

void* TListViewer::read(ipstream& is) {
    TView::read(is);
    is.readPeerViewPtr(hScrollBar);
    is.readPeerViewPtr(vScrollBar);
    // Damaged counts must not divide by zero or index before the first item.
    numCols = std::max<short>(short(is.readWord()), 1);
    topItem = std::max<short>(short(is.readWord()), 0);
    focused = std::max<short>(short(is.readWord()), 0);
    range = std::max<short>(short(is.readWord()), 0);
    return this;
}

TListBox::TListBox(StreamableInit s) : TListViewer(s) {}

void TListBox::write(opstream& os) {
    TListViewer::write(os);
    os.writeObject(items);
}

void* TListBox::read(ipstream& is) {
    TListViewer::read(is);
    is.readObject(items, ipstream::Accept::newObject);
    // The range must not promise more items than the list holds.
    range = std::min<short>(range, short(items ? items->getCount() : 0));
    focused = std::min<short>(focused, short(std::max(range - 1, 0)));
    return this;
}

TSortedListBox::TSortedListBox(StreamableInit s) : TListBox(s) {}

void* TSortedListBox::read(ipstream& is) {
    TListBox::read(is);
    searchPos = -1;
    shiftState = 0;
    return this;
}
