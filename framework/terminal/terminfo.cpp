#include "framework/terminal/terminfo.h"
#include <fcntl.h>
#include <unistd.h>
// term.h defines many short macros; it stays in this file.
#include <curses.h>
#include <term.h>

namespace {
// Runs read with the terminal type's entry loaded, and gives back whether terminfo knows it.
template <class Read> bool withEntry(const char* term, Read read) {
    if (!term || !*term) return false;
    // A descriptor that is no terminal keeps setupterm from touching the real one.
    int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    int err = 0;
    TERMINAL* saved = cur_term;
    bool known = setupterm(const_cast<char*>(term), devNull, &err) == OK;
    if (known) {
        read();
        del_curterm(cur_term);
    }
    set_curterm(saved);
    if (devNull >= 0) close(devNull);
    return known;
}

std::string stringCapability(const char* name) {
    const char* s = tigetstr(const_cast<char*>(name));
    return s && s != reinterpret_cast<const char*>(-1) ? s : "";
}
} // namespace

int terminfoColors(const char* term) {
    int result = -1;
    withEntry(term, [&] {
        result = tigetnum(const_cast<char*>("colors"));
        if (result < 0) result = 0; // no colours capability: a monochrome terminal
    });
    return result;
}

TTerminfoLineDrawing terminfoLineDrawing(const char* term) {
    TTerminfoLineDrawing drawing;
    withEntry(term, [&] {
        drawing.pairs = stringCapability("acsc");
        drawing.enter = stringCapability("smacs");
        drawing.leave = stringCapability("rmacs");
        drawing.enable = stringCapability("enacs");
    });
    return drawing;
}

bool terminfoRepeats(const char* term) {
    bool repeats = false;
    withEntry(term, [&] { repeats = !stringCapability("rep").empty(); });
    return repeats;
}

bool terminfoBackgroundErase(const char* term) {
    bool erases = false;
    withEntry(term, [&] { erases = tigetflag(const_cast<char*>("bce")) > 0; });
    return erases;
}
