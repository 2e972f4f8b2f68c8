/*
 * Keeps check marks in value's bits; items outside 0-15 read unchecked and ignore presses.
 */
#include "framework/controls/checkboxes.h"

void TCheckBoxes::draw() {
    drawBox(button, 'X');
}

Boolean TCheckBoxes::mark(int item) {
    return item >= 0 && item < 16 && (value & (1u << item)) != 0;
}

void TCheckBoxes::press(int item) {
    if (item >= 0 && item < 16) value = ushort(value ^ (1u << item));
}
