// The record of TDeskTop: the TGroup record, the background (a back reference to one of its
// subviews), tileColumnsFirst (a byte).
#include "framework/program/desktop.h"
#include "framework/streams/objstrm.h"
#include "framework/views/background.h"

const char* const TDeskTop::name = "TDeskTop";

TStreamable* TDeskTop::build() {
    return new TDeskTop(streamableInit);
}

TStreamableClass RDeskTop(TDeskTop::name, TDeskTop::build, streamableOffset<TDeskTop>());

// The background comes from the stream, so no background function is needed.
TDeskTop::TDeskTop(StreamableInit s) : TDeskInit(nullptr), TGroup(s) {}

void TDeskTop::write(opstream& os) {
    TGroup::write(os);
    os.writeObject(background);
    os << tileColumnsFirst;
}

void* TDeskTop::read(ipstream& is) {
    TGroup::read(is);
    is.readObject(background, ipstream::Accept::reference);
    if (background && background->owner != this) {
        background = nullptr; // only a background of the desktop's own may be referenced
        is.error();
    }
    is >> tileColumnsFirst;
    return this;
}
