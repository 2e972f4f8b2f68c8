/*
 * Keeps the application's variant in its current run context and, when one is chosen, switches the
 * dialog palettes, control palettes and view colour mapping to match.
 */
#include "colour/variant.h"
#include "colour/control_palettes.h"
#include "colour/map_color.h"
#include "framework/core/run_context.h"
#include "framework/views/view.h"

namespace {
// The variant one application runs as.
struct TChosenVariant {
    TVariant variant = TVariant::huedemo;
};
TVariant& chosen() {
    return TRunContext::current<TChosenVariant>().variant;
}
} // namespace

void chooseVariant(TVariant variant) {
    chosen() = variant;
    const bool extended = variant == TVariant::huedemox;
    useDialogPalettes(extended ? extendedDialogPalettes : standardDialogPalettes);
    useControlPalettes(extended ? extendedControlPalettes : standardControlPalettes);
    // Both variants get the same mapping; only the palettes differ.
    TView::setColorMapping(&programColorMapping);
}

TVariant chosenVariant() {
    return chosen();
}

bool extendedVariant() {
    return chosen() == TVariant::huedemox;
}
