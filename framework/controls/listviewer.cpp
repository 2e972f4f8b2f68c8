#include "framework/controls/listviewer.h"
#include "framework/controls/ctrl_to_arrow.h"
#include "framework/views/class_palettes.h"
#include "framework/views/group.h"
#include "framework/views/scrollbar.h"
#include <algorithm>
#include <cstring>

namespace {
constexpr char cpListViewer[] = "\x1A\x1A\x1B\x1C\x1D";
// specialChars offsets of the markers: focused item, selected item, any other.
constexpr int markFocused = 0;
constexpr int markSelected = 2;
constexpr int markNone = 4;
constexpr int maxItemText = 256;
} // namespace

TListViewer::TListViewer(const TRect& bounds, ushort aNumCols, TScrollBar* aHScrollBar,
                         TScrollBar* aVScrollBar)
    : TView(bounds), hScrollBar(aHScrollBar), vScrollBar(aVScrollBar),
      numCols(short(std::max<ushort>(aNumCols, 1))) {
    options |= ofFirstClick | ofSelectable;
    eventMask |= evBroadcast | evMouseWheel;
    if (vScrollBar) {
        // One column pages by a screenful less one line, several columns by whole screens.
        if (numCols == 1)
            vScrollBar->setStep(size.y - 1, 1);
        else
            vScrollBar->setStep(size.y * numCols, size.y);
    }
    if (hScrollBar) hScrollBar->setStep(size.x / numCols, 1);
}

TPalette& TListViewer::getPalette() const {
    return classPalette(cpListViewer);
}

void TListViewer::changeBounds(const TRect& bounds) {
    TView::changeBounds(bounds);
    if (hScrollBar) hScrollBar->setStep(size.x / numCols, hScrollBar->arrowStep);
    if (vScrollBar) vScrollBar->setStep(size.y, vScrollBar->arrowStep);
}

void TListViewer::draw() {
    const bool active = (state & (sfSelected | sfActive)) == (sfSelected | sfActive);
    const uchar normalColor = uchar(getColor(active ? 1 : 2));
    const uchar focusedColor = uchar(getColor(3));
    const uchar selectedColor = uchar(getColor(4));
    const uchar dividerColor = uchar(getColor(5));
    const int indent = hScrollBar ? hScrollBar->value : 0;
    const int width = colWidth();
    for (int i = 0; i < size.y; ++i) {
        TDrawBuffer b;
        for (int j = 0; j < numCols; ++j) {
            const int item = j * size.y + i + topItem;
            const int curCol = j * width;
            uchar color = normalColor;
            int mark = markNone;
            if (active && focused == item && range > 0) {
                color = focusedColor;
                setCursor(curCol + 1, i);
                mark = markFocused;
            } else if (item < range && isSelected(short(item))) {
                color = selectedColor;
                mark = markSelected;
            }
            b.moveChar(curCol, ' ', color, width);
            if (item < range) {
                char text[maxItemText];
                getText(text, short(item), short(std::min(width + indent + 1, maxItemText)));
                const int shown = int(std::strlen(text));
                if (indent < shown) {
                    // Between the leading blank and the divider.
                    char visible[maxItemText] = {};
                    std::strncpy(visible, text + indent, std::max(width - 2, 0));
                    b.moveStr(curCol + 1, visible, color);
                }
                if (showMarkers) {
                    b.putChar(curCol, specialChars[mark]);
                    b.putChar(curCol + width - 2, specialChars[mark + 1]);
                }
            }
            b.moveChar(curCol + width - 1, separatorChar, dividerColor, 1);
        }
        writeLine(0, i, size.x, 1, b);
    }
}

void TListViewer::focusItem(short item) {
    focused = item;
    if (item < topItem) {
        topItem = numCols == 1 ? item : short(item - item % size.y);
    } else if (item >= topItem + size.y * numCols) {
        topItem = numCols == 1 ? short(item - size.y + 1)
                               : short(item - item % size.y - size.y * (numCols - 1));
    }
    topItem = std::max<short>(topItem, 0);
    // A bar that moves draws the list through its broadcast; otherwise the list draws here.
    int before = vScrollBar ? vScrollBar->value : 0;
    if (vScrollBar) vScrollBar->setValue(item);
    if (!vScrollBar || vScrollBar->value == before) drawView();
}

void TListViewer::focusItemNum(short item) {
    if (range == 0) return;
    focusItem(std::clamp<short>(item, 0, short(range - 1)));
}

void TListViewer::getText(char* dest, short, short maxLen) {
    if (maxLen > 0) *dest = '\0';
}

Boolean TListViewer::isSelected(short item) {
    return item == focused;
}

void TListViewer::selectItem(short) {
    message(owner, evBroadcast, cmListItemSelected, this);
}

void TListViewer::setRange(short aRange) {
    range = std::max<short>(aRange, 0);
    if (focused >= range) focused = short(std::max(range - 1, 0));
    if (topItem > focused) topItem = focused;
    if (vScrollBar)
        vScrollBar->setParams(focused, 0, range - 1, vScrollBar->pageStep, vScrollBar->arrowStep);
    else
        drawView();
}

void TListViewer::setState(ushort aState, Boolean enable) {
    TView::setState(aState, enable);
    if (aState & (sfSelected | sfActive | sfVisible)) {
        showScrollBar(hScrollBar);
        showScrollBar(vScrollBar);
        drawView();
    }
}

// The scroll bars are there only while their list can use them.
void TListViewer::showScrollBar(TScrollBar* bar) {
    if (!bar || !isPeer(bar)) return;
    if (getState(sfActive) && getState(sfVisible))
        bar->show();
    else
        bar->hide();
}

// Whether bar is still among the owner's views: a group that is being destroyed frees its
// views one by one, so a scroll bar may be gone while this list is still being removed. Only
// the addresses are compared.
bool TListViewer::isPeer(const TScrollBar* bar) const {
    if (owner == nullptr || owner->last == nullptr) return false;
    for (TView* v = owner->last->next;; v = v->next) {
        if (v == bar) return true;
        if (v == owner->last) return false;
    }
}

void TListViewer::shutDown() {
    hScrollBar = nullptr;
    vScrollBar = nullptr;
    TView::shutDown();
}

short TListViewer::itemAt(TPoint local) const {
    return short(local.y + size.y * (local.x / colWidth()) + topItem);
}

// The item a pointer event of a drag asks for: the one under the pointer; held outside, the
// next one towards it (an item or a column per repeat); else the focused one.
short TListViewer::itemTowards(const TEvent& event) {
    const TPoint mouse = makeLocal(event.mouse.where);
    if (mouseInView(event.mouse.where)) return itemAt(mouse);
    if (event.what != evMouseAuto) return focused;
    if (numCols == 1) {
        if (mouse.y < 0) return short(focused - 1);
        if (mouse.y >= size.y) return short(focused + 1);
        return focused;
    }
    if (mouse.x < 0) return short(focused - size.y);
    if (mouse.x >= size.x) return short(focused + size.y);
    if (mouse.y < 0) return short(focused - focused % size.y);
    if (mouse.y >= size.y) return short(focused - focused % size.y + size.y - 1);
    return focused;
}

// Each event of the drag focuses its own item before the next one is read.
void TListViewer::trackMouse(TEvent& event) {
    const bool doubleClick = (event.mouse.eventFlags & meDoubleClick) != 0;
    short newItem = focused;
    do {
        newItem = itemTowards(event);
        if (newItem != focused) focusItemNum(newItem);
        drawView();
    } while (mouseEvent(event, evMouseMove | evMouseAuto));
    if (doubleClick && newItem < range) selectItem(newItem);
}

// The item a navigation key moves the focus to; false for a key the list does not take.
bool TListViewer::keyTarget(TEvent& event, int& newItem) {
    const int page = size.y * numCols;
    switch (ctrlToArrow(event.keyDown.keyCode)) {
    case kbUp:
        newItem = focused - 1;
        return true;
    case kbDown:
        newItem = focused + 1;
        return true;
    case kbRight:
        if (numCols == 1) return false;
        newItem = focused + size.y;
        return true;
    case kbLeft:
        if (numCols == 1) return false;
        newItem = focused - size.y;
        return true;
    case kbPgDn:
        newItem = focused + page;
        return true;
    case kbPgUp:
        newItem = focused - page;
        return true;
    case kbHome:
        newItem = topItem;
        return true;
    case kbEnd:
        newItem = topItem + page - 1;
        return true;
    case kbCtrlPgDn:
        newItem = range - 1;
        return true;
    case kbCtrlPgUp:
        newItem = 0;
        return true;
    default:
        return false;
    }
}

void TListViewer::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
    case evMouseDown:
        trackMouse(event);
        clearEvent(event);
        break;
    case evMouseWheel:
        wheelScroll(event);
        clearEvent(event);
        break;
    case evKeyDown: {
        int newItem = focused;
        if (event.keyDown.charScan.charCode == ' ' && focused < range) {
            selectItem(focused);
        } else if (!keyTarget(event, newItem)) {
            break;
        }
        focusItemNum(short(std::clamp(newItem, -1, 0x7FFF))); // draws the list once
        clearEvent(event);
        break;
    }
    case evBroadcast:
        handleBroadcast(event);
        break;
    default:
        break;
    }
}

// As clicks on the arrows of the bar the notch points along would; a list without bars moves
// its focus by as many rows.
void TListViewer::wheelScroll(const TEvent& event) {
    if (hScrollBar != nullptr || vScrollBar != nullptr) {
        if (TScrollBar* bar = wheelTarget(event, hScrollBar, vScrollBar)) bar->wheelScroll(event);
        return;
    }
    const int rows = wheelDirection(event).y * wheelArrowSteps;
    if (rows != 0) focusItemNum(short(std::clamp(focused + rows, -1, 0x7FFF)));
}

void TListViewer::handleBroadcast(TEvent& event) {
    if (!(options & ofSelectable)) return;
    void* from = event.message.infoPtr;
    if (from == nullptr || (from != hScrollBar && from != vScrollBar)) return;
    if (event.message.command == cmScrollBarClicked) {
        select();
    } else if (event.message.command == cmScrollBarChanged) {
        // A bar that follows our own focus (focusItem sets it) asks nothing more: focusing
        // again would tell the owner of the new item twice, and it would draw twice.
        if (from == vScrollBar && vScrollBar->value != focused)
            focusItemNum(short(vScrollBar->value)); // draws the list
        else
            drawView();
    }
}
