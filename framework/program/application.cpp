/*
 * Supplies the standard parts of a program and lets it release and retake the display.
 */
#include "framework/program/application.h"
#include "framework/screen/screen.h"

// TProgInit is a virtual base, so these functions replace those named by TProgram's constructor.
TApplication::TApplication()
    : TProgInit(&TApplication::initStatusLine, &TApplication::initMenuBar,
                &TApplication::initDeskTop) {}

TApplication::~TApplication() = default;

void TApplication::suspend() {
    TScreen::suspend();
}

void TApplication::resume() {
    TScreen::resume();
    redraw();
}
