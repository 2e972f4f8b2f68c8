#include "framework/screen/screen.h"
#include "framework/events/event_source.h"
#include "framework/screen/user_screen.h"
#include <algorithm>

ushort TScreen::startupMode = smCO80;
ushort TScreen::screenMode = smCO80;
Boolean TScreen::checkSnow = False;
Boolean TScreen::clearOnSuspend = True;
TPoint TScreen::shadowSize = {2, 1};
Boolean TScreen::showMarkers = False;
TScreenBuffer TScreen::buffer(80, 25);
TCursor& TScreen::cursor = TScreen::buffer.cursor;

namespace {
std::unique_ptr<TDisplay> theDisplay;
std::unique_ptr<TEventSource> theEvents;
bool isSuspended = true;
bool everAcquired = false;
bool wholePending = true;
} // namespace

void TScreen::install(std::unique_ptr<TDisplay> display, std::unique_ptr<TEventSource> events) {
    theDisplay = std::move(display);
    theEvents = std::move(events);
    isSuspended = true;
    everAcquired = false;
    wholePending = true;
}

bool TScreen::installed() {
    return theDisplay != nullptr;
}
TDisplay& TScreen::display() {
    return *theDisplay;
}
TEventSource& TScreen::events() {
    return *theEvents;
}

void TScreen::uninstall() {
    theDisplay.reset();
    theEvents.reset();
    isSuspended = true;
}

ushort TScreen::fixMode(ushort mode) {
    ushort low = mode & 0x00FF;
    ushort high = mode & 0xFF00;
    if (low == smMono) return smMono;
    if (low != smBW80 && low != smCO80) low = smCO80;
    return ushort(high | low);
}

void TScreen::setVideoMode(ushort mode) {
    ushort was = screenMode;
    int wasWidth = buffer.width(), wasHeight = buffer.height();
    screenMode = fixMode(mode);
    int rows = (screenMode & smFont8x8) ? 50 : 25;
    int cols = 80;
    if (installed()) {
        TPoint avail = theDisplay->size();
        rows = std::clamp(std::min(rows, avail.y), 1, 255);
        cols = std::clamp(std::min(cols, avail.x), 1, 255);
        theDisplay->setMode(screenMode);
    }
    buffer.resize(cols, rows);
    // The same size in the same kind of mode (a palette change, a repaint): the display keeps
    // what it shows and sends what differs, as the cleared screen marks every cell. A new
    // size or kind of mode repaints whole.
    if (cols != wasWidth || rows != wasHeight || (screenMode & 0xFF) != (was & 0xFF))
        wholePending = true;
}

void TScreen::clearScreen() {
    buffer.resize(buffer.width(), buffer.height());
    wholePending = true;
}

void TScreen::resume() {
    if (!installed() || !isSuspended) return;
    if (!everAcquired) {
        startupMode = fixMode(theDisplay->startupMode());
        screenMode = startupMode;
        everAcquired = true;
    }
    theDisplay->acquire();
    isSuspended = false;
    wholePending = true;
}

void TScreen::suspend() {
    if (!installed() || isSuspended) return;
    theDisplay->release(clearOnSuspend);
    isSuspended = true;
}

void TScreen::giveBack() {
    if (!installed() || isSuspended) return;
    theDisplay->release(false);
    isSuspended = true;
}

bool TScreen::suspended() {
    return isSuspended;
}

void TScreen::flush() {
    if (!installed() || isSuspended) return;
    theDisplay->render(buffer.cells().data(), buffer.width(), buffer.height(), buffer.cursor,
                       wholePending, buffer.damage());
    wholePending = false;
    buffer.damage().clear();
}

void TScreen::refit() {
    setVideoMode(screenMode);
    wholePending = true; // the terminal changed size: what it shows is not known
}

void TScreen::showBlankUserScreen() {
    if (!installed() || !isSuspended) return;
    if (auto* console = dynamic_cast<TUserScreenControl*>(theDisplay.get()))
        console->showBlankScreen();
}

void TScreen::waitForKey() {
    if (!installed()) return;
    auto* console = dynamic_cast<TUserScreenControl*>(theDisplay.get());
    if (console && isSuspended) {
        console->waitForKey();
        return;
    }
    TEvent event;
    for (;;) {
        while (theEvents->poll(event))
            if (event.what == evKeyDown) return;
        theEvents->wait(-1);
    }
}
