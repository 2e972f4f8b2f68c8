// huepal's bash completion as bash runs it: the script sourced, words completed the way
// bash's programmable completion calls it, with the built huepal first on PATH.
#include "tests/e2e/process.h"
#include "tests/support/case_names.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Asks a real bash what it would offer for a partly typed huepal command line and compares the
// answer with a fixed list. A case gives the words typed so far; complete() builds a small script
// that loads the completion, sets the variables bash would set, calls the function and prints its
// replies. The comparison is exact, so the order of the offers counts too.
struct CompletionCase {
    const char* name;
    const char* words; // the command line so far, as bash splits it; the last word is completed
    // One offer a line. No offer at all is a single newline, because printf runs its format once
    // even without arguments.
    const char* expected;
};

void PrintTo(const CompletionCase& c, std::ostream* os) {
    *os << c.words;
}

// What bash offers for the words: the script's answer, one word a line.
std::string complete(const std::string& words) {
    // The folder of the built huepal goes first on PATH, so a huepal called by name is this one
    // and not an installed one.
    const std::string bin = std::filesystem::path(HUEPAL_PATH).parent_path().string();
    // Exit status 3 marks a script that did not register a completion for huepal. The words pass
    // through eval, so quotes work as typed: '' becomes an empty last word. COMP_CWORD is the
    // index of the last word: "huepal --variant x d" has four words, so 3.
    const std::string script = "source " HUEPAL_COMPLETION "\n"
                               "complete -p huepal >/dev/null || exit 3\n"
                               "eval \"COMP_WORDS=(" +
                               words +
                               ")\"\n"
                               "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                               "_huepal\n"
                               "printf '%s\\n' \"${COMPREPLY[@]}\"\n";
    int status = -1;
    // Runs in /etc so that file names can be completed against a known file, hostname; --norc
    // keeps the user's own settings out.
    const std::string out =
        runCapture({"bash", "--norc", "-c", "cd /etc && " + script}, &status,
                   environmentWith({{"PATH", bin + ":" + std::string(std::getenv("PATH"))}}));
    // A failure comes back as text such as "status 3", which matches no expected list and shows up
    // in the test's message.
    return status == 0 ? out : "status " + std::to_string(status);
}

class Completion : public testing::TestWithParam<CompletionCase> {};

TEST_P(Completion, OffersTheWordsThatFit) {
    EXPECT_EQ(complete(GetParam().words), GetParam().expected);
}

// "hostn" stands for a file name and can only be completed from the folder, which shows where
// files are offered. --terminal-palette takes both kinds: "tan" gives the built-in tango, "hostn"
// a file.
INSTANTIATE_TEST_SUITE_P(
    Words, Completion,
    testing::Values(
        CompletionCase{
            "Commands", "huepal ''",
            "export\nimport\nrender\nwatch\ngallery\ncheck\nfix\ndump\nbuild\ndiff\nset\n"
            "which\nmap\n--help\n--version\n-V\n--variant\n"},
        CompletionCase{"VariantFirst", "huepal --variant ''", "x\nhuedemo\n"},
        CompletionCase{"CommandAfterTheVariant", "huepal --variant x d", "dump\ndiff\n"},
        CompletionCase{"OptionsAfterTheVariantFirst", "huepal --variant=x import x.h --f",
                       "--format\n"},
        CompletionCase{"CommandPrefix", "huepal d", "dump\ndiff\n"},
        CompletionCase{"OptionsOfTheCommand", "huepal check --",
                       "--adapter\n--baseline\n--format\n--inactive-ratio\n--merge-distance\n--"
                       "min-ratio\n--palette\n--strict\n--terminal-palette\n--variant\n--vision\n--"
                       "help\n"},
        CompletionCase{"TerminalPalettes", "huepal check --terminal-palette tan", "tango\n"},
        CompletionCase{"TerminalPaletteOrFile", "huepal render --terminal-palette hostn",
                       "hostname\n"},
        CompletionCase{"PaletteNames", "huepal render --palette AllB", "AllBlackWhite\n"},
        CompletionCase{"ScreenNames", "huepal render x.CFG --screen d", "dialogs\n"},
        CompletionCase{"Formats", "huepal render --format ''", "svg\nhtml\nansi\ncells\n"},
        CompletionCase{"FormatsOfImport", "huepal import x.h --format ''", "cfg\ntext\n"},
        CompletionCase{"FileForOutput", "huepal export -o hostn", "hostname\n"},
        CompletionCase{"FileForInput", "huepal diff hostn", "hostname\n"},
        CompletionCase{"NothingForARatio", "huepal check --min-ratio ''", "\n"}),
    namedByCase);

} // namespace
