// huedemox's class palettes of the dialog and its controls. Defining every function of the
// framework's controls/control_palettes.cpp and dialogs/dialog_palette.cpp here keeps those
// archive members out of the link, so these palettes serve every dialog, button, label and
// cluster of the program: those it builds, those the framework builds (message boxes, file and
// colour dialogs) and those read from the resource file. The set of functions must stay
// exactly those members', or the link breaks.
//
// The dialog palettes gain entries 33-35, the shortcut letters of the default button, the
// selected button and the selected label, which point at application entries 136-144, one
// triple per dialog kind; the button and label palettes point at them, and the cluster's
// fifth entry gives disabled items dialog entry 31. huedemo compiles this file empty and
// keeps the framework's own palettes.
//
// The framework's own application palettes (TProgram::getPalette) are not replaced: the
// application's getPalette returns its own four palettes of 158 entries in both deliverables,
// so the framework's never take effect.
#ifdef HUEDEMO_EXTENDED

#include "framework/controls/button.h"
#include "framework/controls/cluster.h"
#include "framework/controls/label.h"
#include "framework/dialogs/dialog.h"

TPalette& TDialog::getPalette() const {
    static TPalette gray("\x20\x21\x22\x23\x24\x25\x26\x27\x28\x29\x2A\x2B\x2C\x2D\x2E\x2F"
                         "\x30\x31\x32\x33\x34\x35\x36\x37\x38\x39\x3A\x3B\x3C\x3D\x3E\x3F"
                         "\x88\x89\x8A",
                         35);
    static TPalette blue("\x40\x41\x42\x43\x44\x45\x46\x47\x48\x49\x4A\x4B\x4C\x4D\x4E\x4F"
                         "\x50\x51\x52\x53\x54\x55\x56\x57\x58\x59\x5A\x5B\x5C\x5D\x5E\x5F"
                         "\x8B\x8C\x8D",
                         35);
    static TPalette cyan("\x60\x61\x62\x63\x64\x65\x66\x67\x68\x69\x6A\x6B\x6C\x6D\x6E\x6F"
                         "\x70\x71\x72\x73\x74\x75\x76\x77\x78\x79\x7A\x7B\x7C\x7D\x7E\x7F"
                         "\x8E\x8F\x90",
                         35);
    switch (palette) {
    case dpBlueDialog:
        return blue;
    case dpCyanDialog:
        return cyan;
    default:
        return gray;
    }
}

// Button: normal, default, selected and disabled text, normal shortcut, then the default and
// selected shortcut from dialog entries 33 and 34, shadow.
TPalette& TButton::getPalette() const {
    static TPalette palette("\x0A\x0B\x0C\x0D\x0E\x21\x22\x0F", 8);
    return palette;
}

// Label: normal and selected text, normal shortcut, selected shortcut from dialog entry 35.
TPalette& TLabel::getPalette() const {
    static TPalette palette("\x07\x08\x09\x23", 4);
    return palette;
}

// Cluster: normal and selected text, normal and selected shortcut, then the disabled items
// from dialog entry 31.
TPalette& TCluster::getPalette() const {
    static TPalette palette("\x10\x11\x12\x12\x1F", 5);
    return palette;
}

#endif
