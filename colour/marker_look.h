#pragma once
#include "framework/core/types.h"

// The attribute that marks a cell of attribute attr on the adapter of video mode mode: one
// that the adapter shows on another background than attr, so that the marker is seen wherever
// it stands, on a blank too, with its text readable. Colours swap foreground and background (a
// cell whose two colours look alike gets black on light grey, or white on black); a
// monochrome adapter turns reverse on, or off where it is on.
uchar markerAttribute(uchar attr, ushort mode);
