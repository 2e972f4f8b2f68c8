#pragma once
#include "framework/views/window.h"

class THistoryViewer;

// The window that a history icon opens below its input line: a close icon, scroll bars and
// the list of the history entries. Run modally; getSelection gives the chosen entry.
//
// Palette (7 entries, dialog entries): 1-2 frame (19), 3 frame icons (21), 4 scroll bar
// page (24), 5 scroll bar icons (25), 6 list text (19), 7 focused entry (20).
class THistoryWindow : public TWindow {
public:
    THistoryWindow(const TRect& bounds, ushort historyId);

    TPalette& getPalette() const override;
    // The focused entry, at most 255 characters.
    virtual void getSelection(char* dest);
    // The list inside the frame, with its scroll bars on the frame.
    static THistoryViewer* initViewer(TRect r, TWindow* win, ushort historyId);

    THistoryViewer* viewer = nullptr;
};
