// The records of TDeskTop and TBackground.
//   TDeskTop: the TGroup record, the background (a back reference to one of its subviews),
//             tileColumnsFirst (a byte).
//   TBackground: the TView record, the pattern character.
#include "framework/streams/objstrm.h"
#include "framework/views/background.h"
#include "framework/views/desktop.h"

const char* const TDeskTop::name = "TDeskTop";
const char* const TBackground::name = "TBackground";

TStreamable* TDeskTop::build() {
    return new TDeskTop(streamableInit);
}
TStreamable* TBackground::build() {
    return new TBackground(streamableInit);
}

TStreamableClass RDeskTop(TDeskTop::name, TDeskTop::build, streamableOffset<TDeskTop>());
TStreamableClass RBackground(TBackground::name, TBackground::build,
                             streamableOffset<TBackground>());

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

TBackground::TBackground(StreamableInit s) : TView(s) {}

void TBackground::write(opstream& os) {
    TView::write(os);
    os << pattern;
}

void* TBackground::read(ipstream& is) {
    TView::read(is);
    is >> pattern;
    return this;
}
