// TEditor: drawing, scrolling and the keyboard and mouse.
#include "framework/controls/editor.h"
#include "framework/views/class_palettes.h"
#include "framework/views/scrollbar.h"
#include <algorithm>

namespace {
constexpr char cpEditor[] = "\x06\x07";
} // namespace

TPalette& TEditor::getPalette() const {
    return classPalette(cpEditor);
}

// The inner min can go negative when the text is smaller than the view, so the outer max comes
// last: 10 lines in 25 rows give -15, which becomes 0.
void TEditor::changeBounds(const TRect& bounds) {
    setBounds(bounds);
    delta.x = std::max(0, std::min(delta.x, limit.x - size.x));
    delta.y = std::max(0, std::min(delta.y, limit.y - size.y));
    update(ufView);
}

void TEditor::setState(ushort aState, Boolean enable) {
    TView::setState(aState, enable);
    // The scroll bars belong to the editor: they show while its window is the active one.
    if (aState == sfActive) {
        if (hScrollBar) hScrollBar->setState(sfVisible, enable);
        if (vScrollBar) vScrollBar->setState(sfVisible, enable);
    }
}

// ---- drawing ----------------------------------------------------------------------------

void TEditor::draw() {
    if (drawLine != delta.y) {
        drawPtr = lineMove(drawPtr, delta.y - drawLine);
        drawLine = delta.y;
    }
    drawLines(0, size.y, drawPtr);
}

void TEditor::drawLines(int y, int count, uint linePtr) {
    // The low byte gets the normal colour (entry 1) and the high byte the selected one (entry 2),
    // the split that formatLine relies on.
    ushort colors = getColor(0x0201);
    // Lines are formatted from column 0, not from delta.x, so that tabs expand from the true line
    // start. With delta.x 10 and size.x 60, 70 columns are built and cells 10 to 69 written.
    int width = std::min(delta.x + size.x, maxViewWidth);
    for (; count > 0; --count, ++y) {
        TDrawBuffer b;
        formatLine(b, linePtr, width, colors);
        writeLine(0, y, std::min(size.x, width - delta.x), 1, &b.data[delta.x]);
        linePtr = nextLine(linePtr);
    }
}

// Columns 0 to width - 1 of the line at linePtr; the selected text (and the rest of a line
// whose line break is selected) in the high byte of colors.
void TEditor::formatLine(TDrawBuffer& b, uint linePtr, int width, ushort colors) const {
    auto colorAt = [&](uint p) {
        return uchar(p >= selStart && p < selEnd ? colors >> 8 : colors & 0xFF);
    };
    uint p = linePtr;
    int x = 0;
    for (; x < width && p < bufLen && bufChar(p) != '\n'; ++p) {
        char c = bufChar(p);
        uchar attr = colorAt(p);
        if (c == '\t') {
            // A tab fills at least one cell: from column 5 it fills three up to 8, from column 8
            // it fills eight up to 16. The width test can cut it short at the end of the buffer.
            do
                b.data[x++] = makeCell(' ', attr);
            while (x % 8 != 0 && x < width);
        } else {
            b.data[x++] = makeCell(uchar(c), attr);
        }
    }
    // At the end of the text there is no line break that could be selected, so the rest of that
    // row is in the normal colour.
    uchar rest = p < bufLen ? colorAt(p) : uchar(colors & 0xFF);
    for (; x < width; ++x)
        b.data[x] = makeCell(' ', rest);
}

// ---- scrolling and updates --------------------------------------------------------------

Boolean TEditor::cursorVisible() const {
    // Only the row counts; a cursor that is off to the side is still taken as visible.
    return curPos.y >= delta.y && curPos.y < delta.y + size.y;
}

void TEditor::trackCursor(Boolean center) {
    if (center)
        scrollTo(curPos.x - size.x + 1, curPos.y - size.y / 2);
    else
        scrollTo(std::max(curPos.x - size.x + 1, std::min(delta.x, curPos.x)),
                 std::max(curPos.y - size.y + 1, std::min(delta.y, curPos.y)));
}

// Callers may pass any position, negative ones included, since it is clamped here. An unchanged
// position asks for no redraw, which also ends the exchange with the scroll bars.
void TEditor::scrollTo(int x, int y) {
    x = std::max(0, std::min(x, limit.x - size.x));
    y = std::max(0, std::min(y, limit.y - size.y));
    if (x != delta.x || y != delta.y) {
        delta = {x, y};
        update(ufView);
    }
}

// While locked, the flags only pile up in updateFlags; the unlock that brings lockCount back to 0
// does the work once for all of them.
void TEditor::update(uchar aFlags) {
    updateFlags |= aFlags;
    if (lockCount == 0) doUpdate();
}

void TEditor::lock() {
    ++lockCount;
}

// Calls nest, so an inner pair draws nothing. An unlock without a lock is ignored instead of
// wrapping the count round.
void TEditor::unlock() {
    if (lockCount > 0 && --lockCount == 0) doUpdate();
}

void TEditor::doUpdate() {
    if (updateFlags == 0) return;
    // Taken and cleared before the work, so that flags raised by a nested update, such as one set
    // off by a scroll bar below, are not wiped afterwards.
    uchar flags = updateFlags;
    updateFlags = 0;
    setCursor(curPos.x - delta.x, curPos.y - delta.y);
    // A full redraw includes the cursor's line, so ufLine matters only without ufView.
    if (flags & ufView)
        drawView();
    else if (flags & ufLine)
        drawLines(curPos.y - delta.y, 1, lineStart(curPtr));
    // A scroll bar that changes value tells the editor, which finds delta already there.
    if (hScrollBar) hScrollBar->setParams(delta.x, 0, limit.x - size.x, size.x / 2, 1);
    if (vScrollBar) vScrollBar->setParams(delta.y, 0, limit.y - size.y, size.y - 1, 1);
}

// ---- events -----------------------------------------------------------------------------

void TEditor::handleEvent(TEvent& event) {
    // The base class goes first, and event.what is read after it, so an event it clears is not
    // handled again here.
    TView::handleEvent(event);
    switch (event.what) {
    case evMouseDown:
        trackMouse(event);
        clearEvent(event);
        break;
    case evMouseWheel:
        scrollByMouse(event);
        clearEvent(event);
        break;
    case evKeyDown:
        handleKey(event);
        break;
    case evBroadcast:
        if (event.message.command != cmScrollBarChanged) break;
        // The second test keeps a broadcast with a null infoPtr from matching a bar that the
        // editor does not have.
        if (event.message.infoPtr == hScrollBar && hScrollBar)
            scrollTo(hScrollBar->value, delta.y);
        else if (event.message.infoPtr == vScrollBar && vScrollBar)
            scrollTo(delta.x, vScrollBar->value);
        break;
    default:
        break;
    }
}

void TEditor::handleKey(TEvent& event) {
    uchar selectMode = (selecting || (event.keyDown.controlKeyState & kbShift)) ? smExtend : 0;
    // A cursor that was out of sight comes back in the middle of the view.
    Boolean centerCursor = !cursorVisible();
    // Moving, editing and tracking below may each ask for an update; the lock merges them into one
    // at unlock. delta still changes at once, only the drawing waits.
    lock();
    bool handled = moveByKey(event.keyDown.keyCode, selectMode) || editByKey(event.keyDown.keyCode);
    if (!handled) {
        uchar c = event.keyDown.charScan.charCode;
        // Every byte from the space up is text except 0x7F, so characters above 0x7F can be typed
        // too.
        handled = c >= ' ' && c != 0x7F;
        if (handled) {
            // Overwriting stretches the empty selection over the next character, which insertText
            // then replaces. This needs selStart to be at the cursor. At the end of a line nothing
            // is covered, so the line break stays.
            if (overwrite && !hasSelection() && curPtr != lineEnd(curPtr))
                selEnd = nextChar(curPtr);
            insertText(&c, 1, False);
        }
    }
    // An unknown key stays uncleared, for other views to use, and does not scroll the text.
    if (handled) {
        trackCursor(centerCursor);
        clearEvent(event);
    }
    unlock();
}

bool TEditor::moveByKey(ushort keyCode, uchar selectMode) {
    // One row less than the view, so a line of the old page stays in sight; at least 1, so that a
    // view of one row still moves.
    int page = std::max(1, size.y - 1);
    uint p;
    switch (keyCode) {
    case kbLeft:
        p = prevChar(curPtr);
        break;
    case kbRight:
        p = nextChar(curPtr);
        break;
    case kbCtrlLeft:
        p = prevWord(curPtr);
        break;
    case kbCtrlRight:
        p = nextWord(curPtr);
        break;
    case kbHome:
        p = lineStart(curPtr);
        break;
    case kbEnd:
        p = lineEnd(curPtr);
        break;
    case kbUp:
        p = lineMove(curPtr, -1);
        break;
    case kbDown:
        p = lineMove(curPtr, 1);
        break;
    case kbPgUp:
        scrollTo(delta.x, delta.y - page);
        p = lineMove(curPtr, -page);
        break;
    case kbPgDn:
        scrollTo(delta.x, delta.y + page);
        p = lineMove(curPtr, page);
        break;
    case kbCtrlHome:
    case kbCtrlPgUp:
        p = 0;
        break;
    case kbCtrlEnd:
    case kbCtrlPgDn:
        p = bufLen;
        break;
    default:
        return false;
    }
    // The cases only work out the target, so selecting with Shift works alike for every movement
    // key.
    setCurPtr(p, selectMode);
    return true;
}

bool TEditor::editByKey(ushort keyCode) {
    switch (keyCode) {
    case kbEnter:
        newLine();
        break;
    case kbBack:
        // The range is only the fallback: with a selection, True makes both Backspace and Del
        // remove that instead.
        deleteRange(prevChar(curPtr), curPtr, True);
        break;
    case kbDel:
        deleteRange(curPtr, nextChar(curPtr), True);
        break;
    case kbIns:
        toggleInsMode();
        break;
    case kbTab:
        insertText("\t", 1, False);
        break;
    default:
        return false;
    }
    return true;
}

uint TEditor::getMousePtr(TPoint m) {
    TPoint mouse = makeLocal(m);
    mouse.x = std::max(0, std::min(mouse.x, size.x - 1));
    mouse.y = std::max(0, std::min(mouse.y, size.y - 1));
    // Brought up to date here as in draw, because trackMouse scrolls under a lock and asks for a
    // position before anything is drawn.
    if (drawLine != delta.y) {
        drawPtr = lineMove(drawPtr, delta.y - drawLine);
        drawLine = delta.y;
    }
    return charPtr(lineMove(drawPtr, mouse.y), mouse.x + delta.x);
}

// Places the cursor at the click and selects while the button is held, scrolling when the
// mouse is held outside the view; Shift extends the selection, a double click selects words.
void TEditor::trackMouse(TEvent& event) {
    uchar selectMode = (selecting || (event.mouse.controlKeyState & kbShift)) ? smExtend : 0;
    if (event.mouse.eventFlags & meDoubleClick) selectMode |= smDouble;
    do {
        lock();
        // Only the repeated events of a held button scroll, one column or line each, so a still
        // mouse outside the view keeps the text moving.
        if (event.what == evMouseAuto) {
            TPoint mouse = makeLocal(event.mouse.where);
            TPoint d = delta;
            if (mouse.x < 0) --d.x;
            if (mouse.x >= size.x) ++d.x;
            if (mouse.y < 0) --d.y;
            if (mouse.y >= size.y) ++d.y;
            scrollTo(d.x, d.y);
        }
        setCurPtr(getMousePtr(event.mouse.where), selectMode);
        // The first pass sets the anchor, unless Shift was held; from the second on the selection
        // stretches from it.
        selectMode |= smExtend;
        // Released in each pass, so that the screen follows the drag before mouseEvent waits for
        // the next event.
        unlock();
    } while (mouseEvent(event, evMouseMove | evMouseAuto));
}

// Through the bar the notch points along, as clicks on its arrow would; without bars by as
// many lines or columns.
void TEditor::scrollByMouse(TEvent& event) {
    // With a bar, delta is not touched here: the bar changes its value and the broadcast brings
    // the new position to scrollTo.
    if (hScrollBar != nullptr || vScrollBar != nullptr) {
        if (TScrollBar* bar = wheelTarget(event, hScrollBar, vScrollBar)) bar->wheelScroll(event);
        return;
    }
    const TPoint d = wheelDirection(event);
    scrollTo(delta.x + d.x * wheelArrowSteps, delta.y + d.y * wheelArrowSteps);
}
