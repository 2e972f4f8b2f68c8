// The colour depth the program sends, from the bytes recorded as they leave it: inside GNU
// screen COLORTERM is not trusted, inside tmux it is, HUEDEMO_COLORS is the user's word over
// both, and no SGR sequence carries more than ten parameters (mlterm ignores a longer one).
#include "tests/e2e/tmux_session.h"
#include "tests/e2e_app/program_scratch.h"
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace {
namespace fs = std::filesystem;

const std::string aboutTitle = "HUEKIT/TINTREV Changes Demo";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every byte the program wrote from its start to its end after Alt+X, run with options.
std::string recordedRun(TmuxOptions options) {
    ProgramScratch scratch(HUEDEMO_PATH);
    const fs::path log = scratch.folder / "output";
    options.workingDirectory(scratch.folder.string());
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
    while ((out = readFile(log)).find("exit code 0") == std::string::npos &&
           TmuxSession::Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return out;
}

// The parameters of every SGR sequence (ESC [ ... m) in bytes.
std::vector<std::string> sgrParameters(const std::string& bytes) {
    std::vector<std::string> found;
    for (size_t at = bytes.find("\x1b["); at != std::string::npos;
         at = bytes.find("\x1b[", at + 2)) {
        const size_t end = bytes.find_first_not_of("0123456789;", at + 2);
        if (end != std::string::npos && bytes[end] == 'm')
            found.push_back(bytes.substr(at + 2, end - at - 2));
    }
    return found;
}

enum class Depth { sixteen, palette256, trueColour };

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
        ASSERT_GT(sgrs.size(), 10u) << c.what;
        EXPECT_EQ(depthOf(sgrs), c.depth) << c.what;
        for (const std::string& p : sgrs)
            ASSERT_LE(std::count(p.begin(), p.end(), ';') + 1, 10) << c.what << ": " << p;
    }
}

} // namespace
