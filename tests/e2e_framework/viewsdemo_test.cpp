// The framework's views end to end: the stand-in program viewsdemo in tmux, in colour and in
// monochrome, driven by keyboard and mouse: menu bar, status line, desktop, windows that move,
// resize, zoom, tile, cascade and close, a dialog with controls, message boxes, a terminal
// that changes size, Ctrl+Z and fg, and an idle program.
#include "tests/e2e/tmux_session.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// The path is also read by a shell: typed at a prompt in the Ctrl+Z test and joined into a command
// line in the recording test. It must stay a single word there.
const std::string demo = VIEWSDEMO_PATH;
// The leading space is the line's column 0: tests look for this text at the very start of the last
// row and count columns from it, A of Alt at 1 and E of Exit at 7. It is plain ASCII, so size() is
// also its width in cells.
const std::string statusText = " Alt+X Exit  F3 New  F4 Dialog  Alt+F3 Close";

// `monochrome` picks which expectations a test applies and has to agree with what `options` makes
// the program do; nothing derives one from the other.
struct Presentation {
    const char* name;
    TmuxOptions options;
    bool monochrome;
};
void PrintTo(const Presentation& p, std::ostream* os) {
    *os << p.name;
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
// The two monochrome entries get there by different ways, an environment variable and a terminal
// type, and must look the same.
const Presentation presentations[] = {
    {"Colour", TmuxOptions(), false},
    {"MonochromeAdapter", TmuxOptions().env("HUEDEMO_ADAPTER", "mono"), true},
    {"MonochromeTerminal", TmuxOptions().term("xterm-mono"), true},
};

// A frame's outer cells on the screen, edges included.
struct Box {
    // Both ends are inclusive: (2,2)-(41,13) is 40 columns by 12 rows.
    int left, top, right, bottom;
    friend bool operator==(const Box&, const Box&) = default;
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}
std::ostream& operator<<(std::ostream& os, const std::optional<Box>& b) {
    return b ? os << *b : os << "no frame";
}

// On the 80 by 25 screen the menu bar takes row 0 and the status line row 24, which leaves rows 1
// to 23.
constexpr Box zoomedOnDesktop{0, 1, 79, 23};

// The frame whose top-left corner is at (x, y), drawn with the given corner characters.
std::optional<Box> frameFrom(const TmuxScreen& s, int x, int y, const char* topRight,
                             const char* bottomLeft) {
    // The scan goes right along the top edge, then down the left edge, each to the first matching
    // corner. Only these three corners have to be visible, so a window partly covered at its lower
    // right is still measured. The lower right corner itself is not looked at.
    int right = x + 1;
    while (right < s.width() && s.cell(right, y).text != topRight)
        ++right;
    int bottom = y + 1;
    while (bottom < s.height() && s.cell(x, bottom).text != bottomLeft)
        ++bottom;
    // A scan that ran off the screen met no corner, as happens in the middle of a redraw. Callers
    // that poll just try again on the next screen.
    if (right >= s.width() || bottom >= s.height()) return std::nullopt;
    return Box{x, y, right, bottom};
}

// The frame of the active window or dialog: the first one from the top drawn with double lines
// (a window under a modal dialog keeps them; the tests keep such a window out of the way).
std::optional<Box> activeFrame(const TmuxScreen& s) {
    // A window being moved or sized is drawn in single lines, so it is not found here;
    // frameTitled() finds it in that state.
    auto corner = s.find("╔");
    if (!corner) return std::nullopt;
    return frameFrom(s, corner->first, corner->second, "╗", "╚");
}

// The frame of the window titled `title`, active or passive.
std::optional<Box> frameTitled(const TmuxScreen& s, const std::string& title) {
    // The spaces around the title keep "Window 1" from matching "Window 10".
    auto at = s.find(" " + title + " ");
    if (!at) return std::nullopt;
    // The title stands in the top edge, so the first corner to its left on the same row is the
    // window's own. Its style, double or single, also tells which characters the other two corners
    // have.
    for (int x = at->first; x >= 0; --x) {
        const std::string& c = s.cell(x, at->second).text;
        if (c == "╔") return frameFrom(s, x, at->second, "╗", "╚");
        if (c == "┌") return frameFrom(s, x, at->second, "┐", "└");
    }
    return std::nullopt;
}

// The program's process: the pane's first process or the first of its descendants that runs
// the demo (the shells in between may or may not have exec'd it).
int programPid(int pid) {
    // A process that has ended meanwhile leaves the name empty and the child list empty too, so
    // the search goes on elsewhere instead of failing.
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    if (name == "viewsdemo") return pid;
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                           "/children");
    // Depth first: a child's whole subtree is searched before its next sibling, and the first hit
    // wins.
    for (int child; children >> child;)
        if (int found = programPid(child); found > 0) return found;
    return -1;
}

// Each test starts a program of its own and runs once per presentation. The program draws in its
// own time, so a step sends input and then waits through one of the expect helpers; a bare
// capture() is right only once such a wait has shown that the drawing is there.
class ViewsDemo : public testing::TestWithParam<Presentation> {
protected:
    // A fatal failure here keeps the test body from running, so no test drives a program that
    // never came up.
    void SetUp() override {
        launch(demo);
        ASSERT_TRUE(s().waitForText(statusText)) << s().capture().dump();
        expectPresentation();
    }

    // Runs `command` in a new session in place of the one before.
    void launch(const std::string& command) {
        session.reset();
        session.emplace(command, GetParam().options);
    }

    TmuxSession& s() { return *session; }

    // Waits until the active frame is `box`; on a timeout the screen goes into the message.
    void expectActiveFrame(std::optional<Box> box, const char* step) {
        // The verdict comes from the polling; the capture after it only feeds the message. The
        // comparison is between optionals, so passing no box would wait until no active frame is
        // left.
        bool seen = s().waitFor([&](const TmuxScreen& sc) { return activeFrame(sc) == box; });
        TmuxScreen sc = s().capture();
        EXPECT_TRUE(seen) << step << ": expected " << box << ", got " << activeFrame(sc) << "\n"
                          << sc.dump();
        // Checked at every step, so that drawing in the wrong mode is reported at the step that
        // caused it.
        expectPresentation();
    }

    // Waits until the window titled `title` has the frame `box`, active or not.
    void expectFrameTitled(const std::string& title, Box box, const char* step) {
        bool seen =
            s().waitFor([&](const TmuxScreen& sc) { return frameTitled(sc, title) == box; });
        TmuxScreen sc = s().capture();
        EXPECT_TRUE(seen) << step << ": expected " << box << ", got " << frameTitled(sc, title)
                          << "\n"
                          << sc.dump();
    }

    void expectText(const std::string& text, const char* step) {
        EXPECT_TRUE(s().waitForText(text)) << step << ": " << text << "\n" << s().capture().dump();
        expectPresentation();
    }

    // A text that has not been drawn yet counts as gone at once. A step must therefore have seen
    // it appear before it waits here for it to go.
    void expectGone(const std::string& text, const char* step) {
        EXPECT_TRUE(s().waitFor([&](const TmuxScreen& sc) { return !sc.contains(text); }))
            << step << ": " << text << "\n"
            << s().capture().dump();
    }

    // Monochrome: not one cell in colour. Colour: the menu bar in black on light grey.
    void expectPresentation() {
        TmuxScreen sc = s().capture();
        if (!GetParam().monochrome) {
            EXPECT_EQ(sc.cell(0, 0).bg, TmuxColor::indexed(7)) << sc.dump();
            return;
        }
        // Bold and reverse leave both colours at their default and pass. The first coloured cell
        // ends the check: otherwise a screen wholly in colour would report 2000 failures, each
        // with a dump.
        for (int y = 0; y < sc.height(); ++y)
            for (int x = 0; x < sc.width(); ++x)
                if (sc.cell(x, y).fg != TmuxColor::defaultColor() ||
                    sc.cell(x, y).bg != TmuxColor::defaultColor()) {
                    ADD_FAILURE() << "colour at " << x << "," << y << "\n" << sc.dump();
                    return;
                }
    }

    // Whether a title of the menu bar shows as selected: green, or reverse in monochrome.
    bool barSelected(const TmuxScreen& sc) const {
        // Counted in cells, not bytes: 2 + 1 + 2 + 7 + 2 + 7. The ≡ is one cell but three bytes in
        // UTF-8, so the size() of that string would be too large.
        constexpr int titlesWidth = 21; // "  ≡  Windows  Dialogs"
        for (int x = 0; x < titlesWidth; ++x)
            if (GetParam().monochrome ? sc.cell(x, 0).reverse
                                      : sc.cell(x, 0).bg != TmuxColor::indexed(7))
                return true;
        return false;
    }

    // Clicks the first cell of the first match in a single capture, without waiting, so the text
    // must already be on the screen. For a text such as " OK " that cell is the blank before the
    // word. A missing text ends only this helper; the test itself goes on.
    void clickOn(const std::string& text) {
        auto at = s().capture().find(text);
        ASSERT_TRUE(at) << text << "\n" << s().capture().dump();
        s().click(at->first, at->second);
    }

    // Optional because the session can start only once the test's parameter is known, and because
    // launch() replaces it.
    std::optional<TmuxSession> session;
};

TEST_P(ViewsDemo, StartsWithMenuBarDesktopAndStatusLine) {
    TmuxScreen sc = s().capture();
    EXPECT_EQ(sc.row(0), "  ≡  Windows  Dialogs" + std::string(59, ' '));
    // The search compares bytes: anything outside the three bytes of ░, a blank for example, is
    // reported.
    for (int y = 1; y <= 23; ++y)
        ASSERT_EQ(sc.text(0, y, 80).find_first_not_of("░"), std::string::npos) << sc.dump();
    EXPECT_EQ(sc.row(24), statusText + std::string(80 - statusText.size(), ' '));
    if (GetParam().monochrome) {
        EXPECT_TRUE(sc.cell(0, 1).reverse);  // the desktop
        EXPECT_FALSE(sc.cell(5, 0).reverse); // the menu bar
        EXPECT_TRUE(sc.cell(5, 0).bold);     // a title's shortcut letter
        EXPECT_TRUE(sc.cell(1, 24).bold);    // a status item's key
        EXPECT_FALSE(sc.cell(7, 24).bold);   // and its text
    } else {
        EXPECT_EQ(sc.cell(0, 1).fg, TmuxColor::indexed(4)); // blue on light grey
        EXPECT_EQ(sc.cell(0, 1).bg, TmuxColor::indexed(7));
        EXPECT_EQ(sc.cell(6, 0).fg, TmuxColor::indexed(0)); // black on light grey
        EXPECT_EQ(sc.cell(5, 0).fg, TmuxColor::indexed(1)); // the shortcut in red
        EXPECT_EQ(sc.cell(1, 24).fg, TmuxColor::indexed(1));
        EXPECT_EQ(sc.cell(7, 24).fg, TmuxColor::indexed(0));
        EXPECT_EQ(sc.cell(7, 24).bg, TmuxColor::indexed(7));
    }
}

TEST_P(ViewsDemo, WindowsMoveResizeZoomAndCloseByKeyboard) {
    s().sendKeys({"F3"});
    expectActiveFrame(Box{2, 2, 41, 13}, "first window");
    // The shadow's lower row is written after the frame's.
    if (!GetParam().monochrome)
        s().waitFor([](const TmuxScreen& t) { return t.cell(10, 14).bg == TmuxColor::indexed(0); });
    TmuxScreen sc = s().capture();
    // The frame ends at column 41 and row 13, so these cells are the first ones past its right and
    // lower edges.
    for (auto [x, y] : {std::pair{42, 5}, std::pair{10, 14}}) { // beside it and below it
        if (GetParam().monochrome) {
            EXPECT_TRUE(sc.cell(x, y).reverse) << "no shadow: the desktop as it is";
        } else {
            EXPECT_EQ(sc.cell(x, y).fg, TmuxColor::indexed(8)) << "shadow " << x << "," << y;
            EXPECT_EQ(sc.cell(x, y).bg, TmuxColor::indexed(0)) << "shadow " << x << "," << y;
        }
        // A shadow changes only the colours of what it covers; the desktop's character stays.
        EXPECT_EQ(sc.cell(x, y).text, "░");
    }
    s().sendKeys({"F3"});
    expectActiveFrame(Box{4, 3, 43, 14}, "second window");
    // The second window lies 2 columns right and 1 row down, which leaves the three corners that
    // frameFrom() needs uncovered.
    EXPECT_EQ(frameTitled(s().capture(), "Window 1"), (Box{2, 2, 41, 13})) << "passive behind";

    // Plain arrows move all four edges: two to the right and one down take (4,3)-(43,14) to
    // (6,4)-(45,15).
    s().sendKeys({"C-F5", "Right", "Right", "Down", "Enter"});
    expectActiveFrame(Box{6, 4, 45, 15}, "arrows move");
    // With Shift only the lower right corner moves, from (45,15) to (47,16).
    s().sendKeys({"C-F5", "S-Right", "S-Right", "S-Down", "Enter"});
    expectActiveFrame(Box{6, 4, 47, 16}, "Shift+arrows resize");
    // Left and Up shift the frame to (5,3)-(46,15), then Shift+Left takes one column off, to 45.
    // Without Enter the change is still open, so Esc has both a move and a resize to undo.
    s().sendKeys({"C-F5", "Left", "Up", "S-Left"});
    expectFrameTitled("Window 2", Box{5, 3, 45, 15}, "while sizing, in single lines");
    s().sendKeys({"Escape"});
    expectActiveFrame(Box{6, 4, 47, 16}, "Esc restores");

    s().sendKeys({"F5"});
    expectActiveFrame(zoomedOnDesktop, "zoomed");
    s().sendKeys({"F5"});
    expectActiveFrame(Box{6, 4, 47, 16}, "unzoomed");

    s().sendKeys({"F6"});
    expectActiveFrame(Box{2, 2, 41, 13}, "next window");
    s().sendKeys({"M-F3"});
    expectActiveFrame(Box{6, 4, 47, 16}, "closed, the other one is active");
    expectGone("Window 1", "closed");
    s().sendKeys({"M-F3"});
    expectGone("Window 2", "last window closed");
    EXPECT_FALSE(activeFrame(s().capture()));
}

TEST_P(ViewsDemo, WindowsMoveResizeZoomAndCloseByMouse) {
    clickOn("Windows");
    expectText("New window", "menu opened by a click");
    clickOn("New window");
    expectActiveFrame(Box{2, 2, 41, 13}, "window from the menu");

    // The title is grabbed at (20,2) and let go at (30,6), so the whole window moves by 10 columns
    // and 4 rows.
    s().drag(20, 2, 30, 6);
    expectActiveFrame(Box{12, 6, 51, 17}, "title dragged");
    s().drag(51, 17, 55, 19);
    expectActiveFrame(Box{12, 6, 55, 19}, "corner dragged");
    // Followed to the pointer, the corner would leave 9 columns by 3 rows; the window stops at 16
    // by 6.
    s().drag(55, 19, 20, 8);
    expectActiveFrame(Box{12, 6, 27, 11}, "no smaller than the minimum size");
    // The corner has stayed at (27,11), not where the pointer was let go, so the next drag has to
    // start there.
    s().drag(27, 11, 55, 19);
    expectActiveFrame(Box{12, 6, 55, 19}, "grown again");

    clickOn("[↑]");
    expectActiveFrame(zoomedOnDesktop, "zoom icon");
    EXPECT_TRUE(s().capture().contains("[↕]"));
    s().doubleClick(30, 1);
    expectActiveFrame(Box{12, 6, 55, 19}, "double click on the title");

    clickOn("[■]");
    expectGone("Window 1", "close icon");
    EXPECT_FALSE(activeFrame(s().capture()));
}

TEST_P(ViewsDemo, AClickOrAltNumberBringsAWindowToTheFront) {
    s().sendKeys({"F3", "F3"});
    expectActiveFrame(Box{4, 3, 43, 14}, "two windows");
    // Column 2 is left of the front window's edge at column 4, so only the window behind can get
    // this click.
    s().click(2, 9); // the left edge of the window behind
    expectActiveFrame(Box{2, 2, 41, 13}, "clicked window in front");
    EXPECT_EQ(s().capture().cell(43, 3).text, "┐") << "the other one behind, passive";
    s().sendKeys({"M-2"});
    expectActiveFrame(Box{4, 3, 43, 14}, "Alt+2");
}

TEST_P(ViewsDemo, WindowsTileAndCascadeFromTheMenu) {
    s().sendKeys({"F3", "F3"});
    expectActiveFrame(Box{4, 3, 43, 14}, "two windows");
    s().sendKeys({"M-w", "t"});
    // The desktop's 23 rows do not halve: the upper window gets 11, rows 1 to 11, and the lower
    // one 12, rows 12 to 23.
    expectActiveFrame(Box{0, 12, 79, 23}, "tiled, the active one");
    EXPECT_EQ(frameTitled(s().capture(), "Window 1"), (Box{0, 1, 79, 11}));

    clickOn("Windows");
    expectText("Cascade", "menu opened");
    clickOn("Cascade");
    // Each window starts one column and one row after the one behind it, and both reach the
    // desktop's lower right corner.
    expectActiveFrame(Box{1, 2, 79, 23}, "cascaded, the front one");
    EXPECT_EQ(frameTitled(s().capture(), "Window 1"), (Box{0, 1, 79, 23}));
}

TEST_P(ViewsDemo, DialogWithButtonsLabelsAndStaticText) {
    s().sendKeys({"F4"});
    // 52 columns by 15 rows: (80 - 52) / 2 = 14 on the left, and (23 - 15) / 2 = 4 rows below the
    // desktop's first row, which is row 1.
    expectActiveFrame(Box{14, 5, 65, 19}, "centred dialog");
    TmuxScreen sc = s().capture();
    EXPECT_TRUE(sc.contains("═ Demo Dialog ═")) << sc.dump();
    auto centred = sc.find("Buttons, labels and static text.");
    ASSERT_TRUE(centred) << sc.dump();
    // The text has 32 characters, so centring puts it at (80 - 32) / 2 = 24.
    EXPECT_EQ(*centred, std::pair(24, 7));
    for (const char* text : {"Say hello:", "Finish with OK:", " Hello ", " OK ", " Cancel "})
        EXPECT_TRUE(sc.contains(text)) << text << "\n" << sc.dump();
    if (!GetParam().monochrome) {
        auto cancel = sc.find("Cancel");
        EXPECT_EQ(sc.cell(cancel->first, cancel->second).bg, TmuxColor::indexed(2)); // green
        EXPECT_EQ(sc.cell(14, 5).bg, TmuxColor::indexed(7));                         // grey
    }

    s().sendKeys({"M-h"});
    expectText("Hello from the dialog.", "Alt+letter presses the button");
    EXPECT_TRUE(s().capture().contains(" Information "));
    s().sendKeys({"Enter"});
    expectGone("Hello from the dialog.", "message box closed");
    expectActiveFrame(Box{14, 5, 65, 19}, "the dialog stays");

    s().sendLiteral("h");
    expectText("Hello from the dialog.", "the letter alone presses it too");
    clickOn(" OK ");
    expectGone("Hello from the dialog.", "message box closed by a click");

    s().sendKeys({"Escape"});
    expectGone("Demo Dialog", "Esc cancels the dialog");
    s().sendKeys({"F4"});
    expectText("Demo Dialog", "again");
    s().sendKeys({"Enter"});
    expectText("Hello from the dialog.",
               "Enter presses the focused button, which took the default");
    s().sendKeys({"Enter"});
    expectGone("Hello from the dialog.", "closed again");
    s().sendKeys({"Tab", "Enter"});
    expectGone("Demo Dialog", "Tab to OK, Enter presses it");
    s().sendKeys({"F4"});
    expectText("Demo Dialog", "once more");
    clickOn("Cancel");
    expectGone("Demo Dialog", "a click on Cancel");
    s().sendKeys({"F4"});
    expectText("Demo Dialog", "and again");
    clickOn("Finish with OK:");
    // The label focuses its button, which then takes Enter: OK ends the dialog, where the
    // Hello button focused before would have opened a message box.
    s().sendKeys({"Enter"});
    expectGone("Demo Dialog", "the label's button pressed by Enter");
    EXPECT_FALSE(s().capture().contains("Hello from the dialog."));
}

TEST_P(ViewsDemo, MessageBoxesFromTheMenus) {
    s().sendKeys({"M-d", "c"});
    expectText("Do you like this demo?", "confirmation box");
    expectText(" Cancel ", "the box down to its buttons");
    TmuxScreen sc = s().capture();
    auto box = activeFrame(sc);
    ASSERT_TRUE(box) << sc.dump();
    // The sum is 79 for a box of even width, such as 14 + 65 for the demo dialog. An odd width
    // cannot be centred exactly and gives 78 when the spare column is on the right: 41 columns run
    // from 19 to 59.
    EXPECT_GE(box->left + box->right, 78) << "centred: " << *box;
    EXPECT_LE(box->left + box->right, 79) << "centred: " << *box;
    EXPECT_TRUE(sc.contains("═ Confirm ═")) << sc.dump();
    for (const char* button : {" Yes ", " No ", " Cancel "})
        EXPECT_TRUE(sc.contains(button)) << button << "\n" << sc.dump();
    s().sendLiteral("n");
    expectText("You answered: No", "the answer's letter");
    s().sendKeys({"Enter"});
    expectGone("You answered", "closed");

    s().sendKeys({"M-d", "c"});
    expectText("Do you like this demo?", "again");
    clickOn(" Yes ");
    expectText("You answered: Yes", "a click on a button");
    s().sendKeys({"Escape"});
    expectGone("You answered", "Esc closes it");

    s().sendKeys({"F3", "M-d", "i"});
    expectText("1 window(s) opened so far.", "formatted text");
    s().sendKeys({"Enter"});
    expectGone("opened so far", "closed");

    s().sendKeys({"M-Space"});
    expectText("About...", "Alt+Space opens the system menu");
    s().sendKeys({"Enter"});
    expectText("The framework's views demo", "About");
    s().sendKeys({"Enter"});
    s().sendKeys({"F10", "Enter"});
    expectText("About...", "F10 through the status line, Enter opens the first menu");
    s().sendKeys({"Escape"});
    expectGone("About...", "the box closed");
    // Until the program has taken the Esc, a key sent behind it would read as Alt+key.
    EXPECT_TRUE(s().waitFor([&](const TmuxScreen& sc) { return !barSelected(sc); }))
        << "one Esc in the box leaves the bar with it\n"
        << s().capture().dump();
    s().sendKeys({"F3"});
    // The place of a second window: the first was opened by the F3 before the information box.
    expectActiveFrame(Box{4, 3, 43, 14}, "the bar left, keys reach the program");
}

TEST_P(ViewsDemo, FollowsTheTerminalsSize) {
    s().sendKeys({"F3"});
    expectActiveFrame(Box{2, 2, 41, 13}, "a window");
    s().resize(60, 18);
    // The status line in the new last row shows that the program has taken the new size; before
    // that the screen may still hold the old layout.
    ASSERT_TRUE(s().waitFor([](const TmuxScreen& sc) { return sc.row(17).find(statusText) == 0; }))
        << s().capture().dump();
    TmuxScreen sc = s().capture();
    EXPECT_EQ(sc.row(0), "  ≡  Windows  Dialogs" + std::string(39, ' '));
    EXPECT_EQ(sc.text(0, 1, 60).find_first_not_of("░"), std::string::npos) << sc.dump();
    auto frame = activeFrame(sc);
    ASSERT_TRUE(frame) << sc.dump();
    // At 60 by 18 the desktop ends at column 59 and row 16, above the status line in row 17.
    EXPECT_LE(frame->right, 59);
    EXPECT_LE(frame->bottom, 16);
    for (int y = frame->top + 1; y < frame->bottom; ++y)
        EXPECT_EQ(sc.cell(frame->right, y).text, "║") << "right edge, row " << y << "\n"
                                                      << sc.dump();
    // The active window's lower right corner is a single-line character even though its edges are
    // double.
    EXPECT_EQ(sc.cell(frame->right, frame->bottom).text, "┘") << sc.dump();
    expectPresentation();

    s().resize(80, 25);
    ASSERT_TRUE(s().waitFor([](const TmuxScreen& sc) { return sc.row(24).find(statusText) == 0; }))
        << s().capture().dump();
    EXPECT_EQ(s().capture().text(0, 23, 80).find_first_not_of("░"), std::string::npos);
    EXPECT_TRUE(activeFrame(s().capture()));
}

TEST_P(ViewsDemo, CtrlZGivesTheTerminalBackAndFgRedrawsIt) {
    // Ctrl+Z needs a shell with job control to return to, hence an interactive bash in place of
    // the session from SetUp(). Skipping its start files and setting PS1 gives the same prompt on
    // every machine.
    launch("PS1='$ ' exec bash --norc --noprofile -i");
    ASSERT_TRUE(s().waitForText("$"));
    s().sendLiteral(demo);
    s().sendKeys({"Enter"});
    ASSERT_TRUE(s().waitForText(statusText)) << s().capture().dump();
    s().sendKeys({"F3"});
    expectActiveFrame(Box{2, 2, 41, 13}, "a window");
    s().sendKeys({"C-z"});
    ASSERT_TRUE(s().waitForText("Stopped")) << s().capture().dump();
    // No wait is needed: bash reports the stop only after the program has stopped, so whatever the
    // program wrote to give the terminal back reached tmux before that message.
    EXPECT_EQ(s().paneFormat("#{alternate_on}"), "0");
    EXPECT_EQ(s().paneFormat("#{mouse_any_flag}"), "0");
    s().sendLiteral("fg");
    s().sendKeys({"Enter"});
    expectActiveFrame(Box{2, 2, 41, 13}, "redrawn after fg");
    expectText(statusText, "redrawn after fg");
    EXPECT_EQ(s().paneFormat("#{alternate_on}"), "1");
    s().sendKeys({"F3"});
    expectActiveFrame(Box{4, 3, 43, 14}, "keys work again");
    s().sendKeys({"M-x"});
    expectGone(statusText, "Alt+X ends the program");
    // The status text can vanish before the last mode is reset, so the modes are polled. The
    // screen passed to the lambda is not used.
    EXPECT_TRUE(s().waitFor([&](const TmuxScreen&) {
        return s().paneFormat("#{alternate_on}") == "0" &&
               s().paneFormat("#{mouse_any_flag}") == "0" &&
               s().paneFormat("#{cursor_flag}") == "1";
    })) << "the terminal given back";
}

TEST_P(ViewsDemo, IdleProgramUsesNoCpuEvenWithAModalBoxUp) {
    s().sendKeys({"F3", "M-d", "c"});
    expectText("Do you like this demo?", "a modal box");
    int pid = programPid(s().panePid());
    ASSERT_GT(pid, 0);
    long before = processCpuTicks(pid);
    // A measuring window, not a wait for the program: it does nothing throughout.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    // One tick is allowed for chance. At Linux's usual 100 ticks a second, a program that polled
    // without pause would use about 120 in this time.
    EXPECT_LE(processCpuTicks(pid) - before, 1) << "clock ticks used while idle";
}

INSTANTIATE_TEST_SUITE_P(Presentations, ViewsDemo, testing::ValuesIn(presentations),
                         [](const testing::TestParamInfo<Presentation>& info) {
                             return std::string(info.param.name);
                         });

// setScreenMode at run time: every cell is drawn again in the new mode.
TEST(ViewsDemoScreenMode, TogglingMonochromeRedrawsEverything) {
    // A single cell with a background colour is enough, so the wait below ends only when the whole
    // screen has been redrawn without one.
    auto coloured = [](const TmuxScreen& sc) {
        for (int y = 0; y < sc.height(); ++y)
            for (int x = 0; x < sc.width(); ++x)
                if (sc.cell(x, y).bg != TmuxColor::defaultColor()) return true;
        return false;
    };
    TmuxSession s(demo);
    ASSERT_TRUE(s.waitForText(statusText));
    s.sendKeys({"F3"});
    ASSERT_TRUE(s.waitForText("Window 1"));
    s.sendKeys({"M-d", "m"});
    EXPECT_TRUE(s.waitFor([&](const TmuxScreen& sc) { return !coloured(sc); }))
        << s.capture().dump();
    TmuxScreen mono = s.capture();
    EXPECT_TRUE(mono.cell(0, 1).reverse) << "the desktop in the monochrome palette";
    EXPECT_EQ(activeFrame(mono), (Box{2, 2, 41, 13}));
    s.sendKeys({"M-d", "m"});
    EXPECT_TRUE(s.waitFor([&](const TmuxScreen& sc) {
        return sc.cell(0, 1).bg == TmuxColor::indexed(7) &&
               sc.cell(2, 2).bg == TmuxColor::indexed(4);
    })) << "colours back, the desktop and the blue window";
}

// Every SGR the program writes in monochrome is an effect, never a colour. Recorded from the
// pane's output, so that a colour tmux would drop still counts.
TEST(ViewsDemoMonochrome, WritesNoColourSequences) {
    for (const Presentation& p : presentations) {
        if (!p.monochrome) continue;
        // mkdtemp() writes the folder's name over the X's, so this has to be an array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/huedemo-viewsdemo-XXXXXX";
        fs::path dir = mkdtemp(tmpl);
        fs::path log = dir / "output";
        // The first read holds the program back until the recording runs, so that its first bytes
        // are in the log too; the Enter below releases it. The last read keeps the pane open after
        // the exit, so that the status can be read from the screen.
        TmuxSession s("read go; " + demo + "; echo status=$?; read x", p.options);
        s.recordOutput(log.string());
        s.sendKeys({"Enter"});
        ASSERT_TRUE(s.waitForText(statusText)) << p.name;
        s.sendKeys({"F3", "F3", "F4"});
        ASSERT_TRUE(s.waitForText("Demo Dialog")) << p.name;
        s.sendKeys({"Escape"});
        ASSERT_TRUE(s.waitFor([](const TmuxScreen& sc) { return !sc.contains("Demo Dialog"); }));
        s.sendKeys({"M-d", "c"});
        ASSERT_TRUE(s.waitForText("Do you like this demo?")) << p.name;
        s.sendKeys({"Escape"});
        ASSERT_TRUE(s.waitForText("You answered: Cancel")) << p.name;
        s.sendKeys({"Escape"});
        ASSERT_TRUE(s.waitFor([](const TmuxScreen& sc) { return !sc.contains("You answered"); }));
        s.sendKeys({"M-x"});
        ASSERT_TRUE(s.waitForText("status=0")) << p.name << "\n" << s.capture().dump();
        std::ifstream in(log, std::ios::binary);
        std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Without this an empty log would pass, since the loop below would find nothing to check.
        EXPECT_NE(out.find("\x1b["), std::string::npos) << p.name << ": output recorded";
        for (size_t at = out.find("\x1b["); at != std::string::npos;
             at = out.find("\x1b[", at + 2)) {
            // Parameters are digits, semicolons and colons, and the first other character ends
            // them. Only a final m makes it an SGR; a cursor movement, or a private sequence that
            // stops at its question mark, is passed over.
            size_t end = out.find_first_not_of("0123456789;:", at + 2);
            if (end == std::string::npos || out[end] != 'm') continue;
            // For ESC [0;1;7m found at 0, the m is at 7 and the five characters from 2 on, 0;1;7,
            // are split at the semicolons.
            std::istringstream params(out.substr(at + 2, end - at - 2));
            for (std::string param; std::getline(params, param, ';');) {
                // An empty parameter means 0, the reset. stoi() stops at a colon, so 38:5:1 reads
                // as 38 and counts as a colour.
                int n = param.empty() ? 0 : std::stoi(param);
                // The first range takes in the extended forms 38 and 48 and also 39 and 49, which
                // only restore the default colours: in monochrome not even those may be written.
                bool colour =
                    (n >= 30 && n <= 49) || (n >= 90 && n <= 97) || (n >= 100 && n <= 107);
                // The excerpt starts after the ESC, so that printing the message does not set that
                // colour in the terminal of whoever runs the test.
                EXPECT_FALSE(colour) << p.name << ": SGR " << out.substr(at + 1, end - at);
            }
        }
        fs::remove_all(dir);
    }
}
} // namespace
