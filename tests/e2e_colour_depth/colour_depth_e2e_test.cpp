// The colour depth the program sends, from the bytes recorded as they leave it: inside GNU
// screen COLORTERM is not trusted, inside tmux it is, HUEDEMO_COLORS is the user's word over
// both, and no SGR sequence carries more than ten parameters (mlterm ignores a longer one).
#include "tests/e2e/tmux_session.h"
#include "tests/e2e_app/program_scratch.h"
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace {
namespace fs = std::filesystem;

const std::string aboutTitle = "HUEKIT/TINTREV Changes Demo";

// A file that does not exist yet, or is still empty, gives an empty string and no error, so the
// polling loop in recordedRun can call this before the recording has begun.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every byte the program wrote from its start to its end after Alt+X, run with options.
std::string recordedRun(TmuxOptions options) {
    // Declared before the session, so it is destroyed after it: the folder holding the program and
    // its log outlasts the TmuxSession object.
    ProgramScratch scratch(HUEDEMO_PATH);
    const fs::path log = scratch.folder / "output";
    options.workingDirectory(scratch.folder.string());
    // The first read holds the program back until recordOutput is in place, so its very first
    // bytes are caught; the first Enter below releases it and the second closes the About box. The
    // last read keeps the shell waiting, so the exit code stays on the screen to be captured.
    TmuxSession s("read go; ./huedemo; echo \"exit code $?\"; read wait", options);
    s.recordOutput(log.string());
    s.sendKeys({"Enter"});
    EXPECT_TRUE(s.waitForText(aboutTitle)) << s.capture().dump();
    s.sendKeys({"Enter"});
    EXPECT_TRUE(s.waitFor([](const TmuxScreen& t) { return !t.contains(aboutTitle); }));
    s.sendKeys({"M-x"});
    EXPECT_TRUE(s.waitForText("exit code 0")) << s.capture().dump();
    // The recording lags the screen a little: wait for the shell's line to reach it as well.
    std::string out;
    const auto deadline = TmuxSession::Clock::now() + TmuxSession::defaultTimeout;
    // Rereads the whole log each time. At the deadline it gives up without a failure of its own
    // and returns what has arrived.
    while ((out = readFile(log)).find("exit code 0") == std::string::npos &&
           TmuxSession::Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return out;
}

// The parameters of every SGR sequence (ESC [ ... m) in bytes.
std::vector<std::string> sgrParameters(const std::string& bytes) {
    std::vector<std::string> found;
    // Takes the digits and semicolons after ESC [ and keeps them only if the next byte is m: ESC
    // [0;38;5;248m gives "0;38;5;248", and ESC [m an empty string. ESC [?25l stops at the question
    // mark and is passed over, as is a sequence cut off by the end of the bytes.
    for (size_t at = bytes.find("\x1b["); at != std::string::npos;
         at = bytes.find("\x1b[", at + 2)) {
        const size_t end = bytes.find_first_not_of("0123456789;", at + 2);
        if (end != std::string::npos && bytes[end] == 'm')
            found.push_back(bytes.substr(at + 2, end - at - 2));
    }
    return found;
}

enum class Depth { sixteen, palette256, trueColour };

// One sequence is enough to decide, and the deeper selector is tried first, so output that mixes
// 38;2 and 38;5 counts as true colour. With neither among the foreground selectors the answer is
// sixteen, which is also the answer for an empty list.
Depth depthOf(const std::vector<std::string>& sgrs) {
    auto any = [&](const char* selector) {
        return std::any_of(sgrs.begin(), sgrs.end(), [&](const std::string& p) {
            return p.find(selector) != std::string::npos;
        });
    };
    if (any("38;2;")) return Depth::trueColour;
    if (any("38;5;")) return Depth::palette256;
    return Depth::sixteen;
}

struct DepthCase {
    const char* what;
    std::string term;
    std::vector<std::pair<std::string, std::string>> env;
    Depth depth;
};

TEST(ColourDepth, ByTerminalMultiplexerAndHuedemoColorsAndNoSgrOverTenParameters) {
    // Only the variable is set, in the form GNU screen gives it; no GNU screen runs in this test.
    const std::string screenSession = "4321.pts-0.e2e";
    const DepthCase cases[] = {
        {"COLORTERM=truecolor", "xterm-256color", {{"COLORTERM", "truecolor"}}, Depth::trueColour},
        {"no COLORTERM", "xterm-256color", {}, Depth::sixteen},
        {"GNU screen (STY, TERM screen) passes COLORTERM on",
         "screen.xterm-256color",
         {{"COLORTERM", "truecolor"}, {"STY", screenSession}},
         Depth::sixteen},
        {"tmux's TERM and COLORTERM",
         "screen-256color",
         {{"COLORTERM", "truecolor"}},
         Depth::trueColour},
        {"HUEDEMO_COLORS=24bit inside GNU screen",
         "screen",
         {{"HUEDEMO_COLORS", "24bit"}, {"STY", screenSession}},
         Depth::trueColour},
        {"HUEDEMO_COLORS=256 over COLORTERM",
         "xterm-256color",
         {{"HUEDEMO_COLORS", "256"}, {"COLORTERM", "truecolor"}},
         Depth::palette256},
        {"HUEDEMO_COLORS=16 over COLORTERM",
         "xterm-256color",
         {{"HUEDEMO_COLORS", "16"}, {"COLORTERM", "truecolor"}},
         Depth::sixteen},
    };
    for (const DepthCase& c : cases) {
        TmuxOptions options = TmuxOptions().term(c.term);
        for (const auto& [name, value] : c.env)
            options.env(name, value);
        const std::vector<std::string> sgrs = sgrParameters(recordedRun(options));
        // Without this an empty or broken recording would pass the sixteen-colour cases, since
        // depthOf finds no selector in it.
        ASSERT_GT(sgrs.size(), 10u) << c.what;
        EXPECT_EQ(depthOf(sgrs), c.depth) << c.what;
        // Parameters are the semicolons plus one. A true-colour foreground and background
        // together, 38;2;r;g;b;48;2;r;g;b, have nine semicolons and so just reach ten; one more
        // attribute in the same sequence would fail.
        for (const std::string& p : sgrs)
            ASSERT_LE(std::count(p.begin(), p.end(), ';') + 1, 10) << c.what << ": " << p;
    }
}

// The VGA's colours and Tango's (VTE's classic palette) for the PC colours 0-15, Brown as
// Tango's yellow and Blue as its ANSI 4.
constexpr int vga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                         0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                         0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
constexpr int tango[16] = {0x000000, 0x3465A4, 0x4E9A06, 0x06989A, 0xCC0000, 0x75507B,
                           0xC4A000, 0xD3D7CF, 0x555753, 0x729FCF, 0x8AE234, 0x34E2E2,
                           0xEF2929, 0xAD7FA8, 0xFCE94F, 0xEEEEEC};

// The colour a cell shown in the VGA's colour would show in palette instead.
TmuxColor inPalette(const TmuxColor& colour, const int (&palette)[16]) {
    // The sixteen VGA values all differ, so at most one index matches: 0xAAAAAA is entry 7 and
    // becomes Tango's 0xD3D7CF. A colour outside the table comes back unchanged.
    for (int pc = 0; pc < 16; ++pc)
        if (colour == TmuxColor::fromRgb(vga[pc])) return TmuxColor::fromRgb(palette[pc]);
    return colour;
}

// The first cell whose colours are not those of meant in the palette, or empty.
std::string firstDifference(const TmuxScreen& meant, const TmuxScreen& got,
                            const int (&palette)[16]) {
    for (int y = 0; y < meant.height(); ++y)
        for (int x = 0; x < meant.width(); ++x) {
            const TmuxCell &m = meant.cell(x, y), &g = got.cell(x, y);
            // A cell marked unreported in either screen has no colours to compare. Texts are not
            // compared at all.
            if (m.unreported || g.unreported) continue;
            if (g.fg != inPalette(m.fg, palette) || g.bg != inPalette(m.bg, palette))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + toString(g.fg) +
                       " on " + toString(g.bg) + ", meant " + toString(inPalette(m.fg, palette)) +
                       " on " + toString(inPalette(m.bg, palette));
        }
    return "";
}

// The start-up screen of huedemo, run with options, once it is drawn whole.
TmuxScreen aboutScreen(TmuxOptions options, const ProgramScratch& scratch,
                       const std::function<bool(const TmuxScreen&)>& drawn) {
    // options is a copy, so the caller's stays as it was. The folder is the caller's, so palette
    // files written there beforehand lie beside the program, and several runs can share it.
    options.workingDirectory(scratch.folder.string());
    TmuxSession s("./huedemo", options);
    EXPECT_TRUE(s.waitForText(aboutTitle)) << s.capture().dump();
    TmuxScreen screen;
    // Keeps each screen as it is tested, so the one returned is the very one that drawn accepted,
    // or the last one seen if the time ran out.
    EXPECT_TRUE(s.waitFor([&](const TmuxScreen& c) {
        screen = c;
        return drawn(c);
    })) << screen.dump();
    s.sendKeys({"Enter", "M-x"});
    return screen;
}

bool statusLineDrawn(const TmuxScreen& c) {
    return c.contains("Alt+X Exit") && c.contains(aboutTitle);
}

TEST(HuedemoRgb, OnA24BitTerminalEveryCellShowsThePalettesColourOfItsPcColour) {
    ProgramScratch scratch(HUEDEMO_PATH);
    std::string file;
    for (int pc = 0; pc < 16; ++pc) {
        // "#D3D7CF", the newline and the terminating zero take 9 of the 16 bytes.
        char line[16];
        std::snprintf(line, sizeof line, "#%06X\n", tango[pc]);
        file += line;
    }
    std::ofstream(scratch.folder / "tango.pal") << file;
    const TmuxOptions trueColour = TmuxOptions().env("COLORTERM", "truecolor");
    const TmuxScreen meant = aboutScreen(trueColour, scratch, statusLineDrawn);
    // The comparison rests on this: inPalette translates only VGA colours, so a reference run in
    // other colours would be compared untranslated.
    ASSERT_EQ(meant.cell(0, 0).bg, TmuxColor::fromRgb(0xAAAAAA)) << "the menu bar, in the VGA's";
    // The built-in name and the file written above hold the same sixteen colours, so both must
    // give the same screen.
    for (const char* rgb : {"tango", "tango.pal"}) {
        TmuxOptions options = trueColour;
        options.env("HUEDEMO_RGB", rgb);
        std::string difference = "not drawn";
        aboutScreen(options, scratch, [&](const TmuxScreen& c) {
            // Worked out afresh for each screen, so a half-drawn one is merely tried again; on a
            // timeout the last difference seen is what the check below reports.
            difference = statusLineDrawn(c) ? firstDifference(meant, c, tango) : "not drawn";
            return difference.empty();
        });
        EXPECT_EQ(difference, "") << rgb;
    }
}

TEST(HuedemoRgb, SixteenColoursChangeNothingAnd256TakeTheNearest) {
    ProgramScratch scratch(HUEDEMO_PATH);
    const struct {
        const char* what;
        TmuxOptions options;
        // On the 256-colour grey ramp entry n has the level 8 + 10 * (n - 232). Entry 248 is 168,
        // two from the VGA's 170, where the colour cube's closest level is 175. Entry 252 is 208,
        // which is 3, 7 and 1 away from Tango's 211, 215 and 207.
        TmuxColor menuBar;
    } cases[] = {
        {"sixteen colours: the terminal's own palette", TmuxOptions().env("HUEDEMO_RGB", "tango"),
         TmuxColor::indexed(7)},
        {"256: the VGA's #AAAAAA as the grey ramp's 248",
         TmuxOptions().env("HUEDEMO_COLORS", "256"), TmuxColor::indexed(248)},
        {"256: Tango's #D3D7CF as the grey ramp's 252",
         TmuxOptions().env("HUEDEMO_COLORS", "256").env("HUEDEMO_RGB", "tango"),
         TmuxColor::indexed(252)},
    };
    for (const auto& c : cases) {
        const TmuxScreen screen = aboutScreen(c.options, scratch, [&](const TmuxScreen& s) {
            return statusLineDrawn(s) && s.cell(0, 0).bg == c.menuBar;
        });
        // The wait has already asked for this colour; checking again names the case and shows the
        // colour found when it never came.
        EXPECT_EQ(screen.cell(0, 0).bg, c.menuBar) << c.what;
    }
}

TEST(HuedemoRgb, ABadNameOrFileEndsWithItsReasonAndCodeThreeBeforeTheScreen) {
    ProgramScratch scratch(HUEDEMO_PATH);
    std::ofstream(scratch.folder / "short.pal") << "#000000\n#0000EE\n";
    const struct {
        const char* rgb;
        const char* message;
    } cases[] = {
        {"nonesuch", "Bad parameter: HUEDEMO_RGB=nonesuch: no such terminal palette (vga, xterm,"},
        {"short.pal", "Bad parameter: HUEDEMO_RGB=short.pal: line 3: 16 colours expected, 2 given"},
    };
    for (const auto& c : cases) {
        // The program ends by itself here, so no keys are sent: the shell prints its exit code,
        // and read keeps the pane open for the checks.
        TmuxSession s("./huedemo; echo status=$?; read x",
                      TmuxOptions()
                          .env("HUEDEMO_RGB", c.rgb)
                          .env("COLORTERM", "truecolor")
                          .workingDirectory(scratch.folder.string()));
        ASSERT_TRUE(s.waitForText("status=3")) << s.capture().dump();
        EXPECT_TRUE(s.capture().contains(c.message)) << s.capture().dump();
        // tmux gives 1 for alternate_on while a pane is on the alternate screen; 0 means the
        // message stands on the normal one.
        EXPECT_EQ(s.paneFormat("#{alternate_on}"), "0") << "the screen never came up";
    }
}

} // namespace
