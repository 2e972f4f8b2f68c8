/*
 * Checks how the startup mode, the colour style and other abilities are worked out from a
 * description of the terminal. Most tests fill a TTerminalEnvironment by hand and pass it to
 * detectTerminalCaps(), so each table row is one terminal with the answer expected for it. The
 * tests of the terminfo functions ask by terminal name instead and rely on the entries installed
 * on the machine. Their answers are the kind of values that the tables put into the environment by
 * hand.
 */
#include "framework/screen/screen.h"
#include "framework/terminal/terminal_caps.h"
#include "framework/terminal/terminfo.h"
#include <gtest/gtest.h>

namespace {
// The default of 25 rows stays below the 43 at which the 8x8 font is chosen. A colour count of -1
// means that terminfo does not know the terminal, and 0 that it knows it to have no colours.
TTerminalEnvironment env(const char* term, int colors, int rows = 25) {
    TTerminalEnvironment e;
    e.term = term;
    e.terminfoColors = colors;
    e.rows = rows;
    return e;
}

TEST(TerminalCaps, StartupModeFromTheTerminal) {
    struct Case {
        const char* what;
        TTerminalEnvironment env;
        ushort mode;
        TColorStyle style;
    };
    // Takes the environment by value, changes that copy and returns it, so that a table row can
    // set further fields in place.
    auto with = [](TTerminalEnvironment e, auto change) {
        change(e);
        return e;
    };
    // Rows that differ in one input show which one decides. With a count of -1, "dumb" is
    // monochrome but another unknown name gets colours. An empty NO_COLOR counts as not set. 50
    // rows do not bring the small font to a monochrome mode, and a forced mono adapter changes the
    // mode but leaves the colour style.
    const Case cases[] = {
        {"colour terminal", env("xterm-256color", 256), smCO80, TColorStyle::ansi16},
        {"43 rows or more: 8x8 font", env("xterm", 8, 43), smCO80 | smFont8x8, TColorStyle::ansi16},
        {"42 rows", env("xterm", 8, 42), smCO80, TColorStyle::ansi16},
        {"no colours in terminfo", env("vt100", 0, 50), smMono, TColorStyle::monochrome},
        {"dumb", env("dumb", -1), smMono, TColorStyle::monochrome},
        {"unknown to terminfo", env("someterm", -1), smCO80, TColorStyle::ansi16},
        {"NO_COLOR", with(env("xterm", 8), [](auto& e) { e.noColor = "1"; }), smMono,
         TColorStyle::monochrome},
        {"empty NO_COLOR", with(env("xterm", 8), [](auto& e) { e.noColor = ""; }), smCO80,
         TColorStyle::ansi16},
        {"truecolor", with(env("xterm", 256), [](auto& e) { e.colorTerm = "truecolor"; }), smCO80,
         TColorStyle::trueColor},
        {"24bit", with(env("xterm", 256), [](auto& e) { e.colorTerm = "24bit"; }), smCO80,
         TColorStyle::trueColor},
        {"Linux console", env("linux", 8), smCO80, TColorStyle::linuxConsole},
        {"adapter forced to bw", with(env("xterm", 8), [](auto& e) { e.adapter = "bw"; }), smBW80,
         TColorStyle::ansi16},
        {"adapter forced to mono", with(env("xterm", 8, 50), [](auto& e) { e.adapter = "mono"; }),
         smMono, TColorStyle::ansi16},
        {"adapter forced to color over NO_COLOR",
         with(env("vt100", 0),
              [](auto& e) {
                  // The forced adapter wins twice here: over NO_COLOR and over a terminal without
                  // colours.
                  e.adapter = "color";
                  e.noColor = "1";
              }),
         smCO80, TColorStyle::ansi16},
        {"inside GNU screen COLORTERM is not trusted",
         with(env("screen.xterm-256color", 256),
              [](auto& e) {
                  e.colorTerm = "truecolor";
                  // STY together with a TERM that begins with "screen" means GNU screen, and
                  // COLORTERM is then passed over.
                  e.screenSession = "1234.pts-0.host";
              }),
         smCO80, TColorStyle::ansi16},
        {"inside tmux it is",
         with(env("screen-256color", 256),
              [](auto& e) {
                  e.colorTerm = "truecolor";
                  // TERM begins with "screen" here too, but STY is empty, so COLORTERM counts.
                  e.tmux = "/tmp/tmux-0/default,1,0";
              }),
         smCO80, TColorStyle::trueColor},
        {"STY from outside tmux, whose TERM is its own",
         with(env("tmux-256color", 256),
              [](auto& e) {
                  e.colorTerm = "truecolor";
                  // STY is set, but TERM does not begin with "screen": the variable was only
                  // inherited, and COLORTERM counts.
                  e.screenSession = "1234.pts-0.host";
                  e.tmux = "/tmp/tmux-0/default,1,0";
              }),
         smCO80, TColorStyle::trueColor},
        {"HUEDEMO_COLORS=24bit inside GNU screen",
         with(env("screen", 8),
              [](auto& e) {
                  // An explicit depth holds even where COLORTERM would be ignored, and goes beyond
                  // the 8 colours from terminfo.
                  e.colorDepth = "24bit";
                  e.screenSession = "1234.pts-0.host";
              }),
         smCO80, TColorStyle::trueColor},
        {"HUEDEMO_COLORS=256 over COLORTERM",
         with(env("xterm", 8),
              [](auto& e) {
                  // The explicit depth also lowers: 256 is used although COLORTERM promises more.
                  e.colorDepth = "256";
                  e.colorTerm = "truecolor";
              }),
         smCO80, TColorStyle::color256},
        {"HUEDEMO_COLORS=16 over COLORTERM",
         with(env("xterm", 8),
              [](auto& e) {
                  e.colorDepth = "16";
                  e.colorTerm = "truecolor";
              }),
         smCO80, TColorStyle::ansi16},
        {"HUEDEMO_COLORS=16 on the Linux console",
         with(env("linux", 8), [](auto& e) { e.colorDepth = "16"; }), smCO80,
         TColorStyle::linuxConsole},
        {"HUEDEMO_COLORS gives no colours to NO_COLOR",
         with(env("xterm", 8),
              [](auto& e) {
                  e.colorDepth = "24bit";
                  // The explicit depth picks among colour styles only; it does not bring colours
                  // back once NO_COLOR has removed them.
                  e.noColor = "1";
              }),
         smMono, TColorStyle::monochrome},
        {"unknown adapter value ignored", with(env("xterm", 8), [](auto& e) { e.adapter = "ega"; }),
         smCO80, TColorStyle::ansi16},
    };
    for (const Case& c : cases) {
        TTerminalCaps caps = detectTerminalCaps(c.env);
        // The case's name goes into the message, since all rows share this line.
        EXPECT_EQ(caps.startupMode, c.mode) << c.what;
        EXPECT_EQ(caps.colorStyle, c.style) << c.what;
    }
}

TEST(TerminalCaps, OnlyAUtf8LocaleGetsUtf8) {
    struct Case {
        const char* codeset;
        bool utf8;
    };
    // Case and the hyphen do not matter in the name of UTF-8. Any other codeset listed, and an
    // empty one, gives false.
    const Case cases[] = {
        {"UTF-8", true},       {"utf8", true},         {"utf-8", true},   {"ANSI_X3.4-1968", false},
        {"ISO-8859-1", false}, {"ISO-8859-15", false}, {"KOI8-R", false}, {"", false}};
    for (const Case& c : cases) {
        TTerminalEnvironment e = env("xterm", 8);
        e.codeset = c.codeset;
        EXPECT_EQ(detectTerminalCaps(e).utf8, c.utf8) << c.codeset;
    }
}

TEST(TerminalCaps, TerminfoNamesTheLineDrawingSet) {
    TTerminfoLineDrawing xterm = terminfoLineDrawing("xterm");
    EXPECT_EQ(xterm.enter, "\x1b(0");
    EXPECT_EQ(xterm.leave, "\x1b(B");
    // The pairs map a line-drawing character to the byte the terminal wants for it; "qq" says that
    // the horizontal line, q, is sent as q itself.
    EXPECT_NE(xterm.pairs.find("qq"), std::string::npos);
    // screen shifts with SO/SI, after enacs has put the set into G1.
    TTerminfoLineDrawing screen = terminfoLineDrawing("screen");
    EXPECT_EQ(screen.enter, "\x0e");
    // Puts ASCII into G0 and the line-drawing set into G1. Without it, the shift in enter would
    // switch to a set that was never loaded.
    EXPECT_EQ(screen.enable, "\x1b(B\x1b)0");
    // An unknown terminal gives an empty string, not an error.
    EXPECT_EQ(terminfoLineDrawing("no-such-terminal-type").enter, "");
}

TEST(TerminalCaps, TerminfoKnowsColourAndMonochromeTerminals) {
    // A lower bound, because only having at least 256 colours matters here.
    EXPECT_GE(terminfoColors("xterm-256color"), 256);
    // 0 and -1 must stay apart: the startup mode is monochrome for the first, while an unknown
    // terminal may still get colours.
    EXPECT_EQ(terminfoColors("vt100"), 0);
    EXPECT_EQ(terminfoColors("no-such-terminal-type"), -1);
}

TEST(TerminalCaps, TerminfoTellsWhichTerminalsRepeatTheLastCharacter) {
    EXPECT_TRUE(terminfoRepeats("xterm-256color"));
    EXPECT_FALSE(terminfoRepeats("screen"));
    EXPECT_FALSE(terminfoRepeats("vt100"));
    EXPECT_FALSE(terminfoRepeats("no-such-terminal-type"));
}
} // namespace

// Erases show colour only where the terminal erases in the background in force: terminfo's
// bce, or tmux, whose entries leave it out; GNU screen (STY) passes TMUX on from a tmux around
// it, and erases in its default background.
TEST(TerminalCaps, BackgroundEraseWhereTerminfoOrTmuxSaysSo) {
    EXPECT_TRUE(terminfoBackgroundErase("xterm-256color"));
    EXPECT_TRUE(terminfoBackgroundErase("linux"));
    EXPECT_FALSE(terminfoBackgroundErase("screen"));
    // terminfo alone says no for tmux; the table below shows the TMUX variable turning that into a
    // yes.
    EXPECT_FALSE(terminfoBackgroundErase("tmux-256color"));
    EXPECT_FALSE(terminfoBackgroundErase("no-such-terminal-type"));
    const struct {
        const char* what;
        const char* term;
        // What terminfo would report, given by hand so that the table does not depend on the
        // installed entries.
        bool bce;
        const char* tmux;
        const char* sty;
        bool erases;
    } cases[] = {
        {"xterm", "xterm-256color", true, "", "", true},
        {"tmux", "screen", false, "/tmp/tmux-0/default,1,0", "", true},
        {"tmux-256color", "tmux-256color", false, "/tmp/tmux-0/default,1,0", "", true},
        {"GNU screen", "screen", false, "", "1.pts-0.host", false},
        {"GNU screen inside tmux", "screen", false, "/tmp/tmux-0/default,1,0", "1.pts-0.host",
         false},
        {"screen's bce entry", "screen-bce", true, "", "1.pts-0.host", true},
        {"unknown terminal", "someterm", false, "", "", false},
    };
    // A bce of true is enough by itself, even with STY set. Without it TMUX must be set, and STY
    // with screen's TERM cancels that, as in the row for GNU screen inside tmux.
    for (const auto& c : cases) {
        TTerminalEnvironment e = env(c.term, 8);
        e.terminfoBce = c.bce;
        e.tmux = c.tmux;
        e.screenSession = c.sty;
        EXPECT_EQ(detectTerminalCaps(e).backgroundErase, c.erases) << c.what;
    }
}

// GNU screen glues a lone ESC to the next key: known by STY with screen's TERM.
TEST(TerminalCaps, GluedEscapeInsideGnuScreen) {
    // Both signs are needed: the last two rows each lack one of them and expect false.
    const struct {
        const char* term;
        const char* sty;
        bool glued;
    } cases[] = {
        {"screen", "1.pts-0.host", true},
        {"screen.xterm-256color", "1.pts-0.host", true},
        {"screen", "", false},
        {"xterm-256color", "1.pts-0.host", false},
    };
    for (const auto& c : cases) {
        TTerminalEnvironment e = env(c.term, 8);
        e.screenSession = c.sty;
        // STY is part of the message because "screen" stands in the table twice with different
        // answers.
        EXPECT_EQ(detectTerminalCaps(e).gluedEscape, c.glued) << c.term << " STY=" << c.sty;
    }
}
