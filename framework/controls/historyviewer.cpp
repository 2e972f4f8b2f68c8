/*
 * Shows the strings of one history list straight from the store, without copies. The constructor
 * takes their number and greatest width once, and getText looks up each row when asked, so the
 * list should not change while it is shown. Choosing and cancelling become the result of the modal
 * window.
 */
#include "framework/controls/historyviewer.h"
#include "framework/controls/histlist.h"
#include "framework/views/class_palettes.h"
#include "framework/views/scrollbar.h"
#include <algorithm>
#include <cstring>

namespace {
constexpr char cpHistoryViewer[] = "\x06\x06\x07\x06\x06";
} // namespace

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* aHScrollBar,
                               TScrollBar* aVScrollBar, ushort aHistoryId)
    : TListViewer(bounds, 1, aHScrollBar, aVScrollBar), historyId(aHistoryId) {
    setRange(short(historyCount(uchar(historyId))));
    // Entry 0 is what the input line holds now: offer the one before it.
    if (range > 1) focusItem(1);
    // With 30 columns, a longest entry of 40 allows scrolling to 13; one of 20 gives -7, which the
    // max turns into 0.
    if (hScrollBar) hScrollBar->setRange(0, std::max(historyWidth() - size.x + 3, 0));
}

TPalette& THistoryViewer::getPalette() const {
    return classPalette(cpHistoryViewer);
}

void THistoryViewer::getText(char* dest, short item, short maxLen) {
    if (maxLen <= 0) return;
    // An item past the end has a null string and is shown as empty.
    const char* s = historyStr(uchar(historyId), item);
    std::strncpy(dest, s ? s : "", std::size_t(maxLen - 1));
    dest[maxLen - 1] = '\0';
}

int THistoryViewer::historyWidth() {
    int width = 0;
    for (int i = 0, n = historyCount(uchar(historyId)); i < n; ++i)
        width = std::max(width, int(std::strlen(historyStr(uchar(historyId), i))));
    return width;
}

void THistoryViewer::handleEvent(TEvent& event) {
    // Both are tested before the base class sees the event, so it cannot use up the key or click
    // that should end the window.
    const bool chosen = (event.what == evMouseDown && (event.mouse.eventFlags & meDoubleClick)) ||
                        (event.what == evKeyDown && event.keyDown.keyCode == kbEnter);
    const bool cancelled = (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) ||
                           (event.what == evCommand && event.message.command == cmCancel);
    if (chosen || cancelled) {
        endModal(chosen ? cmOK : cmCancel);
        clearEvent(event);
        return;
    }
    TListViewer::handleEvent(event);
}
