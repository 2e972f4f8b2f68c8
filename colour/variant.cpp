#include "colour/variant.h"
#include "colour/control_palettes.h"
#include "colour/map_color.h"
#include "framework/views/view.h"

namespace {
TVariant chosen = TVariant::huedemo;
} // namespace

void chooseVariant(TVariant variant) {
    chosen = variant;
    const bool extended = variant == TVariant::huedemox;
    useDialogPalettes(extended ? extendedDialogPalettes : standardDialogPalettes);
    useControlPalettes(extended ? extendedControlPalettes : standardControlPalettes);
    TView::setColorMapping(&programColorMapping);
}

TVariant chosenVariant() {
    return chosen;
}

bool extendedVariant() {
    return chosen == TVariant::huedemox;
}
