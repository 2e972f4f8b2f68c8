#pragma once
#include <string_view>

// The class palettes of the button, the label and the cluster as one table, so that a program
// whose dialog palettes carry more entries can hand the framework its own at start-up (the
// dialog's own are in dialogs/dialog_palette.h). Each entry is a palette's bytes, by length.
struct TControlPalettes {
    std::string_view button, label, cluster;
};

// The framework's own table: the button's default and selected shortcuts drawn as its normal
// one, the label's selected shortcut as its normal one, and no fifth cluster entry, so that
// disabled items are drawn as normal ones.
extern const TControlPalettes standardControlPalettes;

// Makes table serve every button, label and cluster of the application in charge from now on,
// those already made included; the table's bytes are copied.
void useControlPalettes(const TControlPalettes& table);
