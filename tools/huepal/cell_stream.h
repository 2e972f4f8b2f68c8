#pragma once
#include "tools/huepal/screen_capture.h"
#include <string>
#include <string_view>

// A captured screen as bytes (huepal render --format cells): "huepal-cells W H MODE\n", then
// the cells, two bytes each (character, attribute).
std::string cellBytes(const TScreenCells& screen);
// The screen that bytes hold; false for bytes that are not a whole screen.
bool readCellBytes(std::string_view bytes, TScreenCells& screen);
