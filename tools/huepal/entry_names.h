#pragma once
#include "colour/application_palettes.h"
#include <array>
#include <string>

class TResourceFile;

// For each application palette index 1-158, "Group / Item" as the colour dialog of this
// variant offers the entry; empty where it offers none.
using TEntryNames = std::array<std::string, applicationPaletteLength + 1>;

// The names from the "ColorDlg" resource of file; false when it holds no colour dialog.
bool readEntryNames(TResourceFile& file, TEntryNames& names);
