/*
 * Shows a captured screen again and lets the user pick the palette entry behind one of its cells.
 * Keys and mouse go through moveMarker, which keeps the marker inside the view and redraws; draw
 * then rebuilds each row from the stored cells and describes the marked one. Choosing ends the
 * modal loop, after which the caller can still read the marked entry.
 */
#include "app/entry_inspector.h"
#include "colour/adapter.h"
#include "colour/colour_words.h"
#include "colour/marker_look.h"
#include "framework/core/drawbuffer.h"
#include "framework/events/keys.h"
#include "framework/screen/screen.h"
#include <algorithm>

namespace {
// The line's own colours: black on light grey, reverse on a monochrome adapter.
constexpr uchar lineAttribute = 0x70;
} // namespace

TEntryInspector::TEntryInspector(const TRect& bounds, std::vector<ushort> cells,
                                 TPaletteEntries entries, const TEntryNames& offered,
                                 const TEntryNames& named, short palette)
    : TGroup(bounds), cells(std::move(cells)), entries(std::move(entries)), offered(offered),
      named(named), palette(palette), marker{size.x / 2, size.y / 2} {
    eventMask |= evMouseMove;
}

ushort TEntryInspector::cellAt(int x, int y) const {
    // Cells lie row by row: at width 80, column 3 of row 2 is cells[163]. A view larger than the
    // traced screen gets a fixed cell beyond it, so the index stays in range.
    if (x >= entries.width || y >= entries.height) return 0x0720;
    return cells[size_t(y) * size_t(entries.width) + size_t(x)];
}

int TEntryInspector::markedEntry() const {
    if (marker.x >= entries.width || marker.y >= entries.height) return 0;
    return entries.at(marker.x, marker.y);
}

std::string TEntryInspector::line() const {
    // The high byte of a cell is its attribute: 0x1F41 gives 0x1F.
    return describeCell(palette, markedEntry(), uchar(cellAt(marker.x, marker.y) >> 8),
                        adapterOfMode(TScreen::screenMode), named);
}

void TEntryInspector::draw() {
    const int lineRow = marker.y == size.y - 1 ? 0 : size.y - 1;
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        if (y == lineRow) {
            b.moveChar(0, ' ', lineAttribute, size.x);
            // One column stays free on each side; without max, a view narrower than 2 would turn
            // into a huge unsigned length.
            b.moveStr(1, line().substr(0, size_t(std::max(size.x - 2, 0))).c_str(), lineAttribute);
        } else {
            for (int x = 0; x < size.x && x < maxViewWidth; ++x)
                b.data[x] = cellAt(x, y);
            if (y == marker.y && marker.x < maxViewWidth)
                b.putAttribute(marker.x,
                               markerAttribute(uchar(b.data[marker.x] >> 8), TScreen::screenMode));
        }
        writeLine(0, y, size.x, 1, b);
    }
}

void TEntryInspector::moveMarker(TPoint to) {
    to.x = std::clamp(to.x, 0, size.x - 1);
    to.y = std::clamp(to.y, 0, size.y - 1);
    // An arrow pressed at the edge is clamped back to the same cell and ends here without a
    // redraw.
    if (to == marker) return;
    marker = to;
    drawView();
}

void TEntryInspector::choose() {
    const int entry = markedEntry();
    // An entry can have a name in the line and still not be offered; choosing it leaves the
    // inspector running.
    if (entry && !offered[size_t(entry)].empty()) endModal(cmOK);
}

void TEntryInspector::handleEvent(TEvent& event) {
    TGroup::handleEvent(event);
    if (event.what == evMouseDown) {
        const TPoint at = makeLocal(event.mouse.where);
        if (at == marker || (event.mouse.eventFlags & meDoubleClick)) {
            moveMarker(at);
            choose();
        } else {
            // The first pass handles the press itself, the later ones each move of the drag.
            do
                moveMarker(makeLocal(event.mouse.where));
            while (mouseEvent(event, evMouseMove));
        }
        clearEvent(event);
    } else if (event.what == evKeyDown) {
        switch (event.keyDown.keyCode) {
        case kbLeft:
            moveMarker({marker.x - 1, marker.y});
            break;
        case kbRight:
            moveMarker({marker.x + 1, marker.y});
            break;
        case kbUp:
            moveMarker({marker.x, marker.y - 1});
            break;
        case kbDown:
            moveMarker({marker.x, marker.y + 1});
            break;
        case kbEnter:
            choose();
            break;
        case kbEsc:
        case kbF8:
            endModal(cmCancel);
            break;
        default:
            // Leaves the event uncleared, unlike the keys handled above.
            return;
        }
        clearEvent(event);
    }
}
