#include "framework/terminal/terminal_event_source.h"
#include "framework/events/commands.h"
#include "framework/terminal/esc_delay.h"
#include "framework/terminal/terminal_display.h"
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <unistd.h>

namespace {
TTimeUs nowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

TTerminalEventSource::TTerminalEventSource(std::shared_ptr<TTerminalDevice> device,
                                           TTerminalDisplay& display)
    : device(std::move(device)), display(display), knownSize(this->device->size()) {
    decoder.setEscTimeout(escDelayOfEnvironment());
    decoder.setGluedEscape(display.terminalCaps().gluedEscape);
}

bool TTerminalEventSource::poll(TEvent& event) {
    takeNotes();
    if (resizePending) {
        resizePending = false;
        event = commandEvent(cmScreenResized);
        return true;
    }
    readInput();
    decoder.advance(nowUs());
    return decoder.next(event);
}

void TTerminalEventSource::takeNotes() {
    unsigned notes = device->takeSignalNotes(wakeReady);
    wakeReady = false;
    if (notes & TTerminalDevice::noteContinued) display.invalidate();
    if (notes) {
        TPoint now = device->askSize();
        if (!(now == knownSize)) resizePending = true;
        knownSize = now;
    }
}

void TTerminalEventSource::readInput() {
    // While the terminal is given back its input belongs to whoever has it.
    if (!device->acquired() || !inputReady) return;
    inputReady = false;
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(device->inputFd(), buf, sizeof buf);
        if (n > 0) decoder.feed(std::string_view(buf, size_t(n)), nowUs());
        if (n < ssize_t(sizeof buf) && !(n < 0 && errno == EINTR)) return;
    }
}

// Sleeps in poll on the terminal and the signal pipe. Only a partial escape sequence or a held
// mouse button sets a time limit of its own; otherwise an idle program stays asleep.
void TTerminalEventSource::wait(int timeoutMs) {
    TTimeUs deadline = decoder.deadline();
    TTimeUs timeout = timeoutMs < 0 ? -1 : TTimeUs(timeoutMs) * 1000;
    if (deadline >= 0) {
        TTimeUs untilDeadline = std::max<TTimeUs>(deadline - nowUs(), 0);
        timeout = timeout < 0 ? untilDeadline : std::min(timeout, untilDeadline);
    }
    pollfd fds[2] = {{device->wakeFd(), POLLIN, 0}, {device->inputFd(), POLLIN, 0}};
    nfds_t count = device->acquired() ? 2 : 1;
    // In microseconds, so that a lone Esc acts when its timeout ends, not a millisecond later.
    timespec limit{time_t(timeout / 1000000), long(timeout % 1000000) * 1000};
    int ready = ::ppoll(fds, count, timeout < 0 ? nullptr : &limit, nullptr);
    // What poll found readable is read, and nothing else: a key costs one poll, one read.
    wakeReady = ready > 0 && (fds[0].revents & POLLIN);
    inputReady = ready > 0 && count == 2 && (fds[1].revents & POLLIN);
    // A terminal that hung up would read as ready forever: end as its hang-up signal would.
    if (ready > 0 && count == 2 && (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL))) raise(SIGHUP);
}
