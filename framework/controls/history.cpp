/*
 * Links an input line to its history list. Events either open a modal window over the line, whose
 * choice is copied back into it, or record the line's text. The line is not owned here, and link
 * may be null.
 */
#include "framework/controls/history.h"
#include "framework/controls/ctrl_to_arrow.h"
#include "framework/controls/histlist.h"
#include "framework/controls/historywindow.h"
#include "framework/controls/inputline.h"
#include "framework/views/class_palettes.h"
#include "framework/views/group.h"
#include <cstring>

namespace {
constexpr char cpHistory[] = "\x16\x17";
} // namespace

THistory::THistory(const TRect& bounds, TInputLine* aLink, ushort aHistoryId)
    : TView(bounds), link(aLink), historyId(aHistoryId) {
    // Post-processing lets the icon see a Down key that the focused line has left unhandled.
    options |= ofPostProcess;
    eventMask |= evBroadcast;
}

TPalette& THistory::getPalette() const {
    return classPalette(cpHistory);
}

void THistory::draw() {
    TDrawBuffer b;
    // The sides in the normal half of the pair, the arrow between the tildes in the other.
    b.moveCStr(0, icon, getColor(0x0102));
    writeLine(0, 0, size.x, size.y, b);
}

bool THistory::opens(TEvent& event) {
    // A null link opens nothing, so handleEvent and openWindow may use link untested after this.
    if (link == nullptr) return false;
    if (event.what == evMouseDown) return true;
    return event.what == evKeyDown && ctrlToArrow(event.keyDown.keyCode) == kbDown &&
           (link->state & sfFocused);
}

void THistory::openWindow() {
    // Recorded first, so that the current text is entry 0 when the window's list is built.
    recordHistory(link->data);
    // Over the line and a few rows below it, inside the owner's interior.
    TRect r = link->getBounds();
    r.a.x--;
    r.b.x++;
    // For a line on row 5 the window takes rows 4 to 11 if the owner is tall enough. The bottom is
    // drawn in by one after the clipping, which keeps the owner's last row free.
    r.b.y += 7;
    r.a.y--;
    TRect extent = owner->getExtent();
    r.intersect(extent);
    r.b.y--;
    THistoryWindow* window = initHistoryWindow(r);
    if (window == nullptr) return;
    if (owner->execView(window) == cmOK) {
        char chosen[256];
        window->getSelection(chosen);
        // maxLen counts the terminator, and strncpy writes none when it cuts a longer choice, so
        // it is set by hand.
        std::strncpy(link->data, chosen, std::size_t(link->maxLen - 1));
        link->data[link->maxLen - 1] = '\0';
        link->selectAll(True);
        link->drawView();
    }
    TObject::destroy(window);
}

void THistory::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (opens(event)) {
        if (link->focus()) openWindow();
        clearEvent(event);
    } else if (event.what == evBroadcast && link != nullptr) {
        const bool leaves =
            event.message.command == cmReleasedFocus && event.message.infoPtr == link;
        if (leaves || event.message.command == cmRecordHistory) recordHistory(link->data);
    }
}

THistoryWindow* THistory::initHistoryWindow(const TRect& bounds) {
    auto* window = new THistoryWindow(bounds, historyId);
    window->helpCtx = link->helpCtx;
    return window;
}

void THistory::recordHistory(const char* s) {
    historyAdd(uchar(historyId), s);
}

void THistory::shutDown() {
    // From here on neither keys nor broadcasts reach the line.
    link = nullptr;
    TView::shutDown();
}
