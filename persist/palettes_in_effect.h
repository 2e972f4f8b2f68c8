#pragma once
// The running application's four palettes as a configuration record, and back: each palette is
// reached as the program reaches it, through getPalette with appPalette selecting it, and
// appPalette is what it was afterwards, whatever happens in between.
#include "persist/configuration_record.h"

// The four palettes, the screen mode and the palette in effect.
TConfiguration configurationInEffect();
// Copies the record's palettes into the four palettes in place; the mode and the selector are
// the caller's to apply.
void putPalettesInEffect(const TConfiguration& configuration);
