/*
 * Starts with no request, so initScreen leaves the adapter's palette in effect.
 */
#include "colour/requested_palette.h"

short requestedPalette = -1;
