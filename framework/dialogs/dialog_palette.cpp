// The dialog's class palettes, from the table in use.
#include "framework/dialogs/dialog_palette.h"
#include "framework/core/run_context.h"
#include "framework/dialogs/dialog.h"
#include <array>

namespace {

// The palettes in use in one application (gray, blue, cyan): getPalette hands out references
// to these, so a new table is copied into the same objects.
struct TPalettesInUse {
    TPalettesInUse() : TPalettesInUse(standardDialogPalettes) {}
    explicit TPalettesInUse(const TDialogPalettes& table)
        : palettes{TPalette(table.gray), TPalette(table.blue), TPalette(table.cyan)} {}
    std::array<TPalette, 3> palettes;
};

std::array<TPalette, 3>& inUse() {
    return TRunContext::current<TPalettesInUse>().palettes;
}

} // namespace

const TDialogPalettes standardDialogPalettes = {
    {"\x20\x21\x22\x23\x24\x25\x26\x27\x28\x29\x2A\x2B\x2C\x2D\x2E\x2F"
     "\x30\x31\x32\x33\x34\x35\x36\x37\x38\x39\x3A\x3B\x3C\x3D\x3E\x3F",
     32},
    {"\x40\x41\x42\x43\x44\x45\x46\x47\x48\x49\x4A\x4B\x4C\x4D\x4E\x4F"
     "\x50\x51\x52\x53\x54\x55\x56\x57\x58\x59\x5A\x5B\x5C\x5D\x5E\x5F",
     32},
    {"\x60\x61\x62\x63\x64\x65\x66\x67\x68\x69\x6A\x6B\x6C\x6D\x6E\x6F"
     "\x70\x71\x72\x73\x74\x75\x76\x77\x78\x79\x7A\x7B\x7C\x7D\x7E\x7F",
     32},
};

void useDialogPalettes(const TDialogPalettes& table) {
    inUse() = TPalettesInUse(table).palettes;
}

TPalette& TDialog::getPalette() const {
    switch (palette) {
    case dpBlueDialog:
        return inUse()[1];
    case dpCyanDialog:
        return inUse()[2];
    default:
        return inUse()[0];
    }
}
