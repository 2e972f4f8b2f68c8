#pragma once
#include "tools/huepal/entry_names.h"
#include <string>
#include <string_view>

class TResourceFile;

// The program whose scheme this huepal serves: huedemo, or huedemox for the extended variant.
std::string_view variantProgramName();
// The variant's program as if it lay beside the running huepal: the names of its RSC and CFG
// files follow from it.
std::string variantProgramBeside();

// The resources of the running variant, opened for reading: those appended to the running
// program file, else the variant's RSC file beside it, else the one in the installed data
// folder. The caller destroys it. Throws std::logic_error when none is usable.
TResourceFile* openOwnResources();

// The entry names of the running variant's colour dialog.
TEntryNames programEntryNames();
