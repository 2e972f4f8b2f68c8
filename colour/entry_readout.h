#pragma once
#include "colour/adapter.h"
#include "colour/colour_dialog_names.h"
#include <string>

// What the colour dialog's status-line readout says of the entry being edited: the entry as
// the inspector names it, its colours and byte as adapter shows them, its contrast ratio on
// its own background as huepal check computes it, and the lowest ratio under the four
// colour visions with the vision that gives it (not on a monochrome adapter, whose effects no
// vision changes):
//
//   AllColor 77 Blue Dialog Box / Button shortcut key: White on Cyan (3F), 1.74:1, worst
//   1.52 tritanopia
//
// Shortened to width: first the palette's name goes, then the end of the item's name.
std::string entryReadout(short palette, int entry, uchar attr, TAdapter adapter,
                         const TEntryNames& names, int width);
