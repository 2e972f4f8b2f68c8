#pragma once
#include "tools/huepal/entry_names.h"

class TResourceFile;

// The chosen variant's resources appended to the running program file, opened for reading;
// the caller destroys it. Throws std::logic_error when the file holds none.
TResourceFile* openOwnResources();

// The entry names of the running variant's colour dialog.
TEntryNames programEntryNames();
