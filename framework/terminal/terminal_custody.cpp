#include "framework/terminal/terminal_custody.h"
#include <algorithm>
#include <cstring>

namespace {
// The blank user screen: the alternate screen, cleared, with the default colours; leaving it
// shows the normal screen as it was (from the top-left corner, as the program's screen).
constexpr std::string_view blankEnter = "\x1b[?1049h\x1b[0m\x1b[H\x1b[2J";
constexpr std::string_view blankLeave = "\x1b[0m\x1b[H\x1b[?1049l";

size_t store(char* into, size_t capacity, std::string_view bytes) {
    size_t n = std::min(capacity, bytes.size());
    std::memcpy(into, bytes.data(), n);
    return n;
}
} // namespace

void TTerminalCustody::setSequences(std::string_view enterBytes, std::string_view restoreBytes) {
    Blocked blocked(port);
    enterLength = store(enter, sizeof enter, enterBytes);
    restoreLength = store(restore, sizeof restore, restoreBytes);
}

void TTerminalCustody::take() {
    Blocked blocked(port);
    takeNow();
}

void TTerminalCustody::giveBack() {
    Blocked blocked(port);
    undo(Answer::ours);
}

void TTerminalCustody::showBlankScreen() {
    Blocked blocked(port);
    if (done & (programScreen | blankScreen)) return;
    mark(blankScreen);
    port.write(blankEnter);
}

void TTerminalCustody::beginRawRead() {
    Blocked blocked(port);
    if (done & (programScreen | rawModes)) return;
    mark(rawModes);
    port.setModes(true);
}

void TTerminalCustody::endRawRead() {
    Blocked blocked(port);
    if ((done & programScreen) || !(done & rawModes)) return;
    port.setModes(false);
    done = done & ~rawModes;
}

void TTerminalCustody::lend() {
    Blocked blocked(port);
    undo(Answer::ours);
    mark(lentToChild);
}

void TTerminalCustody::reclaim() {
    Blocked blocked(port);
    undo(Answer::ours);
}

bool TTerminalCustody::carryOutStop() {
    if (!stopAsked) return false;
    stopAsked = 0;
    if (!held() || !port.canStop()) return false;
    {
        Blocked blocked(port);
        undo(Answer::unlessAWrapperStopped);
    }
    // Ending signals are let through while given back and stopped: with nothing to restore,
    // one that arrives now simply ends the process. Continued in the background (bg), the
    // program stops again rather than take the terminal from the shell.
    do
        port.stop();
    while (!port.inForeground());
    take();
    return true;
}

void TTerminalCustody::onStopSignal() {
    if (held()) stopAsked = 1;
}

void TTerminalCustody::onEndingSignal(int signal) {
    if (done & lentToChild) port.endChild(signal);
    undo(Answer::ours);
    port.end(signal);
}

void TTerminalCustody::takeNow() {
    if (held()) return;
    mark(rawModes);
    port.setModes(true);
    // Over a blank screen straight away, without a glimpse of the normal screen: the program's
    // restore leaves the alternate screen as well.
    done = (done & ~blankScreen) | programScreen;
    port.write(std::string_view(enter, enterLength));
}

void TTerminalCustody::undo(Answer answer) {
    if (done & programScreen) port.write(std::string_view(restore, restoreLength));
    if (done & blankScreen) port.write(blankLeave);
    if (done & lentToChild) port.takeForeground();
    // Once the shell has the terminal again it has put its own modes back, and reads what the
    // terminal answers: neither the status request nor the saved modes are ours to give then.
    const bool foreground = port.inForeground();
    if ((done & rawModes) && (done & (programScreen | blankScreen)) && foreground &&
        (answer == Answer::ours || port.leadsProcessGroup()))
        port.confirmWritten();
    if ((done & (rawModes | lentToChild)) && foreground) port.setModes(false);
    done = 0;
}
