#pragma once
#include "colour/colour_dialog_names.h"

class TResourceFile;

// The names from the "ColorDlg" resource of file; false when it holds no colour dialog.
bool readEntryNames(TResourceFile& file, TEntryNames& names);
