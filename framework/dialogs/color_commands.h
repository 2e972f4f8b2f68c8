#pragma once
#include "framework/core/types.h"

// The broadcasts by which the parts of the colour dialog keep each other in
// step. The colour broadcasts carry the colour in infoByte, the list broadcasts
// an item number, a palette index (infoByte) or the chosen group (infoPtr).
enum : ushort {
    cmColorForegroundChanged = 71, // a foreground colour 0-15 was chosen
    cmColorBackgroundChanged = 72, // a background colour 0-7 was chosen
    cmColorSet = 73,               // the display shows a new attribute: the selectors follow
    cmNewColorItem = 74,           // a group was focused (infoPtr: its TColorGroup)
    cmNewColorIndex = 75,          // an item was focused (infoByte: its palette index)
    cmSaveColorIndex = 76,         // an item was focused (infoByte: its place in the group)
};

// The infoPtr that carries a byte through message().
inline void* colorInfo(uchar value) {
    return reinterpret_cast<void*>(static_cast<unsigned long>(value));
}
