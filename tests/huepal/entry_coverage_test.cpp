// That every entry the colour dialog names shows on some screen of huepal render, in each
// variant: the union of the entries that map finds on every screen holds every one of them.
#include "tests/app/scratch.h"
#include "tests/huepal/huepal_run.h"
#include "tools/huepal/screen_options.h"
#include <gtest/gtest.h>
#include <set>
#include <utility>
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

TEST(EntryCoverage, EveryNamedEntryShowsOnSomeScreen) {
    const std::pair<const char*, std::vector<std::string>> variants[] = {
        {"huedemo", {}}, {"huedemox", {"--variant", "x"}}};
    TScratchFolder folder("huepal-coverage");
    for (const auto& [name, variant] : variants) {
        const std::set<int> named = namedEntries(variant, folder);
        ASSERT_GT(named.size(), 120u) << name;
        const std::set<int> shown = shownEntries(variant, folder);
        for (int entry : named)
            EXPECT_EQ(shown.count(entry), 1u) << name << ": entry " << entry << " shows nowhere";
    }
}

} // namespace
