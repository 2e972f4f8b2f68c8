#pragma once
#include "framework/core/types.h"

class TView;

// The program's colour mapping, which chooseVariant hands the framework for every view. It
// keeps the framework's walk up the owner chain and adds the global colours: an index above
// 144 that any palette on the way produces is taken straight from the topmost palette (the
// application's), so that a view in any window or dialog reaches entries 145-158 without
// every window and dialog palette carrying them.
uchar programColorMapping(const TView& view, uchar color);
