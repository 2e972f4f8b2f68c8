#include "persist/palettes_in_effect.h"
#include "framework/program/program.h"
#include "framework/screen/screen.h"
#include <algorithm>

namespace {

// Selects palette k for the length of a scope and then the one that was in effect.
class PaletteSelection {
public:
    PaletteSelection() : inEffect(TProgram::appPalette) {}
    ~PaletteSelection() { TProgram::appPalette = inEffect; }
    PaletteSelection(const PaletteSelection&) = delete;
    PaletteSelection& operator=(const PaletteSelection&) = delete;

    TPalette& palette(short k) const {
        // The selection stays at k until the next call or the destructor.
        TProgram::appPalette = k;
        return TProgram::application->getPalette();
    }

private:
    const short inEffect;
};

} // namespace

TConfiguration configurationInEffect() {
    TConfiguration configuration;
    configuration.screenMode = TScreen::screenMode;
    // Read before the loop, which moves appPalette: afterwards this would store 3, the last
    // palette visited.
    configuration.selector = TProgram::appPalette;
    const PaletteSelection selection;
    for (short k = 0; k < applicationPaletteCount; ++k) {
        const TPalette& palette = selection.palette(k);
        std::copy_n(palette.data + 1, applicationPaletteLength,
                    configuration.palettes[size_t(k)].begin());
    }
    return configuration;
}

void putPalettesInEffect(const TConfiguration& configuration) {
    const PaletteSelection selection;
    for (short k = 0; k < applicationPaletteCount; ++k) {
        const auto& entries = configuration.palettes[size_t(k)];
        // Entry 1 lives at data[1], hence the offset; writing through the returned reference
        // changes the live palette itself.
        std::copy(entries.begin(), entries.end(), selection.palette(k).data + 1);
    }
}
