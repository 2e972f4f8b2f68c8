#pragma once
#include "framework/core/types.h"
#include "framework/screen/glyph_encoder.h"
#include "framework/screen/sgr.h"
#include <string>

// What start-up knows of the terminal from its environment.
struct TTerminalEnvironment {
    std::string term;          // TERM
    std::string colorTerm;     // COLORTERM
    std::string noColor;       // NO_COLOR
    std::string adapter;       // HUEDEMO_ADAPTER: color, bw or mono forces the start-up adapter
    std::string colorDepth;    // HUEDEMO_COLORS: 16, 256 or 24bit forces the colours sent
    int terminfoColors;        // colours terminfo gives TERM, or -1 when TERM is not known to it
    bool terminfoRep{};        // terminfo gives TERM rep (REP)
    bool terminfoBce{};        // terminfo gives TERM bce (erases in the background in force)
    std::string tmux;          // TMUX: set inside tmux
    std::string screenSession; // STY: set inside GNU screen
    int rows;                  // the terminal's rows
    std::string codeset;       // the locale's character set (LC_CTYPE), as nl_langinfo names it
    // terminfo's line-drawing set for TERM, or the VT100 one
    TLineDrawingSet lineDrawing;

    // Reads the process environment and terminfo.
    static TTerminalEnvironment current(int rows);
};

struct TTerminalCaps {
    bool colors;            // colour SGR may be sent
    TColorStyle colorStyle; // how colour modes are shown (monochrome without colours)
    ushort startupMode;     // smMono, smBW80 or smCO80, plus smFont8x8 on 43 rows or more
    bool linuxConsole;      // TERM=linux: its own cursor shapes, no bright backgrounds
    bool utf8;              // the locale is UTF-8; otherwise only ASCII is sent
    bool repeats;           // the terminal repeats the last character (REP)
    bool backgroundErase;   // erases show the background in force (bce)
    bool gluedEscape;       // GNU screen: a lone ESC comes glued to the next key
    TLineDrawingSet lineDrawing;
};

TTerminalCaps detectTerminalCaps(const TTerminalEnvironment& env);

// Whether word is a colour depth HUEDEMO_COLORS takes: 16, 256 or 24bit.
bool isColourDepthWord(std::string_view word);

// Whether the user's locale (LC_ALL, LC_CTYPE, LANG) reads UTF-8: what the terminal is taken to
// read, for text written to it outside the screen too.
bool userLocaleIsUtf8();
