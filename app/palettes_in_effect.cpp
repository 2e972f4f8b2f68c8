// The application's four palettes: the one in effect, and all four with the screen mode and
// the selector as one configuration value, and back.
#include "app/palette_demo_app.h"
#include "framework/screen/screen.h"
#include <algorithm>

TPalette& TPaletteDemoApp::getPalette() const {
    return palettes[size_t(checkedSelector(appPalette))];
}

TConfiguration TPaletteDemoApp::configuration() const {
    TConfiguration configuration;
    configuration.screenMode = TScreen::screenMode;
    configuration.selector = appPalette;
    for (size_t k = 0; k < palettes.size(); ++k)
        std::copy_n(palettes[k].data + 1, applicationPaletteLength,
                    configuration.palettes[k].begin());
    return configuration;
}

void TPaletteDemoApp::usePalettes(const TConfiguration& configuration) {
    for (size_t k = 0; k < palettes.size(); ++k) {
        const auto& entries = configuration.palettes[k];
        std::copy(entries.begin(), entries.end(), palettes[k].data + 1);
    }
}
