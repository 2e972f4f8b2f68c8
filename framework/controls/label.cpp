/*
 * Draws a caption and passes the focus to the control it is linked to. Clicks and shortcut keys go
 * through focusLink, while focus broadcasts keep the highlight in step with the link's state. The
 * label does not own the link and drops it in shutDown.
 */
#include "framework/controls/label.h"
#include "framework/views/group.h"
#include <cctype>

TLabel::TLabel(const TRect& bounds, const char* aText, TView* aLink)
    : TStaticText(bounds, aText), link(aLink) {
    // Pre-processing catches Alt with the letter ahead of the focused control; post-processing
    // catches the bare letter after it.
    options |= ofPreProcess | ofPostProcess;
    eventMask |= evBroadcast;
}

void TLabel::shutDown() {
    link = nullptr;
    TStaticText::shutDown();
}

void TLabel::draw() {
    // (2, 4) while the linked control has the focus, else (1, 3).
    ushort color = light ? getColor(0x0402) : getColor(0x0301);
    TDrawBuffer b;
    b.moveChar(0, ' ', uchar(color), size.x);
    if (text != nullptr) b.moveCStr(1, text, color);
    if (showMarkers) b.putChar(0, specialChars[light ? 0 : 4]);
    writeLine(0, 0, size.x, 1, b);
}

void TLabel::handleEvent(TEvent& event) {
    TStaticText::handleEvent(event);
    switch (event.what) {
    case evMouseDown:
        focusLink(event);
        break;
    case evKeyDown: {
        char c = hotKey(text);
        // An unreachable link leaves the key uncleared, so other views can still use it.
        if (c == 0 || !linkReachable()) break;
        bool alt = event.keyDown.keyCode == getAltCode(c);
        // Without Alt only when the focused control left the letter (post-process phase).
        bool plain = owner != nullptr && owner->phase == phPostProcess &&
                     std::toupper(event.keyDown.charScan.charCode) == uchar(c);
        if (alt || plain) focusLink(event);
        break;
    }
    case evBroadcast:
        if (link != nullptr && (event.message.command == cmReceivedFocus ||
                                event.message.command == cmReleasedFocus)) {
            // Read from the link's state rather than the command, because the broadcast may
            // concern another control. The label redraws only on a change.
            Boolean lit = (link->state & sfFocused) != 0;
            if (lit != light) {
                light = lit;
                drawView();
            }
        }
        break;
    default:
        break;
    }
}

// A control that is hidden or disabled cannot take the focus, so its label leads nowhere.
bool TLabel::linkReachable() const {
    // Comparing both bits at once requires sfVisible set and sfDisabled clear.
    return link != nullptr && (link->options & ofSelectable) &&
           (link->state & (sfVisible | sfDisabled)) == sfVisible;
}

void TLabel::focusLink(TEvent& event) {
    if (linkReachable()) link->focus();
    // A click is consumed even when the link cannot take the focus.
    clearEvent(event);
}
