#pragma once
#include <string_view>

// The dialog's class palettes, one per palette number, as one table, so that a program whose
// application palette carries more dialog colours can hand the framework its own at start-up
// (the controls' are in controls/control_palettes.h). Each entry is a palette's bytes, by
// length.
struct TDialogPalettes {
    std::string_view gray, blue, cyan; // dpGrayDialog, dpBlueDialog, dpCyanDialog
};

// The framework's own table: 32 entries each, the dialog colours 32-63, 64-95 and 96-127 of
// the application palette.
extern const TDialogPalettes standardDialogPalettes;

// Makes table serve every dialog of the application in charge from now on, those already made
// included; the table's bytes are copied.
void useDialogPalettes(const TDialogPalettes& table);
