// TEditor: the buffer, positions in the text, editing and the selection.
#include "framework/controls/editor.h"
#include <algorithm>
#include <cctype>
#include <cstring>

namespace {
// The cast matters where char is signed: isalnum is undefined for negative values other than EOF.
bool isWordChar(char c) {
    return std::isalnum(uchar(c)) || c == '_';
}
} // namespace

// A bufSize of 0 or a failed allocation leaves isValid False and the size 0, and insertText then
// refuses all text.
TEditor::TEditor(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                 TIndicator* aIndicator, uint aBufSize)
    : TView(bounds), hScrollBar(aHScrollBar), vScrollBar(aVScrollBar), indicator(aIndicator),
      bufSize(aBufSize) {
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofSelectable;
    eventMask = evMouseDown | evMouseWheel | evKeyDown | evCommand | evBroadcast;
    showCursor();
    initBuffer();
    isValid = buffer != nullptr;
    if (!isValid) bufSize = 0;
    setBufLen(0);
}

TEditor::~TEditor() {
    doneBuffer();
}

// With the pointers null, doUpdate and setState skip the bars during the rest of the shutdown.
void TEditor::shutDown() {
    // The scroll bars are peers that the owner may already have destroyed.
    hScrollBar = nullptr;
    vScrollBar = nullptr;
    TView::shutDown();
}

Boolean TEditor::valid(ushort) {
    return isValid;
}

// ---- the buffer -------------------------------------------------------------------------

void TEditor::initBuffer() {
    buffer = bufSize ? new (std::nothrow) char[bufSize] : nullptr;
}

void TEditor::doneBuffer() {
    delete[] buffer;
    buffer = nullptr;
}

// A fixed buffer: it can only stay as large as the text needs.
Boolean TEditor::setBufSize(uint newSize) {
    // insertText asks this before it adds text, so an override that enlarges the buffer must keep
    // the text after the gap at the buffer's end and adjust gapLen.
    return newSize <= bufSize;
}

// length must not exceed bufSize, or the unsigned gapLen wraps. With bufSize 100 and length 30 the
// gap is 70 and position 0 is read from buffer[70].
void TEditor::setBufLen(uint length) {
    bufLen = length;
    gapLen = bufSize - length;
    // The cursor has to be at 0 before the lines are counted, since bufChar finds the text
    // relative to the gap.
    resetState();
    limit = {maxLineLength, countLines(0, bufLen) + 1};
    modified = False;
    update(ufView);
}

void TEditor::resetState() {
    selStart = selEnd = curPtr = 0;
    curPos = delta = {0, 0};
    drawLine = 0;
    drawPtr = 0;
}

char TEditor::bufChar(uint p) const {
    return buffer[bufPtr(p)];
}

// With 4 bytes of text, the cursor at 2 and a gap of 6, position 1 is at index 1 and position 2 at
// index 8.
uint TEditor::bufPtr(uint p) const {
    return p < curPtr ? p : p + gapLen;
}

// The gap always sits at the cursor; moving the cursor moves the text between.
void TEditor::moveGapTo(uint p) {
    // The source and target may overlap, hence memmove. Only curPtr changes here; setSelect keeps
    // curPos in step.
    if (p > curPtr)
        std::memmove(buffer + curPtr, buffer + curPtr + gapLen, p - curPtr);
    else if (p < curPtr)
        std::memmove(buffer + p + gapLen, buffer + p, curPtr - p);
    curPtr = p;
}

int TEditor::countLines(uint from, uint to) const {
    int lines = 0;
    for (uint p = from; p < to; ++p)
        lines += bufChar(p) == '\n';
    return lines;
}

// ---- positions --------------------------------------------------------------------------

uint TEditor::lineStart(uint p) const {
    while (p > 0 && bufChar(p - 1) != '\n')
        --p;
    return p;
}

uint TEditor::lineEnd(uint p) const {
    while (p < bufLen && bufChar(p) != '\n')
        ++p;
    return p;
}

uint TEditor::nextChar(uint p) const {
    return p < bufLen ? p + 1 : p;
}

uint TEditor::prevChar(uint p) const {
    return p > 0 ? p - 1 : 0;
}

uint TEditor::nextLine(uint p) const {
    return nextChar(lineEnd(p));
}

// p should be the start of a line: the step back then lands on the previous line's break. From
// inside a line it would only reach that line's own start.
uint TEditor::prevLine(uint p) const {
    return lineStart(prevChar(p));
}

// Leaves the current word, then skips to the start of the next one: in "one, two" position 0 leads
// to 5, and prevWord leads from 5 back to 0.
uint TEditor::nextWord(uint p) const {
    while (p < bufLen && isWordChar(bufChar(p)))
        p = nextChar(p);
    while (p < bufLen && !isWordChar(bufChar(p)))
        p = nextChar(p);
    return p;
}

uint TEditor::prevWord(uint p) const {
    while (p > 0 && !isWordChar(bufChar(prevChar(p))))
        p = prevChar(p);
    while (p > 0 && isWordChar(bufChar(prevChar(p))))
        p = prevChar(p);
    return p;
}

uint TEditor::lineMove(uint p, int count) const {
    uint start = lineStart(p);
    int column = charPos(start, p);
    uint line = start;
    for (; count < 0; ++count)
        line = prevLine(line);
    // The last line has no line break: moving down stops there.
    for (; count > 0 && lineEnd(line) < bufLen; --count)
        line = nextLine(line);
    // Without a change of line p itself is returned, so moving up on the first line or down on the
    // last keeps the cursor in place.
    return line == start ? p : charPtr(line, column);
}

int TEditor::charPos(uint p, uint target) const {
    int pos = 0;
    for (; p < target; ++p) {
        // Setting the low three bits and adding one reaches the next tab stop: column 3 becomes 7,
        // then 8.
        if (bufChar(p) == '\t') pos |= 7;
        ++pos;
    }
    return pos;
}

// In "a\tb" column 5 lies in the tab: the loop reaches column 8 behind it, and the step back
// returns position 1.
uint TEditor::charPtr(uint p, int target) const {
    int pos = 0;
    while (pos < target && p < bufLen && bufChar(p) != '\n') {
        if (bufChar(p) == '\t') pos |= 7;
        ++pos;
        ++p;
    }
    // A tab that reaches past the column: the column lies within it.
    if (pos > target) --p;
    return p;
}

// ---- editing ----------------------------------------------------------------------------

Boolean TEditor::insertText(const void* text, uint length, Boolean selectText) {
    uint selLen = selEnd - selStart;
    if (!isValid || (length > selLen && !setBufSize(bufLen + length - selLen))) return False;
    lock();
    // Puts the cursor at the start of the selection, so the selected text follows the gap directly
    // and is deleted by widening the gap over it.
    setSelect(selStart, selEnd, True);
    // The deleted line breaks must be counted before the gap swallows them.
    int lines = countLines(curPtr, selEnd);
    // With 10 bytes of text, a gap of 20, 4 bytes selected and 1 inserted, the gap goes to 24 and
    // then 23, the text to 6 and then 7.
    gapLen += selLen;
    bufLen -= selLen;
    if (length) std::memcpy(buffer + curPtr, text, length);
    curPtr += length;
    gapLen -= length;
    bufLen += length;
    int added = countLines(curPtr - length, curPtr);
    curPos.y += added;
    limit.y += added - lines;
    // The edit may have shifted the remembered line start, so the pair is set to the cursor's
    // line, whose number and start are known here.
    drawLine = curPos.y;
    drawPtr = lineStart(curPtr);
    curPos.x = charPos(drawPtr, curPtr);
    selStart = selectText ? curPtr - length : curPtr;
    selEnd = curPtr;
    modified = True;
    update(ufView);
    unlock();
    return True;
}

// An empty range, such as Backspace at position 0, removes no text.
void TEditor::deleteRange(uint startPtr, uint endPtr, Boolean delSelect) {
    if (!(delSelect && hasSelection())) setSelect(startPtr, endPtr, True);
    deleteSelect();
}

void TEditor::deleteSelect() {
    insertText(nullptr, 0, False);
}

void TEditor::newLine() {
    insertText("\n", 1, False);
}

void TEditor::toggleInsMode() {
    overwrite = !overwrite;
    setState(sfCursorIns, !getState(sfCursorIns));
}

// ---- selection --------------------------------------------------------------------------

Boolean TEditor::hasSelection() const {
    return selStart != selEnd;
}

void TEditor::hideSelect() {
    selecting = False;
    setSelect(curPtr, curPtr, False);
}

// Expects newStart not to be greater than newEnd; setCurPtr orders the two ends before it calls.
void TEditor::setSelect(uint newStart, uint newEnd, Boolean curStart) {
    uint p = curStart ? newStart : newEnd;
    uchar flags = ufUpdate;
    // Only a selection that appears, vanishes or changes needs a redraw; a bare cursor move gets
    // by with ufUpdate.
    if ((newStart != selStart || newEnd != selEnd) && (newStart != newEnd || hasSelection()))
        flags = ufView;
    if (p != curPtr) {
        // This compares with the old cursor position, so it must run before moveGapTo changes
        // curPtr.
        curPos.y += p > curPtr ? countLines(curPtr, p) : -countLines(p, curPtr);
        moveGapTo(p);
        curPos.x = charPos(lineStart(p), p);
    }
    selStart = newStart;
    selEnd = newEnd;
    update(flags);
}

void TEditor::setCurPtr(uint p, uchar selectMode) {
    uint anchor;
    if (!(selectMode & smExtend))
        anchor = p;
    else if (curPtr == selStart)
        anchor = selEnd;
    else
        anchor = selStart;
    if (p < anchor) {
        if (selectMode & smDouble) {
            p = prevWord(nextWord(p));
            anchor = nextWord(prevWord(anchor));
        }
        setSelect(p, anchor, True);
    } else {
        // Both ends widen to word starts: in "one two three" a double click at 5 selects 4 to 8,
        // the word and the blank after it.
        if (selectMode & smDouble) {
            p = nextWord(p);
            anchor = prevWord(nextWord(anchor));
        }
        setSelect(anchor, p, False);
    }
}
