// Which of the entries the colour dialog names show on some screen of huepal render, in each
// variant: the union of the entries that map finds on every screen. The entries no screen
// shows yet are listed, and the list is held to the truth both ways: an entry that a screen
// comes to show must leave it.
#include "tests/app/scratch.h"
#include "tests/huepal/huepal_run.h"
#include "tools/huepal/screen_options.h"
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

// The entries the colour dialog offers, from huepal dump's names.
std::set<int> namedEntries(const std::vector<std::string>& variant, const TScratchFolder& folder) {
    std::vector<std::string> args = {"dump"};
    args.insert(args.end(), variant.begin(), variant.end());
    const THuepalRun run = runHuepal(args, folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    std::set<int> named;
    for (const std::string& line : linesOf(run.out)) {
        std::istringstream words(line);
        std::string palette, name;
        int entry = 0;
        if (!(words >> palette >> entry >> name) || palette != "AllColor" || name == "-") continue;
        if (line.find("(no item in the colour dialog)") == std::string::npos) named.insert(entry);
    }
    return named;
}

std::set<int> shownEntries(const std::vector<std::string>& variant, const TScratchFolder& folder) {
    std::set<int> shown;
    for (const TScreenChoice& screen : screenChoices) {
        std::vector<std::string> args = {"map", "--screen", std::string(screen.name)};
        args.insert(args.end(), variant.begin(), variant.end());
        const THuepalRun run = runHuepal(args, folder.path());
        EXPECT_EQ(run.status, 0) << screen.name << ": " << run.err;
        std::istringstream numbers(run.out);
        for (std::string word; numbers >> word;)
            if (word != ".") shown.insert(std::stoi(word));
    }
    return shown;
}

struct TCoverageCase {
    const char* name;
    std::vector<std::string> variant;
    std::set<int> unseen; // named entries that no view of the program draws
};

TEST(EntryCoverage, EveryNamedEntryShowsOnSomeScreenButTheListedOnes) {
    // Named entries that no control of the program draws: no cluster item has a shortcut
    // letter (49, 81, 113), the list boxes of the blue and cyan dialogs are always empty
    // (91, 123), and the information pane is the file dialog's, a gray dialog (93, 125).
    const std::set<int> unseen = {49, 81, 91, 93, 113, 123, 125};
    const TCoverageCase cases[] = {{"huedemo", {}, unseen},
                                   {"huedemox", {"--variant", "x"}, unseen}};
    TScratchFolder folder("huepal-coverage");
    for (const TCoverageCase& c : cases) {
        const std::set<int> named = namedEntries(c.variant, folder);
        ASSERT_GT(named.size(), 120u) << c.name;
        const std::set<int> shown = shownEntries(c.variant, folder);
        for (int entry : named) {
            if (c.unseen.count(entry))
                EXPECT_EQ(shown.count(entry), 0u)
                    << c.name << ": entry " << entry << " shows now; take it off the list";
            else
                EXPECT_EQ(shown.count(entry), 1u) << c.name << ": entry " << entry;
        }
    }
}

} // namespace
