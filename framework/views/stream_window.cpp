// The record of TWindow: the TGroup record, flags (a byte), zoomRect (four 16-bit signed
// words), number and palette (16 bits), the frame (a back reference to one of the subviews
// just written), the title (a string).
#include "framework/streams/objstrm.h"
#include "framework/views/frame.h"
#include "framework/views/window.h"

const char* const TWindow::name = "TWindow";

TStreamable* TWindow::build() {
    return new TWindow(streamableInit);
}

TStreamableClass RWindow(TWindow::name, TWindow::build, streamableOffset<TWindow>());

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
