// The records of TWindow and TDialog.
//   TWindow: the TGroup record, flags (a byte), zoomRect (four 16-bit signed words), number
//            and palette (16 bits), the frame (a back reference to one of the subviews just
//            written), the title (a string).
//   TDialog: the TWindow record.
#include "framework/dialogs/dialog.h"
#include "framework/streams/objstrm.h"
#include "framework/views/frame.h"

const char* const TWindow::name = "TWindow";
const char* const TDialog::name = "TDialog";

TStreamable* TWindow::build() {
    return new TWindow(streamableInit);
}
TStreamable* TDialog::build() {
    return new TDialog(streamableInit);
}

TStreamableClass RWindow(TWindow::name, TWindow::build, streamableOffset<TWindow>());
TStreamableClass RDialog(TDialog::name, TDialog::build, streamableOffset<TDialog>());

// The frame comes from the stream, so no frame function is needed.
TWindow::TWindow(StreamableInit s) : TWindowInit(nullptr), TGroup(s) {}

void TWindow::write(opstream& os) {
    TGroup::write(os);
    os.writeByte(flags);
    for (int v : {zoomRect.a.x, zoomRect.a.y, zoomRect.b.x, zoomRect.b.y})
        os.writeWord(ushort(short(v)));
    os.writeWord(ushort(number));
    os.writeWord(ushort(palette));
    os.writeObject(frame);
    os.writeString(title);
}

void* TWindow::read(ipstream& is) {
    TGroup::read(is);
    flags = is.readByte();
    int z[4];
    for (int& v : z)
        v = short(is.readWord());
    zoomRect = TRect(z[0], z[1], z[2], z[3]);
    number = short(is.readWord());
    palette = short(is.readWord());
    is.readObject(frame, ipstream::Accept::reference);
    if (frame && frame->owner != this) {
        frame = nullptr; // only a frame of this window's own may be referenced
        is.error();
    }
    title = is.readString();
    return this;
}

TDialog::TDialog(StreamableInit s) : TWindowInit(nullptr), TWindow(s) {}

void TDialog::write(opstream& os) {
    TWindow::write(os);
}

void* TDialog::read(ipstream& is) {
    TWindow::read(is);
    return this;
}
