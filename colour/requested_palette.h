#pragma once

// The application palette that the next screen initialisation puts into effect: -1 for none
// (the palette follows the adapter), else 0-3, a value of TProgram::appPalette. Written by the
// /M switch, the configuration load and the change-palettes command; read only by
// TPaletteDemoApp::initScreen. Once it holds 0-3 it never returns to -1.
extern short requestedPalette;
