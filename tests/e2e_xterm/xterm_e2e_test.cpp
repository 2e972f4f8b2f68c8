// huedemo in xterm as it comes (no resource that touches keys), on an X server of its own:
// Alt+letter reaches the program, and the terminal is left as it was found, xterm's own Alt
// setting included.
#include "tests/e2e/x_terminal.h"
#include "tests/e2e_app/program_scratch.h"
#include "tests/support/file_bytes.h"
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {
namespace fs = std::filesystem;

// xterm as it comes: no resource that touches keys; it logs what it is sent and prints its
// screen into a file on CSI i (to read the normal screen back).
class XtermOnXvfb : public XTerminalOnXvfb {
public:
    XtermOnXvfb(const ProgramScratch& scratch, const std::string& script)
        : XTerminalOnXvfb(XTerminal::xterm, scratch.folder, script) {}
};

// The rows of a printed screen, without trailing blanks, up to the last non-empty one.
std::vector<std::string> rowsOf(const std::string& page) {
    std::vector<std::string> rows;
    std::istringstream in(page);
    for (std::string row; std::getline(in, row);)
        rows.push_back(row.erase(row.find_last_not_of(' ') + 1));
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

TEST(Xterm, AltOpensTheMenuAndAltXEndsWithCodeZeroLeavingTheTerminalAsFound) {
    ProgramScratch scratch(HUEDEMO_PATH);
    scratch.script("run.sh", "echo 'a line the user had'\n"
                             "stty -g > modes.before\n"
                             "printf '\\033[i'\n" // the normal screen, before
                             "./huedemo\n"
                             "echo $? > code\n"
                             "stty -g > modes.after\n"
                             "printf '\\033[i'\n" // and after
                             // What Alt+X sends now that xterm has its own setting back.
                             "stty raw -echo\n"
                             "dd bs=1 count=2 of=alt.after 2>/dev/null\n"
                             "exec sleep 600\n");
    XtermOnXvfb xterm(scratch, "run.sh");
    ASSERT_TRUE(waitUntil([&] { return xterm.log().find("HUEKIT/TINTREV") != std::string::npos; }))
        << xterm.log();
    // Enter closes the about box; Alt+O opens the Options menu, whose items show only there.
    ASSERT_TRUE(xterm.type({"Return", "alt+o"}));
    ASSERT_TRUE(waitUntil([&] {
        return xterm.log().find("palette strings text file") != std::string::npos;
    })) << "the Options menu did not open";
    ASSERT_TRUE(xterm.type({"Escape", "alt+x"}));
    ASSERT_TRUE(waitUntil([&] { return xterm.screensPrinted() == 2; })) << xterm.log();
    EXPECT_EQ(readFile(scratch.folder / "code"), "0\n");
    std::string before = readFile(scratch.folder / "modes.before");
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(readFile(scratch.folder / "modes.after"), before);
    std::vector<std::string> pages = xterm.screens();
    EXPECT_EQ(rowsOf(pages[0]), std::vector<std::string>{"a line the user had"});
    EXPECT_EQ(rowsOf(pages[1]),
              (std::vector<std::string>{"a line the user had", "",
                                        "Thank you for using this demo program."}));
    // xterm as it comes again: Alt+X is the 8-bit meta byte, as UTF-8 (ø).
    ASSERT_TRUE(xterm.type({"alt+x"}));
    fs::path alt = scratch.folder / "alt.after";
    ASSERT_TRUE(waitUntil([&] { return readFile(alt).size() == 2; })) << readFile(alt);
    EXPECT_EQ(readFile(alt), "\xc3\xb8");
}

// xterm drops the normal screen it saved when the window is resized while a program leaves
// the cursor low on the alternate screen: the program homes the cursor before it leaves, so
// the user's lines are still there after a resize, with the farewell below them.
TEST(Xterm, TheNormalScreenSurvivesAResize) {
    ProgramScratch scratch(HUEDEMO_PATH);
    scratch.script("run.sh", "echo 'first line the user had'\n"
                             "echo 'last line the user had'\n"
                             "./huedemo\n"
                             "printf '\\033[i'\n" // the normal screen, after
                             "exec sleep 600\n");
    XtermOnXvfb xterm(scratch, "run.sh");
    ASSERT_TRUE(waitUntil([&] { return xterm.log().find("HUEKIT/TINTREV") != std::string::npos; }))
        << xterm.log();
    ASSERT_TRUE(xterm.type({"Return"}));
    // Smaller, then larger than at the start; the program draws again at each size, whole: the
    // clear it starts with shows that.
    for (auto [columns, rows] : {std::pair{70, 20}, std::pair{100, 30}}) {
        size_t drawn = xterm.log().size();
        ASSERT_TRUE(xterm.resize(columns, rows));
        ASSERT_TRUE(waitUntil([&] {
            return xterm.log().find("\x1b[2J", drawn) != std::string::npos;
        })) << "no redraw at "
            << columns << "x" << rows;
    }
    ASSERT_TRUE(xterm.type({"alt+x"}));
    ASSERT_TRUE(waitUntil([&] { return xterm.screensPrinted() == 1; })) << xterm.log();
    EXPECT_EQ(rowsOf(xterm.screens()[0]),
              (std::vector<std::string>{"first line the user had", "last line the user had", "",
                                        "Thank you for using this demo program."}));
}
} // namespace
