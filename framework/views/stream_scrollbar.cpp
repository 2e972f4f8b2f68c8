// The record of TScrollBar: the TView record, value, minVal, maxVal, pageStep, arrowStep (32-bit
// signed words), then the five characters it draws with.
#include "framework/streams/objstrm.h"
#include "framework/views/scrollbar.h"
#include <algorithm>

namespace {
// Keeps the position arithmetic of a scroll bar from overflowing on hostile values.
constexpr int maxMagnitude = 1 << 30;

int readBounded(ipstream& is) {
    return std::clamp(int(std::int32_t(is.readLong())), -maxMagnitude, maxMagnitude);
}
} // namespace

const char* const TScrollBar::name = "TScrollBar";

TStreamable* TScrollBar::build() {
    return new TScrollBar(streamableInit);
}

TStreamableClass RScrollBar(TScrollBar::name, TScrollBar::build, streamableOffset<TScrollBar>());

TScrollBar::TScrollBar(StreamableInit s) : TView(s), chars{} {}

void TScrollBar::write(opstream& os) {
    TView::write(os);
    for (int v : {value, minVal, maxVal, pageStep, arrowStep})
        os.writeLong(std::uint32_t(v));
    os.writeBytes(chars, sizeof chars);
}

void* TScrollBar::read(ipstream& is) {
    TView::read(is);
    value = readBounded(is);
    minVal = readBounded(is);
    maxVal = std::max(minVal, readBounded(is));
    value = std::clamp(value, minVal, maxVal);
    pageStep = readBounded(is);
    arrowStep = readBounded(is);
    is.readBytes(chars, sizeof chars);
    return this;
}
