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
    std::set<int> unseen; // named entries that no screen shows yet
};

TEST(EntryCoverage, EveryNamedEntryShowsOnSomeScreenButTheListedOnes) {
    // Focused, selected and pressed controls of the sample dialogs, a disabled menu item
    // selected, the file dialog's information pane and the help sample behind a window.
    const std::set<int> unseen = {6,   48,  49,  51,  52,  55,  56,  61,  70,  75,  80,
                                  81,  83,  84,  87,  88,  90,  91,  93,  96,  102, 107,
                                  112, 113, 115, 116, 119, 120, 122, 123, 125, 128};
    std::set<int> unseenX = unseen;
    unseenX.insert({72, 104, 140, 143});
    const TCoverageCase cases[] = {{"huedemo", {}, unseen},
                                   {"huedemox", {"--variant", "x"}, unseenX}};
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
