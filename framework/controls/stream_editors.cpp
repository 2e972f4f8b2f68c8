// The records of the editors.
//   TEditor: the TView record, the horizontal and vertical scroll bars (peer references),
//     bufSize (32 bits). The text is not part of it: an editor is read empty.
//   TMemo: the TEditor record, the text's length (16 bits), the text.
#include "framework/controls/memo.h"
#include "framework/streams/objstrm.h"
#include "framework/views/scrollbar.h"

namespace {
// The largest buffer a stream may ask for, so that damaged data cannot allocate without bound.
constexpr uint maxStreamedBufSize = 0x100000;
} // namespace

const char* const TEditor::name = "TEditor";
const char* const TMemo::name = "TMemo";

TStreamable* TEditor::build() {
    return new TEditor(streamableInit);
}
TStreamable* TMemo::build() {
    return new TMemo(streamableInit);
}

TStreamableClass REditor(TEditor::name, TEditor::build, streamableOffset<TEditor>());
TStreamableClass RMemo(TMemo::name, TMemo::build, streamableOffset<TMemo>());

TEditor::TEditor(StreamableInit s) : TView(s) {}

void TEditor::write(opstream& os) {
    TView::write(os);
    os.writePeerViewPtr(hScrollBar);
    os.writePeerViewPtr(vScrollBar);
    os.writeLong(bufSize);
}

void* TEditor::read(ipstream& is) {
    TView::read(is);
    is.readPeerViewPtr(hScrollBar);
    is.readPeerViewPtr(vScrollBar);
    bufSize = is.readLong();
    if (bufSize > maxStreamedBufSize) {
        is.error();
        bufSize = 0;
    }
    selecting = overwrite = False;
    lockCount = 0;
    initBuffer();
    isValid = buffer != nullptr;
    if (!isValid) bufSize = 0;
    setBufLen(0);
    return this;
}

TMemo::TMemo(StreamableInit s) : TEditor(s) {}

void TMemo::write(opstream& os) {
    TEditor::write(os);
    os.writeWord(ushort(bufLen));
    os.writeBytes(buffer, curPtr);
    os.writeBytes(buffer + curPtr + gapLen, bufLen - curPtr);
}

void* TMemo::read(ipstream& is) {
    TEditor::read(is);
    uint length = is.readWord();
    if (length > bufSize) {
        is.error();
        return this;
    }
    if (length) is.readBytes(buffer + bufSize - length, length);
    setBufLen(is.good() ? length : 0);
    return this;
}
