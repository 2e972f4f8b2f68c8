#pragma once
#include "framework/views/view.h"

class TScrollBar;
// The position indicator of full editor windows; this framework has none, so the editor
// takes it only as a null pointer (its constructor and stream record keep the usual shape).
class TIndicator;

// What doUpdate brings up to date: the cursor and scroll bars, the cursor's line, all lines.
enum : uchar { ufUpdate = 0x01, ufLine = 0x02, ufView = 0x04 };
// How setCurPtr moves: extending the selection from its anchor, by whole words.
enum : uchar { smExtend = 0x01, smDouble = 0x02 };

// The horizontal scroll range of an editor: lines are shown up to this column.
constexpr int maxLineLength = 256;

// A text editor view on a buffer of fixed size. The text is kept in the buffer with a gap at
// the cursor, so that typing and deleting at the cursor move no text. A line ends with '\n';
// a tab advances to the next multiple of 8 columns. Ins toggles overwrite (a block cursor);
// Shift with a cursor key, a drag or a Shift+click selects; typing replaces the selection.
// The scroll bars follow the cursor, and moving them scrolls the view.
//
// Palette (2 entries, window entries 6-7): 1 normal text, 2 selected text.
class TEditor : public TView {
public:
    // bufSize: the most bytes of text the editor holds. The scroll bars may be null.
    TEditor(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
            TIndicator* aIndicator, uint aBufSize);
    explicit TEditor(StreamableInit);
    ~TEditor() override;
    void shutDown() override;

    void changeBounds(const TRect& bounds) override;
    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(ushort aState, Boolean enable) override;
    // False when the buffer could not be allocated.
    Boolean valid(ushort command) override;

    // The text, by logical position 0..bufLen (the gap is invisible here).
    char bufChar(uint p) const;
    // The buffer index of logical position p.
    uint bufPtr(uint p) const;

    // Positions in the text.
    uint lineStart(uint p) const;
    uint lineEnd(uint p) const;
    uint nextChar(uint p) const;
    uint prevChar(uint p) const;
    uint nextLine(uint p) const;
    uint prevLine(uint p) const;
    uint nextWord(uint p) const;
    uint prevWord(uint p) const;
    // The position count lines below (above when negative) p, in the same column if it can.
    uint lineMove(uint p, int count) const;
    // The column of target on the line that starts at p (tabs expanded).
    int charPos(uint p, uint target) const;
    // The position at column target on the line that starts at p, or its end.
    uint charPtr(uint p, int target) const;

    // Editing. insertText replaces the selection by text (returns False, changing nothing,
    // when it does not fit) and selects the new text when selectText is set.
    Boolean insertText(const void* text, uint length, Boolean selectText);
    // Deletes the selection if delSelect and there is one, else the text from startPtr to
    // endPtr.
    void deleteRange(uint startPtr, uint endPtr, Boolean delSelect);
    void deleteSelect();
    void newLine();
    void toggleInsMode();

    // Selection and cursor. The cursor is at newStart when curStart, else at newEnd.
    void setSelect(uint newStart, uint newEnd, Boolean curStart);
    void setCurPtr(uint p, uchar selectMode);
    Boolean hasSelection() const;
    void hideSelect();
    Boolean cursorVisible() const;

    // Scrolling and drawing. trackCursor scrolls just enough to show the cursor, or puts
    // its line in the middle when center is set.
    void trackCursor(Boolean center);
    void scrollTo(int x, int y);
    void update(uchar aFlags);
    void doUpdate();
    void lock();
    void unlock();
    void drawLines(int y, int count, uint linePtr);
    void formatLine(TDrawBuffer& b, uint linePtr, int width, ushort colors) const;
    // The text position under a mouse point (global coordinates), clamped to the view.
    uint getMousePtr(TPoint m);

    // The buffer: setBufLen takes the last length bytes of the buffer as the new text.
    void setBufLen(uint length);
    virtual Boolean setBufSize(uint newSize);
    void initBuffer();
    void doneBuffer();

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    TScrollBar* hScrollBar = nullptr;
    TScrollBar* vScrollBar = nullptr;
    TIndicator* indicator = nullptr;
    char* buffer = nullptr;
    uint bufSize = 0;
    uint bufLen = 0;
    uint gapLen = 0;
    uint selStart = 0;
    uint selEnd = 0;
    uint curPtr = 0;
    TPoint curPos{0, 0}; // the cursor's column and line in the text
    TPoint delta{0, 0};  // the text's column and line at the view's top left
    TPoint limit{0, 0};  // the scroll range: maxLineLength, and the number of lines
    int drawLine = 0;    // a line number and the position where it starts, kept to
    uint drawPtr = 0;    // find the top line without counting from the start
    Boolean isValid = False;
    Boolean modified = False;
    Boolean selecting = False;
    Boolean overwrite = False;
    uchar lockCount = 0;
    uchar updateFlags = 0;

private:
    int countLines(uint from, uint to) const;
    void moveGapTo(uint p);
    void resetState();
    void handleKey(TEvent& event);
    bool moveByKey(ushort keyCode, uchar selectMode);
    bool editByKey(ushort keyCode);
    void trackMouse(TEvent& event);
    void scrollByMouse(TEvent& event);
};
