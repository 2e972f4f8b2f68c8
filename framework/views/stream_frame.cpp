// The record of TFrame: the TView record alone (the frame takes its title and icons from its
// window).
#include "framework/streams/objstrm.h"
#include "framework/views/frame.h"

const char* const TFrame::name = "TFrame";

TStreamable* TFrame::build() {
    return new TFrame(streamableInit);
}

TStreamableClass RFrame(TFrame::name, TFrame::build, streamableOffset<TFrame>());

TFrame::TFrame(StreamableInit s) : TView(s) {}

void TFrame::write(opstream& os) {
    TView::write(os);
}

void* TFrame::read(ipstream& is) {
    TView::read(is);
    return this;
}
