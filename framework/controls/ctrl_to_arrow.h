#pragma once
#include "framework/core/types.h"

// The cursor key that a WordStar control key stands for (Ctrl+E up, Ctrl+X down, Ctrl+S
// left, Ctrl+D right, Ctrl+A Home, Ctrl+F End, Ctrl+R page up, Ctrl+C page down, Ctrl+G Del,
// Ctrl+H Backspace, Ctrl+V Ins); any other key comes back unchanged.
ushort ctrlToArrow(ushort keyCode);
