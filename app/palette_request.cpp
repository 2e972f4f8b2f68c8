// Putting requestedPalette into effect at every screen initialisation, and advancing it.
#include "app/demo_state.h"
#include "app/palette_demo_app.h"
#include "colour/application_palettes.h"
#include "framework/screen/screen.h"

void TPaletteDemoApp::initScreen() {
    TProgram::initScreen();
    if (requestedPalette < 0 || requestedPalette == appPalette) return;
    appPalette = requestedPalette;
    // The monochrome palette only reads well without shadows and with the selection marked
    // by characters, as the framework presents a monochrome adapter.
    if (requestedPalette == apAllMonochrome) {
        shadowSize = TPoint{0, 0};
        showMarkers = True;
    }
}

void TPaletteDemoApp::changePalette() {
    // From the palette in effect, not from the request, which may still be -1. A damaged
    // selector outside 0-3 restarts the cycle at AllColor.
    short next = short(appPalette + 1);
    requestedPalette = next > 0 && next < applicationPaletteCount ? next : apAllColor;
    setScreenMode(TScreen::screenMode);
}
