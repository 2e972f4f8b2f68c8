/*
 * Keeps the chosen index in value, which moving and pressing both set, so at most one item is
 * marked.
 */
#include "framework/controls/radiobuttons.h"

void TRadioButtons::draw() {
    drawBox(button, bullet);
}

Boolean TRadioButtons::mark(int item) {
    return item == value;
}

void TRadioButtons::movedTo(int item) {
    value = ushort(item);
}

void TRadioButtons::press(int item) {
    value = ushort(item);
}

void TRadioButtons::setData(void* rec) {
    TCluster::setData(rec);
    sel = short(value);
}
