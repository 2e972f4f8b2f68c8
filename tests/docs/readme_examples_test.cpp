// The README's huepal examples, run in order as written in a fresh folder, with the built
// huepal first on PATH and a home of their own: each ends with the exit code it should.
#include "tests/e2e/process.h"
#include "tests/e2e/tmux_session.h"
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The examples' exit codes by command; every other command ends with 0. check finds entries
// of the built-in palettes below a ratio of 4.5; against the baseline it recorded of the same
// scheme, none is new and it ends with 0. A comment that starts "exit N" says the code.
const std::map<std::string, int> exitCodes{{"check", 1}};
int expectedExit(const std::string& example, const std::string& command,
                 const std::string& comment) {
    if (comment.rfind("exit ", 0) == 0 && comment.size() > 5 &&
        std::isdigit(static_cast<unsigned char>(comment[5])))
        return comment[5] - '0';
    if (example.find(" --baseline ") != std::string::npos) return 0;
    return exitCodes.count(command) ? exitCodes.at(command) : 0;
}
// Commands that take the terminal: run in tmux, ended with q once they have drawn.
const std::set<std::string> interactive{"watch"};

// Runs an interactive example in tmux in folder; its exit status, -1 when it never drew or
// never ended.
int runInTerminal(const std::string& example, const std::string& folder, const std::string& path,
                  const std::string& home) {
    TmuxSession session(example + "; echo status=$?; sleep 30",
                        TmuxOptions().workingDirectory(folder).env("PATH", path).env("HOME", home));
    if (!session.waitFor([](const TmuxScreen& s) { return s.contains("\xe2\x95\x90"); })) return -1;
    session.sendKeys({"q"});
    if (!session.waitForText("status=")) return -1;
    const auto at = session.capture().find("status=");
    return std::stoi(session.capture().text(at->first + 7, at->second, 3));
}

// The lines of the first code block after the heading "## huepal", each with its comment.
std::vector<std::pair<std::string, std::string>> readmeExamples() {
    std::ifstream in(fs::path(HUEDEMO_SOURCE_DIR) / "README.md");
    const std::string readme{std::istreambuf_iterator<char>(in), {}};
    const std::size_t section = readme.find("\n## huepal\n");
    const std::size_t start = readme.find("\n```\n", section);
    const std::size_t end = readme.find("\n```\n", start + 5);
    if (section == std::string::npos || start == std::string::npos || end == std::string::npos)
        return {};
    std::istringstream block(readme.substr(start + 5, end - start - 5));
    std::vector<std::pair<std::string, std::string>> examples;
    for (std::string line; std::getline(block, line);) {
        const size_t hash = line.find(" #");
        const size_t text = hash == std::string::npos ? hash : line.find_first_not_of(" #", hash);
        examples.emplace_back(line.substr(0, hash),
                              text == std::string::npos ? "" : line.substr(text));
    }
    return examples;
}

TEST(ReadmeExamples, RunInOrderAsWritten) {
    const auto examples = readmeExamples();
    ASSERT_GE(examples.size(), 5u) << "the README's huepal examples were not found";
    char pattern[] = "/tmp/huedemo-readme-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    fs::create_directory(folder / "home");
    const std::string path = fs::path(HUEPAL_PATH).parent_path().string() + ":" +
                             std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin");
    const auto env = environmentWith(
        {{"PATH", path}, {"HOME", (folder / "home").string()}, {"XDG_CONFIG_HOME", std::nullopt}});
    for (const auto& [example, comment] : examples) {
        ASSERT_EQ(example.rfind("huepal ", 0), 0u) << example;
        const std::string command = example.substr(7, example.find(' ', 7) - 7);
        const int expected = expectedExit(example, command, comment);
        int status = -1;
        std::string out;
        if (interactive.count(command))
            status = runInTerminal(example, folder.string(), path, (folder / "home").string());
        else
            out = runCapture({"sh", "-c", "cd " + folder.string() + " && " + example + " 2>&1"},
                             &status, env);
        EXPECT_EQ(status, expected) << example << "\n" << out;
        const std::size_t o = example.find(" -o ");
        if (o == std::string::npos) continue;
        const std::string written = example.substr(o + 4, example.find(' ', o + 4) - o - 4);
        EXPECT_TRUE(fs::exists(folder / written)) << example;
    }
    fs::remove_all(folder);
}

} // namespace
