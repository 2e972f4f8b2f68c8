/*
 * Turns cell buffers into terminal bytes and, while the program's screen is away, waits for a key.
 * The capabilities passed in set the renderer's style and glyphs; each frame is then built in one
 * reused string and sent through the shared device, which also supplies the size. Whatever makes
 * the renderer's picture of the terminal stale, such as a fresh acquire, has to invalidate it, so
 * that the next frame goes out whole.
 */
#include "framework/terminal/terminal_display.h"
#include "framework/events/input_decoder.h"
#include "framework/screen/screen.h"
#include "framework/terminal/esc_delay.h"
#include <chrono>
#include <poll.h>
#include <unistd.h>

namespace {
TTimeUs nowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

TTerminalDisplay::TTerminalDisplay(std::shared_ptr<TTerminalDevice> device,
                                   const TTerminalCaps& caps)
    : device(std::move(device)), caps(caps) {
    renderer.setStyle(caps.colorStyle, false);
    renderer.setGlyphEncoder(caps.utf8 ? TGlyphEncoder() : TGlyphEncoder(caps.lineDrawing));
    renderer.setRepeat(caps.repeats);
    renderer.setBackgroundErase(caps.backgroundErase);
}

TPoint TTerminalDisplay::size() const {
    return device->size();
}

ushort TTerminalDisplay::startupMode() const {
    return caps.startupMode;
}

void TTerminalDisplay::acquire() {
    device->acquire(caps.linuxConsole);
    renderer.invalidate();
}

void TTerminalDisplay::release(bool clear) {
    device->release(clear);
}

void TTerminalDisplay::setMode(ushort mode) {
    // Just the low byte picks the mode, so flag bits above it change nothing here; a terminal
    // without colours stays monochrome whatever is asked.
    bool mono = (mode & 0xFF) == smMono || !caps.colors;
    renderer.setStyle(mono ? TColorStyle::monochrome : caps.colorStyle, (mode & 0xFF) == smBW80);
}

void TTerminalDisplay::render(const ushort* cells, int width, int height, const TCursor& cursor,
                              bool whole, const TDamage& damage) {
    if (!device->acquired()) return;
    TPoint terminal = device->size();
    // The terminal shrank and the screen has not been refitted yet: a frame now would wrap and
    // scroll. The resize event is on its way, and the refit repaints whole.
    if (width > terminal.x || height > terminal.y) {
        renderer.invalidate();
        return;
    }
    renderer.setTerminalSize(terminal.x, terminal.y);
    frameBytes.clear();
    renderer.render(cells, width, height, cursor, whole, &damage, frameBytes);
    renderer.parkHiddenCursor(frameBytes);
    device->write(frameBytes);
}

void TTerminalDisplay::showBlankScreen() {
    device->showBlankScreen();
}

void TTerminalDisplay::waitForKey() {
    if (device->acquired()) return;
    device->beginRawRead();
    TInputDecoder decoder;
    decoder.setEscTimeout(escDelayOfEnvironment());
    TEvent event;
    for (;;) {
        // Negative when the decoder has nothing pending: poll then sleeps without limit. A
        // deadline 1500 us away gives (1500 + 999) / 1000 = 2 ms, a passed one 0.
        TTimeUs deadline = decoder.deadline();
        // Whole milliseconds, rounded up: the key waited for ends no earlier than it should.
        int timeout =
            deadline < 0 ? -1 : int((std::max<TTimeUs>(deadline - nowUs(), 0) + 999) / 1000);
        pollfd p{device->inputFd(), POLLIN, 0};
        int ready = ::poll(&p, 1, timeout);
        if (ready > 0) {
            char buf[256];
            ssize_t n = ::read(device->inputFd(), buf, sizeof buf);
            if (n <= 0 && (p.revents & (POLLHUP | POLLERR)))
                break; // no terminal to read a key from
            if (n > 0) decoder.feed(std::string_view(buf, size_t(n)), nowUs());
        } else if (ready < 0 && errno != EINTR) {
            break;
        }
        // Runs after a timeout too: that is how an Esc with nothing behind it becomes a key.
        decoder.advance(nowUs());
        bool gotKey = false;
        // Empties the decoder even once a key is found; other events are dropped and do not end
        // the wait.
        while (decoder.next(event))
            gotKey |= event.what == evKeyDown;
        if (gotKey) break;
    }
    device->endRawRead();
}
