// The manual pages: groff finds nothing to warn about, and huepal's page lists the commands
// and options that huepal's help lists, command by command.
#include "tests/e2e/process.h"
#include "tests/support/file_bytes.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path manFolder = fs::path(HUEDEMO_SOURCE_DIR) / "docs/man";
// Options that every command takes, described once in the page's OPTIONS section.
const std::set<std::string> commonOptions{"--variant", "--help", "-h", "--version"};

std::string huepal(const std::vector<std::string>& args) {
    std::vector<std::string> argv{HUEPAL_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return runCapture(argv);
}

// The options a text names: "--screen", "-o", not the "-in" of "built-in".
std::set<std::string> optionsIn(const std::string& text) {
    static const std::regex option("(^|[^A-Za-z0-9-])(--?[a-z][a-z-]*)");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        found.insert((*it)[2]);
    return found;
}

std::set<std::string> without(std::set<std::string> options, const std::set<std::string>& drop) {
    for (const std::string& name : drop)
        options.erase(name);
    return options;
}

// The page's source as plain text for the option search: hyphens unescaped, fonts dropped.
std::string plain(std::string source) {
    source = std::regex_replace(source, std::regex(R"(\\f[BIRP])"), "");
    return std::regex_replace(source, std::regex(R"(\\-)"), "-");
}

// The text of the page from the line ".SS name" (or ".SH name") to the next heading.
std::string section(const std::string& page, const std::string& heading) {
    const std::size_t start = page.find("\n" + heading + "\n");
    if (start == std::string::npos) return {};
    const std::size_t body = start + heading.size() + 2;
    std::size_t end = page.size();
    for (const char* next : {"\n.SS ", "\n.SH "})
        end = std::min(end, page.find(next, body));
    return page.substr(body, end - body);
}

// The commands of huepal's help: the words of the lines under "Commands:".
std::vector<std::string> helpCommands() {
    const std::string help = huepal({"--help"});
    std::vector<std::string> commands;
    const std::size_t list = help.find("Commands:\n");
    static const std::regex line("^  ([a-z]+) ");
    std::istringstream lines(help.substr(list + 10));
    for (std::string text; std::getline(lines, text) && !text.empty();) {
        std::smatch match;
        if (std::regex_search(text, match, line)) commands.push_back(match[1]);
    }
    return commands;
}

TEST(ManPages, GroffFindsNothingToWarnAbout) {
    // man looks up ".so man1/huedemo.1" from the root of the manual tree.
    char pattern[] = "/tmp/huedemo-man-XXXXXX";
    const fs::path root = mkdtemp(pattern);
    fs::create_directory_symlink(manFolder, root / "man1");
    for (const char* page : {"huedemo.1", "huedemox.1", "huepal.1"}) {
        int status = -1;
        const std::string out = runCapture({"sh", "-c",
                                            "groff -man -ww -z -I " + root.string() + " " +
                                                (root / "man1" / page).string() + " 2>&1"},
                                           &status);
        EXPECT_EQ(status, 0) << page;
        EXPECT_EQ(out, "") << page;
    }
    fs::remove_all(root);
    // A link, not a .so line, so that man -l reads it wherever the tree is.
    EXPECT_EQ(fs::read_symlink(manFolder / "huedemox.1"), "huedemo.1");
}

TEST(ManPages, HuepalsPageListsEachCommandAndOptionOfItsHelp) {
    const std::string page = plain(readFile(manFolder / "huepal.1"));
    const std::vector<std::string> commands = helpCommands();
    ASSERT_FALSE(commands.empty());

    std::set<std::string> pageCommands;
    static const std::regex subsection("\n\\.SS ([a-z]+)\n");
    std::size_t from = page.find("\n.SH COMMANDS\n");
    const std::size_t to = page.find("\n.SH ", from + 1);
    const std::string commandsPart = page.substr(from, to - from + 1);
    for (auto it = std::sregex_iterator(commandsPart.begin(), commandsPart.end(), subsection);
         it != std::sregex_iterator(); ++it)
        pageCommands.insert((*it)[1]);
    EXPECT_EQ(pageCommands, std::set<std::string>(commands.begin(), commands.end()))
        << "the page's COMMANDS and huepal --help";

    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        EXPECT_EQ(without(optionsIn(section(page, ".SS " + command)), commonOptions),
                  without(optionsIn(huepal({command, "--help"})), commonOptions))
            << "the page's section of " << command << " and huepal " << command << " --help";
    }
    const std::set<std::string> common = optionsIn(section(page, ".SH OPTIONS"));
    for (const std::string& option : optionsIn(huepal({"--help"})))
        EXPECT_TRUE(common.count(option)) << option << " of huepal --help is not in OPTIONS";
    EXPECT_TRUE(common.count("--variant"));
}

} // namespace
