/*
 * Adapts the gap-buffer editor to a dialog's data exchange. getData joins the text on both sides
 * of the gap into one run behind a length word, and setData loads such a record back.
 */
#include "framework/controls/memo.h"
#include "framework/views/class_palettes.h"
#include <algorithm>
#include <cstring>

namespace {
constexpr char cpMemo[] = "\x1A\x1B";
} // namespace

TMemo::TMemo(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
             TIndicator* aIndicator, ushort aBufSize)
    : TEditor(bounds, aHScrollBar, aVScrollBar, aIndicator, aBufSize) {}

ushort TMemo::dataSize() {
    return ushort(bufSize + sizeof(ushort));
}

void TMemo::getData(void* rec) {
    auto* out = static_cast<char*>(rec);
    ushort length = ushort(bufLen);
    std::memcpy(out, &length, sizeof length);
    char* text = out + sizeof length;
    std::memcpy(text, buffer, curPtr);
    // Skips the gap: with curPtr 4, gapLen 6 and bufLen 10, bytes 0-3 are copied above and bytes
    // 10-15 land at text + 4.
    std::memcpy(text + curPtr, buffer + curPtr + gapLen, bufLen - curPtr);
    std::memset(text + bufLen, 0, bufSize - bufLen);
}

void TMemo::setData(void* rec) {
    const auto* in = static_cast<const char*>(rec);
    ushort length;
    std::memcpy(&length, in, sizeof length);
    uint taken = std::min<uint>(length, bufSize);
    // The text goes behind the gap, so that it starts with the cursor at its beginning.
    if (taken) std::memcpy(buffer + bufSize - taken, in + sizeof length, taken);
    setBufLen(taken);
}

TPalette& TMemo::getPalette() const {
    return classPalette(cpMemo);
}

void TMemo::handleEvent(TEvent& event) {
    // Returns without clearing the event, so the Tab is still there for the dialog.
    if (event.what == evKeyDown && event.keyDown.keyCode == kbTab) return;
    TEditor::handleEvent(event);
}
