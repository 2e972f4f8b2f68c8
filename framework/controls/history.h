#pragma once
#include "framework/views/view.h"

class TInputLine;
class THistoryWindow;

// The icon beside an input line that opens the line's history list: a click, or Down while
// the line is focused, opens a THistoryWindow below the line, and the entry chosen there
// replaces the line's text. The line's text is recorded in history list historyId when the
// line loses the focus and on cmRecordHistory (sent by a button that is pressed).
//
// Palette (2 entries, dialog entries 22-23): 1 the arrow, 2 the sides.
class THistory : public TView {
public:
    THistory(const TRect& bounds, TInputLine* aLink, ushort aHistoryId);
    explicit THistory(StreamableInit);

    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void shutDown() override;
    // The window to open over bounds (in the owner's coordinates).
    virtual THistoryWindow* initHistoryWindow(const TRect& bounds);
    virtual void recordHistory(const char* s);

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    TInputLine* link = nullptr;
    ushort historyId = 0;

    static constexpr const char* icon = "\xDE~\x19~\xDD";

private:
    bool opens(TEvent& event);
    void openWindow();
};
