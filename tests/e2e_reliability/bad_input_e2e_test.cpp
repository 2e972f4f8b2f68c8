// Input no user would make: a megabyte of random bytes typed at the program, and a storm of
// resizes down to a single cell. The program takes it all and still ends normally.
#include "tests/e2e_reliability/shell_run.h"
#include <random>

namespace {

// The same characters in the same colours, cell by cell.
bool sameScreen(const TmuxScreen& a, const TmuxScreen& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const TmuxCell &p = a.cell(x, y), &q = b.cell(x, y);
            if (p.text != q.text || !(p.fg == q.fg) || !(p.bg == q.bg)) return false;
        }
    return true;
}

// Random bytes as a terminal would pass them on, without the three that would end the test's
// own way: Ctrl+Z (the terminal stops the program), Alt+X (ESC x, the program ends), and '/',
// so that a file dialog cannot be steered out of the scratch folder.
std::string randomTyping(std::mt19937& random, std::size_t size) {
    std::string bytes;
    bytes.reserve(size);
    while (bytes.size() < size) {
        const char c = char(random());
        if (c == '\x1a' || c == '/') continue;
        if ((c == 'x' || c == 'X') && !bytes.empty() && bytes.back() == '\x1b') continue;
        bytes += c;
    }
    return bytes;
}

TEST(BadInput, AMegabyteOfRandomBytesThenAltXEndsNormally) {
    ProgramScratch scratch(HUEDEMO_PATH);
    ShellRun run(scratch);
    // The DOS shell command, should the bytes reach it, starts a shell that ends at once.
    ASSERT_TRUE(run.start("", "SHELL=/bin/true")) << run->capture().dump();
    std::mt19937 random(20261223);
    constexpr std::size_t total = 1 << 20, chunk = 4096;
    for (std::size_t sent = 0; sent < total; sent += chunk)
        run->sendBytes(randomTyping(random, chunk));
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
    EXPECT_TRUE(run->waitFor([&before](const TmuxScreen& s) { return sameScreen(s, before); }))
        << "before:\n"
        << before.dump() << "\nafter:\n"
        << run->capture().dump();
    run->sendKeys({"M-x"});
    EXPECT_EQ(run.endStatus(), 0) << run->capture().dump();
    run.expectTerminalRestored();
}

} // namespace
