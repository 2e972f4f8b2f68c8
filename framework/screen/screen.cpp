/*
 * Drives the screen of the current run context through a cycle: a display and event source are
 * installed, the display is acquired, the cell buffer is rendered to it, and the display is
 * released. The state is one TScreenState, looked up again on each call. The suspended flag guards
 * acquiring, releasing and rendering, so a repeated resume or suspend does nothing. Requests for a
 * full repaint gather in wholePending until a flush gets through.
 */
#include "framework/screen/screen.h"
#include "framework/events/event_source.h"
#include "framework/screen/user_screen.h"
#include <algorithm>

TScreenState::TScreenState() = default;
TScreenState::~TScreenState() = default;

namespace {
TScreenState& screen() {
    return TRunContext::current<TScreenState>();
}
} // namespace

// Takes ownership of both objects but acquires nothing: resume() must follow before a flush has
// any effect. Clearing everAcquired makes that resume read the new display's startup mode.
void TScreen::install(std::unique_ptr<TDisplay> display, std::unique_ptr<TEventSource> events) {
    TScreenState& s = screen();
    s.display = std::move(display);
    s.events = std::move(events);
    s.suspended = true;
    s.everAcquired = false;
    s.wholePending = true;
}

bool TScreen::installed() {
    return screen().display != nullptr;
}
TDisplay& TScreen::display() {
    return *screen().display;
}
TEventSource& TScreen::events() {
    return *screen().events;
}

void TScreen::uninstall() {
    TScreenState& s = screen();
    s.display.reset();
    s.events.reset();
    s.suspended = true;
}

// For example, 0x0150 becomes 0x0103, while 0x0107 becomes plain 0x0007.
ushort TScreen::fixMode(ushort mode) {
    ushort low = mode & 0x00FF;
    ushort high = mode & 0xFF00;
    if (low == smMono) return smMono;
    if (low != smBW80 && low != smCO80) low = smCO80;
    return ushort(high | low);
}

void TScreen::setVideoMode(ushort mode) {
    TScreenState& s = screen();
    ushort was = s.screenMode;
    int wasWidth = s.buffer.width(), wasHeight = s.buffer.height();
    s.screenMode = fixMode(mode);
    int rows = (s.screenMode & smFont8x8) ? 50 : 25;
    int cols = 80;
    if (installed()) {
        // With smFont8x8 on a display of 100 by 40, this gives 80 columns by 40 rows. The lower
        // bound of 1 keeps the buffer from becoming empty when the display reports a zero size.
        TPoint avail = s.display->size();
        rows = std::clamp(std::min(rows, avail.y), 1, 255);
        cols = std::clamp(std::min(cols, avail.x), 1, 255);
        s.display->setMode(s.screenMode);
    }
    s.buffer.resize(cols, rows);
    // The same size in the same kind of mode (a palette change, a repaint): the display keeps
    // what it shows and sends what differs, as the cleared screen marks every cell. A new
    // size or kind of mode repaints whole.
    if (cols != wasWidth || rows != wasHeight || (s.screenMode & 0xFF) != (was & 0xFF))
        s.wholePending = true;
}

void TScreen::clearScreen() {
    TScreenState& s = screen();
    s.buffer.resize(s.buffer.width(), s.buffer.height());
    s.wholePending = true;
}

void TScreen::resume() {
    TScreenState& s = screen();
    if (!installed() || !s.suspended) return;
    if (!s.everAcquired) {
        s.startupMode = fixMode(s.display->startupMode());
        // Only the mode word changes here; the buffer keeps its size until setVideoMode() or
        // refit().
        s.screenMode = s.startupMode;
        s.everAcquired = true;
    }
    s.display->acquire();
    s.suspended = false;
    s.wholePending = true;
}

void TScreen::suspend() {
    TScreenState& s = screen();
    if (!installed() || s.suspended) return;
    s.display->release(s.clearOnSuspend);
    s.suspended = true;
}

void TScreen::giveBack() {
    TScreenState& s = screen();
    if (!installed() || s.suspended) return;
    s.display->release(false);
    s.suspended = true;
}

bool TScreen::suspended() {
    return screen().suspended;
}

void TScreen::flush() {
    TScreenState& s = screen();
    // Returning early keeps the damage and wholePending, so changes made while suspended reach the
    // display at the first flush after resume().
    if (!installed() || s.suspended) return;
    s.display->render(s.buffer.cells().data(), s.buffer.width(), s.buffer.height(), s.buffer.cursor,
                      s.wholePending, s.buffer.damage());
    s.wholePending = false;
    s.buffer.damage().clear();
}

void TScreen::refit() {
    TScreenState& s = screen();
    setVideoMode(s.screenMode);
    s.wholePending = true; // the terminal changed size: what it shows is not known
}

void TScreen::showBlankUserScreen() {
    TScreenState& s = screen();
    if (!installed() || !s.suspended) return;
    if (auto* console = dynamic_cast<TUserScreenControl*>(s.display.get()))
        console->showBlankScreen();
}

void TScreen::waitForKey() {
    TScreenState& s = screen();
    if (!installed()) return;
    auto* console = dynamic_cast<TUserScreenControl*>(s.display.get());
    if (console && s.suspended) {
        console->waitForKey();
        return;
    }
    TEvent event;
    for (;;) {
        // Drains the queued events before blocking again. Events other than key presses are
        // discarded, and so is the key itself, since event is local.
        while (s.events->poll(event))
            if (event.what == evKeyDown) return;
        s.events->wait(-1);
    }
}
