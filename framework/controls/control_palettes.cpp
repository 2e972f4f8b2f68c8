// The class palettes of the dialog's controls, from the table in use.
#include "framework/controls/control_palettes.h"
#include "framework/controls/button.h"
#include "framework/controls/cluster.h"
#include "framework/controls/label.h"
#include "framework/core/run_context.h"

namespace {

// The palettes in use in one application: getPalette hands out references to these, so a new
// table is copied into the same objects.
struct TPalettesInUse {
    TPalettesInUse() : TPalettesInUse(standardControlPalettes) {}
    explicit TPalettesInUse(const TControlPalettes& table)
        : button(table.button), label(table.label), cluster(table.cluster) {}
    TPalette button, label, cluster;
};

TPalettesInUse& inUse() {
    return TRunContext::current<TPalettesInUse>();
}

} // namespace

const TControlPalettes standardControlPalettes = {
    // Button: normal, default, selected and disabled text, normal, default and selected
    // shortcut, shadow (dialog entries 10-15).
    {"\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F", 8},
    // Label: normal text, selected text, normal shortcut, selected shortcut (entries 7-9).
    {"\x07\x08\x09\x09", 4},
    // Cluster: normal text, selected text, normal shortcut, selected shortcut (16-18).
    {"\x10\x11\x12\x12", 4},
};

void useControlPalettes(const TControlPalettes& table) {
    inUse() = TPalettesInUse(table);
}

TPalette& TButton::getPalette() const {
    return inUse().button;
}

TPalette& TLabel::getPalette() const {
    return inUse().label;
}

TPalette& TCluster::getPalette() const {
    return inUse().cluster;
}
