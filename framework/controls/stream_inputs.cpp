// The records of the text controls.
//   TInputLine: the TView record, maxLen, curPos, firstPos, selStart, selEnd (16-bit
//   words), the text (a string).
#include "framework/controls/history.h"
#include "framework/controls/inputline.h"
#include "framework/streams/objstrm.h"
#include <algorithm>
#include <cstring>

namespace {
// Large enough for any field, small enough that a damaged record cannot ask for much.
constexpr int maxFieldLength = 4096;
} // namespace

const char* const TInputLine::name = "TInputLine";

TStreamable* TInputLine::build() {
    return new TInputLine(streamableInit);
}

TStreamableClass RInputLine(TInputLine::name, TInputLine::build, streamableOffset<TInputLine>());

TInputLine::TInputLine(StreamableInit s) : TView(s) {}

void TInputLine::write(opstream& os) {
    TView::write(os);
    for (int v : {maxLen, curPos, firstPos, selStart, selEnd})
        os.writeWord(ushort(v));
    os.writeString(data);
}

void* TInputLine::read(ipstream& is) {
    TView::read(is);
    maxLen = std::clamp(int(is.readWord()), 1, maxFieldLength);
    curPos = is.readWord();
    firstPos = is.readWord();
    selStart = is.readWord();
    selEnd = is.readWord();
    delete[] data;
    data = new char[maxLen];
    is.readString(data, unsigned(maxLen));
    // Positions from a damaged record stay inside the text.
    const int len = int(std::strlen(data));
    curPos = std::min(curPos, len);
    firstPos = std::min(firstPos, curPos);
    selEnd = std::min(selEnd, len);
    selStart = std::min(selStart, selEnd);
    return this;
}

// THistory: the TView record, the input line (a peer reference), historyId (16 bits).
const char* const THistory::name = "THistory";

TStreamable* THistory::build() {
    return new THistory(streamableInit);
}

TStreamableClass RHistory(THistory::name, THistory::build, streamableOffset<THistory>());

THistory::THistory(StreamableInit s) : TView(s) {}

void THistory::write(opstream& os) {
    TView::write(os);
    os.writePeerViewPtr(link);
    os.writeWord(historyId);
}

void* THistory::read(ipstream& is) {
    TView::read(is);
    is.readPeerViewPtr(link);
    historyId = is.readWord();
    return this;
}
