/*
 * Paints a sample text in a colour attribute that belongs to another object and edits that
 * attribute in place. setColor attaches the byte and announces it to the owner. Later colour
 * broadcasts pass through handleEvent to changeColor, which replaces one half of the byte and
 * redraws.
 */
#include "framework/dialogs/colordisplay.h"
#include "framework/core/textutil.h"
#include "framework/dialogs/color_commands.h"
#include "framework/views/group.h"
#include <cstring>

TColorDisplay::TColorDisplay(const TRect& bounds, const char* aText)
    : TView(bounds), text(newStr(aText)) {
    eventMask |= evBroadcast;
}

TColorDisplay::~TColorDisplay() {
    delete[] text;
}

void TColorDisplay::draw() {
    uchar c = color != nullptr ? *color : 0x07;
    const int len = text != nullptr ? int(std::strlen(text)) : 0;
    TDrawBuffer b;
    b.moveChar(0, ' ', c, size.x);
    // An empty text must stay out of the loop, since x would not advance by a length of 0.
    if (color != nullptr && len > 0)
        for (int x = 0; x < size.x; x += len)
            b.moveStr(x, text, c);
    writeLine(0, 0, size.x, size.y, b);
}

void TColorDisplay::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what != evBroadcast) return;
    switch (event.message.command) {
    case cmColorForegroundChanged:
        // The mask keeps the background half: attribute 0x1E with colour 4 becomes 0x14.
        changeColor(0xF0, uchar(event.message.infoByte & 0x0F));
        break;
    case cmColorBackgroundChanged:
        changeColor(0x0F, uchar((event.message.infoByte << 4) & 0xF0));
        break;
    default:
        break;
    }
}

void TColorDisplay::changeColor(uchar keep, uchar value) {
    if (color == nullptr) return;
    *color = uchar((*color & keep) | value);
    drawView();
}

void TColorDisplay::setColor(uchar* aColor) {
    color = aColor;
    if (color != nullptr) message(owner, evBroadcast, cmColorSet, colorInfo(*color));
    drawView();
}
