#pragma once
#include "framework/views/view.h"

// A one-line text field holding at most maxLen - 1 characters (maxLen counts the
// terminator). Typing inserts at the cursor, or overwrites after Ins (block cursor); the
// arrows, Home and End move, Shift with them selects, Backspace and Del delete the
// selection or one character, Ctrl+Y clears. The mouse places the cursor, drags a
// selection, selects all with a double click and scrolls at the arrows. Gaining the focus
// selects the whole text, so that typing replaces it. Arrows at the ends show that the text
// goes on beyond the field. The data record is the text buffer (maxLen bytes).
//
// Palette (4 entries, dialog entries 19-21): 1 text while not focused, 2 text while
// focused, 3 selected text, 4 the scrolling arrows.
class TInputLine : public TView {
public:
    TInputLine(const TRect& bounds, int aMaxLen);
    explicit TInputLine(StreamableInit);
    ~TInputLine() override;

    ushort dataSize() override;
    void draw() override;
    void getData(void* rec) override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    // Selects the whole text, the cursor at its end (enable), or nothing, the cursor at 0.
    void selectAll(Boolean enable);
    void setData(void* rec) override;
    void setState(ushort aState, Boolean enable) override;

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    char* data = nullptr;
    int maxLen = 0;
    int curPos = 0;
    int firstPos = 0;
    int selStart = 0;
    int selEnd = 0;

    static constexpr char rightArrow = '\x10';
    static constexpr char leftArrow = '\x11';

private:
    int length() const;
    Boolean canScroll(int delta);
    int mouseDelta(TEvent& event);
    int mousePos(TEvent& event);
    void deleteSelect();
    void adjustSelectBlock(int anchor);
    void handleMouse(TEvent& event);
    bool handleKey(TEvent& event);
    bool editKey(ushort keyCode, uchar charCode);
    void insertChar(char c);
    void keepCursorInView();
};
