#include "framework/terminal/terminal_event_source.h"
#include "framework/terminal/terminal_display.h"
#include "framework/views/view_constants.h"
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <unistd.h>

namespace {
TTimeMs nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

TTerminalEventSource::TTerminalEventSource(std::shared_ptr<TTerminalDevice> device,
                                           TTerminalDisplay& display)
    : device(std::move(device)), display(display), knownSize(this->device->size()) {}

bool TTerminalEventSource::poll(TEvent& event) {
    takeNotes();
    if (resizePending) {
        resizePending = false;
        event = commandEvent(cmScreenResized);
        return true;
    }
    readInput();
    decoder.advance(nowMs());
    return decoder.next(event);
}

void TTerminalEventSource::takeNotes() {
    unsigned notes = device->takeSignalNotes();
    if (notes & TTerminalDevice::noteContinued) display.invalidate();
    if (notes) {
        TPoint now = device->size();
        if (!(now == knownSize)) resizePending = true;
        knownSize = now;
    }
}

void TTerminalEventSource::readInput() {
    // While the terminal is given back its input belongs to whoever has it.
    if (!device->acquired()) return;
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(device->inputFd(), buf, sizeof buf);
        if (n > 0) decoder.feed(std::string_view(buf, size_t(n)), nowMs());
        if (n < ssize_t(sizeof buf) && !(n < 0 && errno == EINTR)) return;
    }
}

// Sleeps in poll on the terminal and the signal pipe. Only a partial escape sequence or a held
// mouse button sets a time limit of its own; otherwise an idle program stays asleep.
void TTerminalEventSource::wait(int timeoutMs) {
    TTimeMs deadline = decoder.deadline();
    int timeout = timeoutMs;
    if (deadline >= 0) {
        int untilDeadline = int(std::clamp<TTimeMs>(deadline - nowMs(), 0, 1 << 30));
        timeout = timeout < 0 ? untilDeadline : std::min(timeout, untilDeadline);
    }
    pollfd fds[2] = {{device->wakeFd(), POLLIN, 0}, {device->inputFd(), POLLIN, 0}};
    nfds_t count = device->acquired() ? 2 : 1;
    int ready = ::poll(fds, count, timeout);
    // A terminal that hung up would read as ready forever: end as its hang-up signal would.
    if (ready > 0 && count == 2 && (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL))) raise(SIGHUP);
}
