#pragma once
#include "framework/controls/control_palettes.h"
#include "framework/dialogs/dialog_palette.h"

// huedemox's class palettes of the dialog and its controls, which chooseVariant hands the
// framework: they serve every dialog, button, label and cluster of the program, those it
// builds, those the framework builds (message boxes, file and colour dialogs) and those read
// from the resource file.
//
// The dialog palettes gain entries 33-35, the shortcut letters of the default button, the
// selected button and the selected label, which point at application entries 136-144, one
// triple per dialog kind; the button and label palettes point at them, and the cluster's
// fifth entry gives disabled items dialog entry 31. huedemo keeps the framework's tables.
extern const TDialogPalettes extendedDialogPalettes;
extern const TControlPalettes extendedControlPalettes;
