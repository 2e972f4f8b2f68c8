#include "framework/terminal/terminfo.h"
#include <fcntl.h>
#include <unistd.h>
// term.h defines many short macros; it stays in this file.
#include <curses.h>
#include <term.h>

int terminfoColors(const char* term) {
    if (!term || !*term) return -1;
    // A descriptor that is no terminal keeps setupterm from touching the real one.
    int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    int err = 0;
    TERMINAL* saved = cur_term;
    int result = -1;
    if (setupterm(const_cast<char*>(term), devNull, &err) == OK) {
        result = tigetnum(const_cast<char*>("colors"));
        if (result < 0) result = 0; // no colours capability: a monochrome terminal
        del_curterm(cur_term);
    }
    set_curterm(saved);
    if (devNull >= 0) close(devNull);
    return result;
}
