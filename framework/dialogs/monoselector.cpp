/*
 * Lets the user pick one of four monochrome attributes. The color field decides what is shown:
 * press or a cmColorSet broadcast sets it, mark compares each choice with it, and newColor passes
 * it on to the owner in two halves.
 */
#include "framework/dialogs/monoselector.h"
#include "framework/dialogs/color_commands.h"
#include "framework/views/group.h"
#include <iterator>

namespace {
TSItem* monoChoices() {
    // The order must match monoColors, as an item's position is its index there: "Inverse" is item
    // 3, 0x70.
    return new TSItem(
        "Normal", new TSItem("Highlight", new TSItem("Underline", new TSItem("Inverse", nullptr))));
}
} // namespace

TMonoSelector::TMonoSelector(const TRect& bounds) : TCluster(bounds, monoChoices()) {
    eventMask |= evBroadcast;
}

void TMonoSelector::draw() {
    drawBox(" ( ) ", '\x07');
}

void TMonoSelector::handleEvent(TEvent& event) {
    TCluster::handleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmColorSet) {
        color = event.message.infoByte;
        followColor();
        drawView();
    }
}

// The keys act on the marked choice: Up from "Inverse" reaches "Underline", Space keeps it.
void TMonoSelector::followColor() {
    // An attribute that is not in the table leaves sel where it was.
    for (int item = 0; item < int(std::size(monoColors)); ++item)
        if (monoColors[item] == color) sel = short(item);
}

Boolean TMonoSelector::mark(int item) {
    return item >= 0 && item < int(std::size(monoColors)) && monoColors[item] == color;
}

void TMonoSelector::movedTo(int item) {
    // Moving to a choice with the keys picks it at once.
    press(item);
}

void TMonoSelector::press(int item) {
    if (item < 0 || item >= int(std::size(monoColors))) return;
    color = monoColors[item];
    newColor();
}

void TMonoSelector::newColor() {
    // For 0x70 the foreground sent is 0 and the background 7.
    message(owner, evBroadcast, cmColorForegroundChanged, colorInfo(uchar(color & 0x0F)));
    message(owner, evBroadcast, cmColorBackgroundChanged, colorInfo(uchar((color >> 4) & 0x0F)));
}
