#pragma once
#include "framework/controls/listviewer.h"

// The list of a history window: the entries of one history list, the most recent first,
// with the one before it focused. Enter or a double click ends the modal window with cmOK,
// Esc with cmCancel.
//
// Palette (5 entries, history window entries 6-7): text and selection in the input line's
// normal colour, the focused entry in its selected colour.
class THistoryViewer : public TListViewer {
public:
    THistoryViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                   ushort aHistoryId);

    TPalette& getPalette() const override;
    void getText(char* dest, short item, short maxLen) override;
    void handleEvent(TEvent& event) override;
    // The length of the longest entry.
    int historyWidth();

    ushort historyId;
};
