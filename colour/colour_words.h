#pragma once
#include "colour/adapter.h"
#include "colour/colour_dialog_names.h"
#include <string>

// An entry and its colours in the words the programs and huepal write them in.

// "3F"
std::string hexByte(uchar attr);
// "4.50"
std::string ratioText(double ratio);
// The monochrome effects attr shows: "normal", "bold underline", "hidden", ...
std::string monoLook(uchar attr);
// "Black on LightGray"
std::string coloursOnly(uchar attr);
// How adapter shows attr, without the byte: "Black on LightGray", "underline".
std::string shownLook(uchar attr, TAdapter adapter);

// "Black on LightGray (70)"
std::string describeColours(uchar attr);
// How adapter shows attr: "Black on LightGray (70)", "Blue on Black (10) shown as DarkGray on
// Black" (black and white), "underline (01)" (monochrome).
std::string describeShown(uchar attr, TAdapter adapter);
// "AllColor 37 Gray Dialog Box / Normal text", or "AllColor 63" without a name.
std::string describeEntry(short palette, int index, const TEntryNames& names);
// What colours one cell, as the inspector and huepal which name it: "AllColor 77 Blue Dialog
// Box / Button shortcut key: White on Cyan (3F)" for entry 77 of palette, or "no palette
// entry colours this cell: DarkGray on Black (08)" for entry 0; the colours as adapter shows
// them (describeShown).
std::string describeCell(short palette, int entry, uchar attr, TAdapter adapter,
                         const TEntryNames& names);
