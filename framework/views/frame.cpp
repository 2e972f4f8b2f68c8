/*
 * Draws a window's border through one row buffer and turns mouse presses on it into window
 * actions. draw picks colours and line style from the state flags, drawTopRow adds the number,
 * title and icons, and setState redraws when those flags change. handleEvent posts close and zoom
 * as commands to the window, but runs moves and resizes at once through dragWindow. The window is
 * reached through owner, which may be null.
 */
#include "framework/views/frame.h"
#include "framework/core/textutil.h"
#include "framework/views/class_palettes.h"
#include "framework/views/window.h"
#include <algorithm>
#include <cstring>

namespace {
constexpr char cpFrame[] = "\x01\x01\x02\x02\x03";
// Border characters: corners top-left, top-right, bottom-left, bottom-right, then the
// horizontal and vertical lines.
struct FrameChars {
    char tl, tr, bl, br, h, v;
};
constexpr FrameChars singleLine = {'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'};
constexpr FrameChars doubleLine = {'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'};

// The cast is unchecked: the owner must be a TWindow or null.
TWindow* windowOf(const TView* frame) {
    return static_cast<TWindow*>(frame->owner);
}
} // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    eventMask |= evBroadcast | evMouseUp;
}

TPalette& TFrame::getPalette() const {
    return classPalette(cpFrame);
}

void TFrame::draw() {
    ushort cFrame, cTitle;
    bool doubled = false;
    if (state & sfDragging) {
        cFrame = 0x0505;
        cTitle = 0x0005;
    } else if (!(state & sfActive)) {
        cFrame = 0x0101;
        cTitle = 0x0002;
    } else {
        // The low byte colours the lines, the high byte the icon parts between tildes: 0x0503 uses
        // entry 3 of cpFrame for the lines and entry 5 for the icons.
        cFrame = 0x0503;
        cTitle = 0x0004;
        doubled = true;
    }
    cFrame = getColor(cFrame);
    cTitle = getColor(cTitle);
    const FrameChars& fc = doubled ? doubleLine : singleLine;
    int width = size.x;
    TDrawBuffer b;

    drawTopRow(b, cFrame, cTitle, doubled);
    writeLine(0, 0, width, 1, b);

    b.moveChar(0, fc.v, uchar(cFrame), 1);
    b.moveChar(1, ' ', uchar(cFrame), std::max(width - 2, 0));
    b.moveChar(width - 1, fc.v, uchar(cFrame), 1);
    // The frame is the backmost view of its window: it fills the interior too, and the
    // window's other views cover that part.
    writeLine(0, 1, width, size.y - 2, b);

    // In a view one row high the bottom border would overwrite the top row.
    if (size.y > 1) {
        b.moveChar(0, fc.bl, uchar(cFrame), 1);
        b.moveChar(1, fc.h, uchar(cFrame), std::max(width - 2, 0));
        b.moveChar(width - 1, fc.br, uchar(cFrame), 1);
        TWindow* w = windowOf(this);
        if ((state & sfActive) && w && (w->flags & wfGrow)) b.moveCStr(width - 2, dragIcon, cFrame);
        writeLine(0, size.y - 1, width, 1, b);
    }
}

void TFrame::drawTopRow(TDrawBuffer& b, ushort cFrame, ushort cTitle, bool doubled) {
    const FrameChars& fc = doubled ? doubleLine : singleLine;
    int width = size.x;
    b.moveChar(0, fc.tl, uchar(cFrame), 1);
    b.moveChar(1, fc.h, uchar(cFrame), std::max(width - 2, 0));
    b.moveChar(width - 1, fc.tr, uchar(cFrame), 1);
    TWindow* w = windowOf(this);
    if (!w) return;
    // Columns left for the title: at width 40, with icons and a number, 40 - 10 - 6 - 4 = 20.
    int room = width - 10;
    if (w->flags & (wfClose | wfZoom)) room -= 6;
    if (w->number != wnNoNumber && w->number < 10) {
        room -= 4;
        // The zoom icon starts at width - 5, so the digit moves left to width - 7 to clear it.
        int i = (w->flags & wfZoom) ? 7 : 3;
        b.putChar(width - i, char('0' + w->number));
    }
    if (const char* title = w->getTitle(room)) {
        // Whatever length getTitle returns is cut here. At width 40 a 12-character title starts at
        // column 14, with a blank on each side.
        int l = std::max(0, std::min(int(std::strlen(title)), width - 10));
        int i = (width - l) / 2;
        b.putChar(i - 1, ' ');
        b.moveBuf(i, title, uchar(cTitle), l);
        b.putChar(i + l, ' ');
    }
    if (!(state & sfActive)) return;
    if (w->flags & wfClose) b.moveCStr(2, closeIcon, cFrame);
    if (w->flags & wfZoom) {
        TPoint minSize, maxSize;
        w->sizeLimits(minSize, maxSize);
        // Zoomed is judged by size alone: a window at its maximum size shows the unzoom icon.
        b.moveCStr(width - 5, w->size == maxSize ? unZoomIcon : zoomIcon, cFrame);
    }
}

void TFrame::setState(ushort aState, Boolean enable) {
    TView::setState(aState, enable);
    if (aState & (sfActive | sfDragging)) drawView();
}

// Follows the mouse until release; true when it is released over the icon at iconX.
bool TFrame::trackIcon(TEvent& event, int iconX) {
    TPoint mouse;
    do
        mouse = makeLocal(event.mouse.where);
    while (mouseEvent(event, evMouseMove));
    // The event that ended the loop has not been converted yet, and its position decides.
    mouse = makeLocal(event.mouse.where);
    return mouse.y == 0 && mouse.x >= iconX && mouse.x <= iconX + 2;
}

void TFrame::dragWindow(TEvent& event, uchar mode) {
    TWindow* w = windowOf(this);
    // A window without an owner is limited to its present bounds.
    TRect limits = w->owner ? w->owner->getExtent() : w->getBounds();
    TPoint minSize, maxSize;
    w->sizeLimits(minSize, maxSize);
    w->dragView(event, w->dragMode | mode, limits, minSize, maxSize);
    clearEvent(event);
}

void TFrame::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    TWindow* w = windowOf(this);
    if (event.what != evMouseDown || !w) return;
    TPoint mouse = makeLocal(event.mouse.where);
    bool active = state & sfActive;
    if (mouse.y == 0) {
        if ((w->flags & wfClose) && active && mouse.x >= 2 && mouse.x <= 4) {
            if (trackIcon(event, 2)) {
                // Posted, not carried out here, so the window is not closed while its frame is
                // still handling the press.
                TEvent close = commandEvent(cmClose, w);
                putEvent(close);
            }
            // The press is used up even when released off the icon, so it starts no drag.
            clearEvent(event);
        } else if ((w->flags & wfZoom) && active &&
                   ((mouse.x >= size.x - 5 && mouse.x <= size.x - 3) ||
                    (event.mouse.eventFlags & meDoubleClick))) {
            TEvent zoom = commandEvent(cmZoom, w);
            putEvent(zoom);
            clearEvent(event);
        } else if (w->flags & wfMove) {
            dragWindow(event, dmDragMove);
        }
    } else if (active && mouse.x >= size.x - 2 && mouse.y >= size.y - 1) {
        if (w->flags & wfGrow) dragWindow(event, dmDragGrow);
    }
}
