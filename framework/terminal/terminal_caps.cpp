#include "framework/terminal/terminal_caps.h"
#include "framework/screen/screen.h"
#include "framework/terminal/terminfo.h"
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>

namespace {
std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

bool startsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// The character set a locale's name asks for: "en_US.UTF-8@euro" gives "UTF-8".
std::string codesetOfName(std::string_view name) {
    size_t dot = name.find('.');
    if (dot == std::string_view::npos) return "";
    std::string_view rest = name.substr(dot + 1);
    return std::string(rest.substr(0, rest.find('@')));
}

// The character set the user's locale gives LC_CTYPE. The program's own locale is put back
// afterwards: nothing else in it may depend on the user's. A locale the system lacks (LANG
// names one that was never generated, as on many a minimal system) is taken at its word: the
// terminal was set up for what the name says.
std::string localeCodeset() {
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    std::string saved = current ? current : "C";
    std::string codeset;
    if (std::setlocale(LC_CTYPE, "")) {
        codeset = nl_langinfo(CODESET);
    } else {
        for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
            if (std::string name = envOr(variable); !name.empty()) {
                codeset = codesetOfName(name);
                break;
            }
    }
    std::setlocale(LC_CTYPE, saved.c_str());
    return codeset;
}

// GNU screen passes COLORTERM on from the terminal around it but drops 24-bit colours itself
// (unless `truecolor on`), leaving grey on black: inside it only HUEDEMO_COLORS gives more than
// sixteen. tmux maps 24-bit colours to what its own terminal shows, so there COLORTERM holds.
bool trustsColorTerm(const TTerminalEnvironment& env) {
    return env.screenSession.empty() || !startsWith(env.term, "screen");
}

bool isUtf8(std::string_view codeset) {
    std::string folded;
    for (char c : codeset)
        if (c != '-' && c != '_') folded += char(std::tolower(uchar(c)));
    return folded == "utf8";
}
} // namespace

TTerminalEnvironment TTerminalEnvironment::current(int rows) {
    TTerminalEnvironment env;
    env.term = envOr("TERM");
    env.colorTerm = envOr("COLORTERM");
    env.noColor = envOr("NO_COLOR");
    env.adapter = envOr("HUEDEMO_ADAPTER");
    env.colorDepth = envOr("HUEDEMO_COLORS");
    env.terminfoColors = ::terminfoColors(env.term.c_str());
    env.terminfoRep = ::terminfoRepeats(env.term.c_str());
    env.terminfoBce = ::terminfoBackgroundErase(env.term.c_str());
    env.tmux = envOr("TMUX");
    env.screenSession = envOr("STY");
    env.rows = rows;
    env.codeset = localeCodeset();
    TTerminfoLineDrawing drawing = terminfoLineDrawing(env.term.c_str());
    env.lineDrawing =
        TLineDrawingSet::fromTerminfo(drawing.pairs, drawing.enter, drawing.leave, drawing.enable);
    return env;
}

TTerminalCaps detectTerminalCaps(const TTerminalEnvironment& env) {
    TTerminalCaps caps{};
    caps.linuxConsole = env.term == "linux" || startsWith(env.term, "linux-");
    caps.utf8 = isUtf8(env.codeset);
    caps.lineDrawing = env.lineDrawing;
    caps.repeats = env.terminfoRep;
    // tmux erases in the background in force although its entries (screen, tmux-256color) do
    // not say so. GNU screen does not, and its TERM is screen too: with STY set, screen may be
    // the nearer of the two (each passes the other's variable on), so only terminfo counts.
    caps.backgroundErase = env.terminfoBce || (!env.tmux.empty() && env.screenSession.empty());
    // GNU screen, with mouse reporting on (as the program has it), holds a lone ESC until the
    // next key comes; its TERM is screen or screen.* (tmux's too, where STY came from outside).
    caps.gluedEscape = !env.screenSession.empty() && startsWith(env.term, "screen");
    // A TERM that terminfo does not know is taken for a colour terminal, unless it is empty
    // or dumb: nearly every terminal emulator in use has colours.
    bool terminfoColours = env.terminfoColors < 0 ? !(env.term.empty() || env.term == "dumb")
                                                  : env.terminfoColors >= 8;
    caps.colors = terminfoColours && env.noColor.empty();
    ushort adapter = caps.colors ? smCO80 : smMono;
    // The forced adapter is the user's word, over terminfo and NO_COLOR.
    if (env.adapter == "color" || env.adapter == "bw") {
        caps.colors = true;
        adapter = env.adapter == "color" ? smCO80 : smBW80;
    } else if (env.adapter == "mono") {
        adapter = smMono;
    }
    if (!caps.colors)
        caps.colorStyle = TColorStyle::monochrome;
    else if (env.colorDepth == "24bit" ||
             (env.colorDepth.empty() && trustsColorTerm(env) &&
              (env.colorTerm == "truecolor" || env.colorTerm == "24bit")))
        caps.colorStyle = TColorStyle::trueColor;
    else if (env.colorDepth == "256")
        caps.colorStyle = TColorStyle::color256;
    else if (caps.linuxConsole)
        caps.colorStyle = TColorStyle::linuxConsole;
    else
        caps.colorStyle = TColorStyle::ansi16;
    caps.startupMode = adapter;
    if (adapter != smMono && env.rows >= 43) caps.startupMode |= smFont8x8;
    return caps;
}

bool isColourDepthWord(std::string_view word) {
    return word == "16" || word == "256" || word == "24bit";
}

bool userLocaleIsUtf8() {
    return isUtf8(localeCodeset());
}
