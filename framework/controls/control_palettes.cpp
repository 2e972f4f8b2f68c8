// The class palettes of the dialog's controls, alone in one translation unit: a program that
// needs other control palettes links its own version of these definitions (and of the
// dialog's in dialogs/dialog_palette.cpp).
#include "framework/controls/button.h"
#include "framework/controls/cluster.h"
#include "framework/controls/label.h"

// Button: normal, default, selected and disabled text, normal, default and selected shortcut,
// shadow (dialog entries 10-15).
TPalette& TButton::getPalette() const {
    static TPalette palette("\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F", 8);
    return palette;
}

// Label: normal text, selected text, normal shortcut, selected shortcut (dialog entries 7-9).
TPalette& TLabel::getPalette() const {
    static TPalette palette("\x07\x08\x09\x09", 4);
    return palette;
}

// Cluster: normal text, selected text, normal shortcut, selected shortcut (dialog entries
// 16-18); without a fifth entry disabled items are drawn as normal ones.
TPalette& TCluster::getPalette() const {
    static TPalette palette("\x10\x11\x12\x12", 4);
    return palette;
}
