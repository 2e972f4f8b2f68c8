#pragma once
#include "framework/core/types.h"

// The display adapter the program finds at start-up, as HUEDEMO_ADAPTER forces it.
enum class TAdapter { color, bw, mono };
// The video mode an adapter starts in: smCO80, smBW80 or smMono.
ushort adapterMode(TAdapter adapter);
// The adapter that shows video mode mode.
TAdapter adapterOfMode(ushort mode);
