#pragma once
#include "colour/application_palettes.h"
#include <array>
#include <string>

class TColorGroup;

// For each application palette index 1-158, "Group / Item" as the colour dialog of this
// variant offers the entry; empty where it offers none.
using TEntryNames = std::array<std::string, applicationPaletteLength + 1>;

// The names that the colour dialog's groups (a list, as TColorGroupList holds it) give.
TEntryNames entryNamesOf(const TColorGroup* groups);
// names with a name for the entries that are drawn but that the colour dialog does not offer.
TEntryNames reportedEntryNames(TEntryNames names);
