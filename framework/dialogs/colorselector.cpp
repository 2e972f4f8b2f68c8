/*
 * Draws a grid of colour swatches and turns keys and mouse positions into a colour number. Choices
 * made by the user pass through colorChanged, which broadcasts the command for this selector's
 * half of the attribute. A cmColorSet broadcast goes through takeAttribute instead, which updates
 * the mark without broadcasting.
 */
#include "framework/dialogs/colorselector.h"
#include "framework/controls/ctrl_to_arrow.h"
#include "framework/dialogs/color_commands.h"
#include "framework/views/group.h"

namespace {
// The mark on black would be black on black: it is shown black on light grey
// there.
constexpr uchar markOnBlack = 0x70;
} // namespace

TColorSelector::TColorSelector(const TRect& bounds, ColorSel aSelType)
    : TView(bounds), selType(aSelType) {
    options |= ofSelectable | ofFirstClick | ofFramed;
    eventMask |= evBroadcast;
}

void TColorSelector::draw() {
    const int rows = colorCount() / columns;
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, ' ', 0x70, size.x);
        // Rows of the view below the last swatches stay blank.
        if (y < rows) {
            for (int x = 0; x < columns; ++x) {
                // Row 1, column 2 is colour 6; it fills cells 6 to 8 and its mark goes in the
                // middle one, cell 7.
                const int c = y * columns + x;
                b.moveChar(x * swatchWidth, swatch, uchar(c), swatchWidth);
                if (c == color) {
                    b.putChar(x * swatchWidth + 1, marker);
                    if (c == 0) b.putAttribute(x * swatchWidth + 1, markOnBlack);
                }
            }
        }
        writeLine(0, y, size.x, 1, b);
    }
}

void TColorSelector::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
    case evMouseDown:
        trackMouse(event);
        clearEvent(event);
        break;
    case evKeyDown:
        // moveByKey has already changed and redrawn the choice when it returns true, so only the
        // broadcast is left to do. A space moves nothing and announces the current colour again.
        if (moveByKey(ctrlToArrow(event.keyDown.keyCode)) ||
            event.keyDown.charScan.charCode == ' ') {
            colorChanged();
            clearEvent(event);
        }
        break;
    case evBroadcast:
        if (event.message.command == cmColorSet) takeAttribute(event.message.infoByte);
        break;
    default:
        break;
    }
}

void TColorSelector::trackMouse(TEvent& event) {
    // Kept so that dragging off the swatches brings back the colour held before the press.
    const uchar oldColor = color;
    do {
        if (mouseInView(event.mouse.where)) {
            TPoint p = makeLocal(event.mouse.where);
            // Cell 7 of row 2 gives 2 * 4 + 7 / 3 = 10: a foreground colour, but past the 8
            // background ones, where the old colour is taken.
            const int c = p.y * columns + p.x / swatchWidth;
            chooseColor(c < colorCount() ? c : oldColor);
        } else {
            chooseColor(oldColor);
        }
    } while (mouseEvent(event, evMouseMove));
}

void TColorSelector::chooseColor(int newColor) {
    // A drag within one swatch reports many moves; this keeps them from repeating the broadcast.
    if (newColor == color) return;
    color = uchar(newColor);
    colorChanged();
    drawView();
}

// Left and right step through the colours in order, up and down through a
// column; both wrap.
bool TColorSelector::moveByKey(ushort keyCode) {
    const int count = colorCount();
    int c = color;
    switch (keyCode) {
    case kbLeft:
        // Adding count first keeps the remainder from going negative: from 0 of 16 this gives 15.
        c = (c + count - 1) % count;
        break;
    case kbRight:
        c = (c + 1) % count;
        break;
    case kbUp:
        c = (c + count - columns) % count;
        break;
    case kbDown:
        // Colour 14 of 16 goes to 18 % 16 = 2, the top of the same column.
        c = (c + columns) % count;
        break;
    default:
        return false;
    }
    color = uchar(c);
    drawView();
    return true;
}

void TColorSelector::colorChanged() {
    const ushort command =
        selType == csForeground ? cmColorForegroundChanged : cmColorBackgroundChanged;
    message(owner, evBroadcast, command, colorInfo(color));
}

void TColorSelector::takeAttribute(uchar attr) {
    // From 0x1E the foreground selector takes 14 and the background one 1. The mask 0x07 keeps the
    // background within its 8 swatches.
    color = selType == csForeground ? uchar(attr & 0x0F) : uchar((attr >> 4) & 0x07);
    drawView();
}
