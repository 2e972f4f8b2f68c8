/*
 * Edits one line of text in a fixed buffer and shows the part of it that starts at firstPos. Keys
 * and mouse change curPos, the selection and firstPos, and draw works out the screen from these
 * three. Text begins at column 1, because the first and last columns are kept for the scroll
 * arrows. Keys go through ctrlToArrow first, so the control keys edit as the cursor keys do.
 */
#include "framework/controls/inputline.h"
#include "framework/controls/ctrl_to_arrow.h"
#include "framework/views/class_palettes.h"
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {
constexpr char cpInputLine[] = "\x13\x13\x14\x15";
} // namespace

// maxLen counts the terminator, so 10 takes 9 characters. It is at least 1, which leaves room for
// the empty string.
TInputLine::TInputLine(const TRect& bounds, int aMaxLen)
    : TView(bounds), data(new char[std::max(aMaxLen, 1)]), maxLen(std::max(aMaxLen, 1)) {
    *data = '\0';
    state |= sfCursorVis;
    options |= ofSelectable | ofFirstClick;
}

TInputLine::~TInputLine() {
    delete[] data;
}

TPalette& TInputLine::getPalette() const {
    return classPalette(cpInputLine);
}

int TInputLine::length() const {
    return int(std::strlen(data));
}

ushort TInputLine::dataSize() {
    return ushort(maxLen);
}

void TInputLine::getData(void* rec) {
    // The whole buffer is copied, not just the text, so rec needs dataSize() bytes.
    std::memcpy(rec, data, dataSize());
}

void TInputLine::setData(void* rec) {
    // rec must supply dataSize() - 1 bytes whatever the length of its text; the last byte is set
    // here, so the text always ends.
    std::memcpy(data, rec, dataSize() - 1);
    data[dataSize() - 1] = '\0';
    selectAll(True);
}

void TInputLine::draw() {
    const uchar color = uchar(getColor((state & sfFocused) ? 2 : 1));
    TDrawBuffer b;
    b.moveChar(0, ' ', color, size.x);
    if (firstPos < length()) {
        std::string_view shown(data + firstPos);
        b.moveStr(1, std::string(shown.substr(0, std::max(size.x - 2, 0))).c_str(), color);
    }
    if (canScroll(1)) b.moveChar(size.x - 1, rightArrow, uchar(getColor(4)), 1);
    if (canScroll(-1)) b.moveChar(0, leftArrow, uchar(getColor(4)), 1);
    if (state & sfSelected) {
        // The selection is cut to the visible part, then moved one column right. With firstPos 5,
        // size.x 20 and characters 3 to 8 selected, l is 0 and r is 4, so columns 1 to 4 are
        // coloured. The character 0 makes moveChar change only the colour.
        int l = std::max(selStart - firstPos, 0);
        int r = std::min(selEnd - firstPos, size.x - 2);
        if (l < r) b.moveChar(l + 1, 0, uchar(getColor(3)), r - l);
    }
    writeLine(0, 0, size.x, size.y, b);
    setCursor(curPos - firstPos + 1, 0);
}

Boolean TInputLine::canScroll(int delta) {
    if (delta < 0) return firstPos > 0;
    // The 2 stands for the arrow columns: 12 columns show 10 characters, so 11 from firstPos on
    // give 13 > 12 and can scroll.
    if (delta > 0) return length() - firstPos + 2 > size.x;
    return False;
}

void TInputLine::selectAll(Boolean enable) {
    selStart = 0;
    curPos = selEnd = enable ? length() : 0;
    // Shows the end of the text with the cursor in the last column: 30 characters in 12 columns
    // give firstPos 20.
    firstPos = std::max(0, curPos - size.x + 2);
    drawView();
}

void TInputLine::setState(ushort aState, Boolean enable) {
    TView::setState(aState, enable);
    // Gaining the selection, or the window becoming active while this line is selected, selects
    // all the text; losing either drops the selection.
    if (aState == sfSelected || (aState == sfActive && (state & sfSelected))) selectAll(enable);
}

// -1 at or left of the left arrow, 1 at or right of the right one, else 0.
int TInputLine::mouseDelta(TEvent& event) {
    TPoint mouse = makeLocal(event.mouse.where);
    if (mouse.x <= 0) return -1;
    if (mouse.x >= size.x - 1) return 1;
    return 0;
}

int TInputLine::mousePos(TEvent& event) {
    TPoint mouse = makeLocal(event.mouse.where);
    // The 1 taken off is the left arrow's column. A click beyond the text goes to its end.
    return std::clamp(mouse.x + firstPos - 1, 0, length());
}

void TInputLine::deleteSelect() {
    if (selStart >= selEnd) return;
    // The 1 added moves the terminator along with the tail.
    std::memmove(data + selStart, data + selEnd, std::strlen(data + selEnd) + 1);
    curPos = selStart;
    selEnd = selStart;
}

void TInputLine::adjustSelectBlock(int anchor) {
    // The cursor may have crossed the anchor, so the two are put in order here; curPos itself
    // remains the moving end.
    selStart = std::min(anchor, curPos);
    selEnd = std::max(anchor, curPos);
}

void TInputLine::handleMouse(TEvent& event) {
    int delta = mouseDelta(event);
    // Inside the text delta is 0 and canScroll is False, so the press falls through to the
    // selecting branches; so does one on an arrow with nothing more to show.
    if (canScroll(delta)) {
        // Pressed on an arrow: scroll while held.
        do {
            if (canScroll(delta)) {
                firstPos += delta;
                drawView();
            }
        } while (mouseEvent(event, evMouseAuto));
    } else if (event.mouse.eventFlags & meDoubleClick) {
        selectAll(True);
    } else {
        // Fixed as a text position at the press, so it stays right while the drag scrolls the
        // line.
        const int anchor = mousePos(event);
        do {
            if (event.what == evMouseAuto) {
                delta = mouseDelta(event);
                if (canScroll(delta)) firstPos += delta;
            }
            curPos = mousePos(event);
            adjustSelectBlock(anchor);
            drawView();
        } while (mouseEvent(event, evMouseMove | evMouseAuto));
    }
}

void TInputLine::insertChar(char c) {
    // Overwrite (block cursor) replaces the character under the cursor.
    if ((state & sfCursorIns) && curPos < length())
        std::memmove(data + curPos, data + curPos + 1, std::strlen(data + curPos));
    const int len = length();
    // A full line drops the character. In overwrite mode one was taken out above, so a full line
    // can still be changed.
    if (len >= maxLen - 1) return;
    std::memmove(data + curPos + 1, data + curPos, std::size_t(len - curPos + 1));
    data[curPos++] = c;
}

// The editing keys; false for a key the line leaves to others.
bool TInputLine::editKey(ushort keyCode, uchar charCode) {
    switch (keyCode) {
    case kbLeft:
        if (curPos > 0) --curPos;
        return true;
    case kbRight:
        if (curPos < length()) ++curPos;
        return true;
    case kbHome:
        curPos = 0;
        return true;
    case kbEnd:
        curPos = length();
        return true;
    case kbBack:
        // Without a selection the character before the cursor becomes one, so that deleteSelect
        // does the removal and places the cursor in both cases.
        if (selStart == selEnd && curPos > 0) {
            selStart = curPos - 1;
            selEnd = curPos;
        }
        deleteSelect();
        return true;
    case kbDel:
        if (selStart == selEnd && curPos < length()) {
            selStart = curPos;
            selEnd = curPos + 1;
        }
        deleteSelect();
        return true;
    case kbIns:
        setState(sfCursorIns, !(state & sfCursorIns));
        return true;
    default:
        break;
    }
    if (charCode >= ' ') {
        // The selection goes before the length is checked, so a full line accepts a character
        // typed over selected text.
        deleteSelect();
        insertChar(char(charCode));
        return true;
    }
    if (keyCode == kbCtrlY) {
        *data = '\0';
        curPos = 0;
        return true;
    }
    return false;
}

void TInputLine::keepCursorInView() {
    if (firstPos > curPos) firstPos = curPos;
    // With 12 columns and the cursor at 15, firstPos becomes at least 5. For a cursor near the
    // start this is negative, hence the last max.
    firstPos = std::max(firstPos, curPos - size.x + 2);
    firstPos = std::max(firstPos, 0);
}

bool TInputLine::handleKey(TEvent& event) {
    const ushort keyCode = ctrlToArrow(event.keyDown.keyCode);
    const bool moves =
        keyCode == kbLeft || keyCode == kbRight || keyCode == kbHome || keyCode == kbEnd;
    // Shift with a cursor key stretches the selection from its far end.
    const bool extend = moves && (event.keyDown.controlKeyState & kbShift) != 0;
    int anchor = curPos;
    // Must be read before editKey moves the cursor. With 3 to 7 selected and the cursor at 7 the
    // anchor is 3, so Shift+Left leaves 3 to 6.
    if (selStart != selEnd) anchor = curPos == selEnd ? selStart : selEnd;
    if (!editKey(keyCode, event.keyDown.charScan.charCode)) return false;
    // The selection is dropped only after editKey, which needs it for deleting and for typing over
    // it.
    if (extend)
        adjustSelectBlock(anchor);
    else
        selStart = selEnd = 0;
    keepCursorInView();
    drawView();
    return true;
}

void TInputLine::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    // Tested after the base class has run, so a click that selects the line there is also used to
    // place the cursor.
    if (!(state & sfSelected)) return;
    if (event.what == evMouseDown) {
        handleMouse(event);
        clearEvent(event);
    } else if (event.what == evKeyDown && handleKey(event)) {
        clearEvent(event);
    }
}
