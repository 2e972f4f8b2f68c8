// The records of the list views.
//   TListViewer: the TView record, the horizontal and vertical scroll bars (peer
//   references), numCols, topItem, focused, range (16-bit words).
#include "framework/controls/listviewer.h"
#include "framework/streams/objstrm.h"
#include "framework/views/scrollbar.h"
#include <algorithm>

const char* const TListViewer::name = "TListViewer";

TStreamable* TListViewer::build() {
    return new TListViewer(streamableInit);
}

TStreamableClass RListViewer(TListViewer::name, TListViewer::build,
                             streamableOffset<TListViewer>());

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
