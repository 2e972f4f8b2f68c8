#include "framework/controls/button.h"
#include "framework/core/textutil.h"
#include "framework/views/group.h"
#include <algorithm>
#include <cctype>

namespace {
// The shadow pieces of code page 437: beside the first face row, beside the others, below.
constexpr char shadowTop = '\xDC';
constexpr char shadowSide = '\xDB';
constexpr char shadowBottom = '\xDF';
// specialChars offsets: the focused button, the default button, any other.
constexpr int markSelected = 0;
constexpr int markDefault = 2;
constexpr int markNone = 4;
} // namespace

TButton::TButton(const TRect& bounds, const char* aTitle, ushort aCommand, ushort aFlags)
    : TView(bounds), title(newStr(aTitle)), command(aCommand), flags(uchar(aFlags)),
      amDefault((aFlags & bfDefault) != 0) {
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    eventMask |= evBroadcast;
    if (!commandEnabled(aCommand)) state |= sfDisabled;
}

TButton::~TButton() {
    delete[] title;
}

void TButton::draw() {
    drawState(False);
}

// The pair (text, shortcut): disabled (4,4); else (1,5), or in an active dialog (3,7) for the
// selected button and (2,6) for the default one.
ushort TButton::faceColor() {
    if (state & sfDisabled) return getColor(0x0404);
    if (state & sfActive) {
        if (state & sfSelected) return getColor(0x0703);
        if (amDefault) return getColor(0x0602);
    }
    return getColor(0x0501);
}

void TButton::drawState(Boolean down) {
    ushort cButton = faceColor();
    uchar cShadow = uchar(getColor(8));
    // The face spans size.x - 2 columns from faceX; pressed, it covers its shadow's column.
    const int faceX = down ? 2 : 1;
    const int faceWidth = size.x - 2;
    const int titleRow = (size.y - 2) / 2;
    // With markers (the monochrome presentation) the shadow cells stay blank: no shadows there.
    const bool shadowGlyphs = !down && !showMarkers;
    for (int y = 0; y < size.y - 1; ++y) {
        TDrawBuffer b;
        b.moveChar(0, ' ', cShadow, size.x);
        b.moveChar(faceX, ' ', uchar(cButton), faceWidth);
        if (shadowGlyphs) b.putChar(size.x - 1, y == 0 ? shadowTop : shadowSide);
        if (y == titleRow) drawTitle(b, faceX, faceWidth, cButton);
        if (showMarkers && !down) drawMarkers(b, faceX, faceWidth);
        writeLine(0, y, size.x, 1, b);
    }
    TDrawBuffer b;
    b.moveChar(0, ' ', cShadow, size.x);
    if (shadowGlyphs) b.moveChar(2, shadowBottom, cShadow, size.x - 2);
    writeLine(0, size.y - 1, size.x, 1, b);
}

void TButton::drawTitle(TDrawBuffer& b, int faceX, int faceWidth, ushort cButton) {
    if (title == nullptr) return;
    int l = cstrlen(title);
    int x = (flags & bfLeftJust) ? faceX + 1 : faceX + (faceWidth - l) / 2;
    b.moveCStr(std::max(x, faceX), title, cButton);
}

void TButton::drawMarkers(TDrawBuffer& b, int faceX, int faceWidth) {
    int mark = markNone;
    if (state & sfSelected)
        mark = markSelected;
    else if (amDefault)
        mark = markDefault;
    b.putChar(faceX, specialChars[mark]);
    b.putChar(faceX + faceWidth - 1, specialChars[mark + 1]);
}

void TButton::handleEvent(TEvent& event) {
    if (event.what == evMouseDown && !faceContains(makeLocal(event.mouse.where))) {
        clearEvent(event); // the shadow does not take clicks
        return;
    }
    TView::handleEvent(event); // a click focuses the button first, as any selectable view
    switch (event.what) {
    case evMouseDown:
        if (!(state & sfDisabled)) pressByMouse(event);
        clearEvent(event);
        break;
    case evKeyDown:
        if (takesKey(event)) {
            press();
            clearEvent(event);
        }
        break;
    case evBroadcast:
        handleBroadcast(event);
        break;
    default:
        break;
    }
}

bool TButton::faceContains(TPoint p) const {
    return TRect(1, 0, size.x - 1, size.y - 1).contains(p);
}

void TButton::pressByMouse(TEvent& event) {
    // Shown pressed while the mouse is on the face (or the column it moves into) until release.
    TRect pressArea(1, 0, size.x, size.y - 1);
    bool down = false;
    do {
        bool inside = pressArea.contains(makeLocal(event.mouse.where));
        if (inside != down) {
            down = inside;
            drawState(down);
        }
    } while (mouseEvent(event, evMouseMove));
    if (down) {
        press();
        drawState(False);
    }
}

bool TButton::takesKey(TEvent& event) {
    ushort key = event.keyDown.keyCode;
    char c = hotKey(title);
    if (c != 0 && key == getAltCode(c)) return true;
    // A plain letter reaches the post-process phase only when the focused view left it.
    if (c != 0 && owner != nullptr && owner->phase == phPostProcess &&
        std::toupper(event.keyDown.charScan.charCode) == uchar(c))
        return true;
    if (state & sfFocused) return key == kbEnter || event.keyDown.charScan.charCode == ' ';
    return false;
}

void TButton::handleBroadcast(TEvent& event) {
    switch (event.message.command) {
    case cmDefault:
        if (amDefault && !(state & sfDisabled)) {
            press();
            clearEvent(event);
        }
        break;
    case cmGrabDefault:
    case cmReleaseDefault:
        if (flags & bfDefault) {
            amDefault = event.message.command == cmReleaseDefault;
            drawView();
        }
        break;
    case cmCommandSetChanged:
        if (bool(state & sfDisabled) == bool(commandEnabled(command))) {
            setState(sfDisabled, !commandEnabled(command));
            drawView();
        }
        break;
    default:
        break;
    }
}

void TButton::setState(ushort aState, Boolean enable) {
    TView::setState(aState, enable);
    if (aState & (sfSelected | sfActive)) drawView();
    if (aState & sfFocused) makeDefault(enable);
}

void TButton::makeDefault(Boolean enable) {
    // The dialog's own default button gives way to a focused button and comes back after.
    if (flags & bfDefault) return;
    message(owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    amDefault = enable;
    drawView();
}

void TButton::press() {
    message(owner, evBroadcast, cmRecordHistory, nullptr);
    if (flags & bfBroadcast) {
        message(owner, evBroadcast, command, this);
    } else {
        TEvent e = commandEvent(command, this);
        putEvent(e);
    }
}
