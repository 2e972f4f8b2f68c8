// huedemo in rxvt-unicode, st and mlterm as they come, each on an X server of its own, typed
// at and clicked through the X server: it starts, F-keys with Alt, Ctrl and Shift reach it
// (where the terminal passes them on), a click opens a menu, Alt+X ends it with code 0, and
// where the terminal has 24-bit colour its pixels show the VGA's colours exactly.
#include "tests/e2e/x_terminal.h"
#include "tests/e2e_app/program_scratch.h"
#include "tests/support/file_bytes.h"
#include <gtest/gtest.h>

namespace {

struct KeyEffect {
    std::string key;  // xdotool's name
    std::string text; // what the program then draws
};

struct TerminalCase {
    XTerminal terminal;
    bool trueColour;                // it takes 24-bit colours (COLORTERM=truecolor)
    XPixel lightGray;               // and shows the VGA's light grey #AAAAAA as this
    std::vector<KeyEffect> effects; // keys it passes on, in order
};

// Keys each terminal passes on. mlterm keeps Ctrl+F1-F4 and Shift+F1-F6 for itself (Ctrl+F2
// opens a new pty over the program); Esc closes what a key opened.
const TerminalCase cases[] = {
    {XTerminal::urxvt,
     false,
     0,
     {{"F2", "Blue Window"},
      {"alt+F2", "Gray Window"},
      {"ctrl+F2", "Cyan Window"},
      {"alt+F4", "Show Object Colors"},
      {"Escape", ""},
      {"shift+F6", ""},
      {"alt+F3", ""}}},
    {XTerminal::st,
     true,
     0xAAAAAA,
     {{"F2", "Blue Window"},
      {"alt+F2", "Gray Window"},
      {"ctrl+F2", "Cyan Window"},
      {"alt+F4", "Show Object Colors"},
      {"Escape", ""},
      {"shift+F6", ""},
      {"alt+F3", ""}}},
    // mlterm (3.9, as Debian builds it) takes 24-bit colours but shows the nearest of its 256:
    // #AAAAAA as the grey ramp's #A8A8A8.
    {XTerminal::mlterm,
     true,
     0xA8A8A8,
     {{"F2", "Blue Window"},
      {"alt+F2", "Gray Window"},
      {"alt+F4", "Show Object Colors"},
      {"Escape", ""},
      {"shift+F7", ""},
      {"ctrl+F5", ""},
      {"Escape", ""},
      {"alt+F3", ""}}},
};

class Terminals : public testing::TestWithParam<TerminalCase> {};

TEST_P(Terminals, StartsTakesFKeysAndAClickAndEndsWithAltX) {
    const TerminalCase& c = GetParam();
    ProgramScratch scratch(HUEDEMO_PATH);
    scratch.script("run.sh", "./huedemo\necho $? > code\nexec sleep 600\n");
    XTerminalOnXvfb terminal(c.terminal, scratch.folder, "run.sh",
                             {{"COLORTERM", c.trueColour ? "truecolor" : ""}});
    auto shown = [&](const std::string& text, size_t from) {
        return waitUntil([&] { return terminal.log().find(text, from) != std::string::npos; });
    };
    ASSERT_TRUE(shown("HUEKIT/TINTREV", 0)) << terminal.log();
    ASSERT_TRUE(terminal.type({"Return"}));
    for (const KeyEffect& effect : c.effects) {
        const size_t before = terminal.log().size();
        ASSERT_TRUE(terminal.type({effect.key}));
        if (!effect.text.empty()) {
            EXPECT_TRUE(shown(effect.text, before)) << effect.key << " did not reach the program";
        }
    }
    // A click on the Options menu's title opens it.
    const size_t before = terminal.log().size();
    ASSERT_TRUE(terminal.click(22, 0));
    EXPECT_TRUE(shown("palette strings text file", before)) << "the click did not open Options";
    ASSERT_TRUE(terminal.type({"Escape"}));
    if (c.trueColour) {
        // The menu bar and the status line in the VGA's light grey: mlterm showed them white
        // while the first SGR had eleven parameters.
        EXPECT_TRUE(waitUntil([&] { return terminal.pixelsOf(c.lightGray) > 2000; }))
            << terminal.pixelsOf(c.lightGray) << " pixels of the light grey";
        EXPECT_LT(terminal.pixelsOf(0xFFFFFF), terminal.pixelsOf(c.lightGray)) << "white menus";
    }
    ASSERT_TRUE(terminal.type({"alt+x"}));
    EXPECT_TRUE(waitUntil([&] { return readFile(scratch.folder / "code") == "0\n"; }))
        << "Alt+X did not end the program with code 0: '" << readFile(scratch.folder / "code")
        << "'";
}

INSTANTIATE_TEST_SUITE_P(XTerminals, Terminals, testing::ValuesIn(cases),
                         [](const auto& info) { return xTerminalName(info.param.terminal); });

} // namespace
