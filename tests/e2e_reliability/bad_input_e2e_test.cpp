// Input no user would make: a megabyte of random bytes typed at the program, and a storm of
// resizes down to a single cell. The program takes it all and still ends normally.
#include "tests/e2e/fence.h"
#include "tests/e2e_reliability/shell_run.h"
#include <cstdlib>
#include <iostream>
#include <random>
#include <unistd.h>

namespace {

// Where two screens differ in a character or a colour; empty when they are the same. A blank
// shows only its background: the terminal may keep any foreground there.
std::string firstDifference(const TmuxScreen& a, const TmuxScreen& b) {
    if (a.width() != b.width() || a.height() != b.height()) return "the size";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const TmuxCell &p = a.cell(x, y), &q = b.cell(x, y);
            if (p.text != q.text || !(p.bg == q.bg) || (p.text != " " && !(p.fg == q.fg)))
                return "cell " + std::to_string(x) + "," + std::to_string(y) + ": '" + p.text +
                       "' " + toString(p.fg) + " on " + toString(p.bg) + " against '" + q.text +
                       "' " + toString(q.fg) + " on " + toString(q.bg);
        }
    return "";
}

// Random bytes as a terminal would pass them on, without those that would end the test's own
// way: Ctrl+Z (the terminal stops the program), Alt+X and Alt+D (ESC x, ESC d: the program
// ends, at once or through the Demo menu's Quit), and '/', so that a file dialog cannot be
// steered out of the scratch folder.
std::string randomTyping(std::mt19937& random, std::size_t size) {
    std::string bytes;
    bytes.reserve(size);
    while (bytes.size() < size) {
        const char c = char(random());
        if (c == '\x1a' || c == '/') continue;
        const bool altKey = !bytes.empty() && bytes.back() == '\x1b';
        if (altKey && (c == 'x' || c == 'X' || c == 'd' || c == 'D')) continue;
        bytes += c;
    }
    return bytes;
}

bool running(int pid) {
    const char state = processState(pid);
    return state != '?' && state != 'Z';
}

// The bytes may well reach Quit (a menu, the status line's Alt+X in a mouse report): each such
// end must be a normal one, and the program is started again for the bytes that are left.
// The last run gets Alt+X.
TEST(BadInput, AMegabyteOfRandomBytesThenAltXEndsNormally) {
    ProgramScratch scratch(HUEDEMO_PATH);
    // The keys may steer a file dialog anywhere and save there, and the suite may run as root.
    const std::string fence = fencePrefix(scratch.folder);
    std::mt19937 random(20261223);
    constexpr std::size_t total = 1 << 20, chunk = 4096;
    std::size_t sent = 0;
    for (int runs = 1;; ++runs) {
        SCOPED_TRACE("run " + std::to_string(runs) + ", " + std::to_string(sent) + " bytes sent");
        // No shell around the program, which would run what is left of the bytes as commands.
        ShellRun run(scratch, "", ShellRun::asPaneCommand);
        // The DOS shell command, should the bytes reach it, starts a shell that ends at once.
        ASSERT_TRUE(run.start("", "SHELL=/bin/true " + fence)) << run->capture().dump();
        const int pid = run.programPid();
        ASSERT_EQ(processUid(pid), fencedUid()) << "the program runs fenced";
        // Each chunk once the one before has been read, so that nothing waits behind the end.
        for (; sent < total && running(pid); sent += chunk) {
            const long before = bytesRead(pid);
            run->sendBytes(randomTyping(random, chunk));
            run->waitFor([&](const TmuxScreen&) {
                return !running(pid) || bytesRead(pid) >= before + long(chunk);
            });
        }
        if (!running(pid)) {
            // Bytes still on their way when it ended are echoed by the terminal, escapes among
            // them: of the terminal only the modes can be checked then.
            ASSERT_EQ(run.endStatus(), 0) << "ended by the bytes: " << run->capture().dump();
            ASSERT_TRUE(run.modesRestored());
            continue;
        }
        // Whatever the bytes opened, Esc closes it; then Alt+X ends the program. A modal view
        // takes no Alt+X, so the two are tried until the program has gone.
        std::optional<int> status;
        for (int attempt = 0; attempt < 30 && !status; ++attempt) {
            run->sendKeys({"Escape"});
            run->sendKeys({"Escape"});
            run->sendKeys({"M-x"});
            status = run.endStatus(std::chrono::milliseconds(2000));
        }
        EXPECT_EQ(status, 0) << run->capture().dump();
        run.expectTerminalRestored();
        std::cout << "random typing: " << sent << " bytes over " << runs << " runs\n";
        return;
    }
}

TEST(BadInput, AfterAStormOfResizesTheScreenIsRightAndAltXEnds) {
    ProgramScratch scratch(HUEDEMO_PATH);
    ShellRun run(scratch);
    ASSERT_TRUE(run.start()) << run->capture().dump();
    ASSERT_TRUE(run.closeAboutBox()) << run->capture().dump();
    const TmuxScreen before = run->capture();
    std::mt19937 random(60);
    for (int i = 0; i < 200; ++i)
        run->resize(1 + int(random() % 200), 1 + int(random() % 60));
    run->resize(1, 1);
    run->resize(80, 25);
    EXPECT_TRUE(run->waitFor([&before](const TmuxScreen& s) {
        return firstDifference(s, before).empty();
    })) << firstDifference(run->capture(), before)
        << "\n"
        << run->capture().dump();
    run->sendKeys({"M-x"});
    EXPECT_EQ(run.endStatus(), 0) << run->capture().dump();
    run.expectTerminalRestored();
}

} // namespace
