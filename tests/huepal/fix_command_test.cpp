// huepal fix: what check finds is mended, nothing else changes, and check with the same
// options then finds nothing.
#include "tests/huepal/huepal_fixture.h"
#include <set>

namespace {

// The palette and entry of each finding line: "AllColor 4 Menus / ...".
std::set<std::pair<std::string, int>> entriesNamed(const std::string& out) {
    // Being a set, it holds an entry once even if several visions or terminal palettes report it.
    std::set<std::pair<std::string, int>> named;
    for (const std::string& line : linesOf(out)) {
        const size_t space = line.find(' ');
        // stoi stops at the first character that is not a digit, so "4 Menus" gives 4. A line that
        // does not begin with a palette and a number makes it throw.
        named.emplace(line.substr(0, space), std::stoi(line.substr(space + 1)));
    }
    return named;
}

// The entries fix changed along with one check named: "..., moves with AllColor 47 ...".
std::set<std::pair<std::string, int>>
movedAlong(const std::string& fixOut, const std::set<std::pair<std::string, int>>& named) {
    std::set<std::pair<std::string, int>> moved;
    for (const std::string& line : linesOf(fixOut)) {
        const size_t with = line.find(", moves with ");
        if (with == std::string::npos) continue;
        // 13 is the length of ", moves with ", so rest begins at the leading entry's palette. The
        // number must change with the wording.
        const std::string rest = line.substr(with + 13);
        const size_t space = rest.find(' ');
        // A follower counts only if check named its leader. Otherwise it stays out of the allowed
        // set, and the test reports it as an unasked change.
        if (!named.count({rest.substr(0, space), std::stoi(rest.substr(space + 1))})) continue;
        // The mover itself stands at the start of the line: "AllColor 48 ..., moves with AllColor
        // 47 ..." adds AllColor 48 when 47 was named.
        const size_t first = line.find(' ');
        moved.emplace(line.substr(0, first), std::stoi(line.substr(first + 1)));
    }
    return moved;
}

// The order must match the palette index in TConfiguration, as the byte comparison below turns
// index k into the name that check prints.
constexpr std::array<const char*, 4> paletteWords = {"AllColor", "AllBlackWhite", "AllMonochrome",
                                                     "AllOther_3"};

TEST_F(Huepal, FixMendsWhatCheckFindsAndNothingElse) {
    for (const char* variant : {"huedemo", "x"}) {
        // dump without a file gives the variant's built-in colours, and build turns that text into
        // a configuration whose bytes serve as the baseline.
        ASSERT_EQ(huepal({"dump", "--variant", variant, "-o", "shipped.txt"}).status, 0);
        ASSERT_EQ(huepal({"build", "shipped.txt", "-o", "shipped.CFG"}).status, 0);
        TConfiguration shipped;
        std::string reason;
        ASSERT_TRUE(readConfiguration(readFile(folder / "shipped.CFG"), shipped, reason));
        // Each variant goes through three ratios and six visions, 36 combinations in all.
        for (const char* ratio : {"3", "4.5", "7"})
            for (const char* vision :
                 {"normal", "protanopia", "deuteranopia", "tritanopia", "achromatopsia", "all"}) {
                const std::vector<std::string> options = {"--variant", variant,    "--min-ratio",
                                                          ratio,       "--vision", vision};
                const std::string what = std::string(variant) + " " + ratio + " " + vision;
                std::vector<std::string> check = {"check"};
                check.insert(check.end(), options.begin(), options.end());
                const THuepalRun before = huepal(check);
                // Every combination must start with findings, or the run of fix after it would
                // prove nothing.
                ASSERT_EQ(before.status, 1) << what;
                // fix is given no scheme either, so it starts from the same built-in colours as
                // the baseline read above.
                std::vector<std::string> fix = {"fix", "-o", "fixed.CFG"};
                fix.insert(fix.end(), options.begin(), options.end());
                const THuepalRun fixed = huepal(fix);
                ASSERT_EQ(fixed.status, 0) << what << fixed.err;
                std::set<std::pair<std::string, int>> allowed = entriesNamed(before.out);
                const auto moved = movedAlong(fixed.out, allowed);
                allowed.insert(moved.begin(), moved.end());
                // This first pass trusts fix's own report; the byte comparison further down also
                // catches a change that the report leaves out.
                for (const auto& entry : entriesNamed(fixed.out))
                    EXPECT_TRUE(allowed.count(entry))
                        << what << ": " << entry.first << " " << entry.second;

                // Adding the file to the earlier arguments keeps the options identical, which the
                // promise of an empty check depends on.
                check.push_back("fixed.CFG");
                const THuepalRun after = huepal(check);
                EXPECT_EQ(after.status, 0) << what;
                EXPECT_EQ(after.out, "") << what;

                TConfiguration result;
                ASSERT_TRUE(readConfiguration(readFile(folder / "fixed.CFG"), result, reason));
                for (short k = 0; k < 4; ++k)
                    for (int index = 1; index <= 158; ++index) {
                        // Entries are numbered from 1 but stored from 0, so entry 158 is byte 157.
                        // Unchanged bytes need no permission.
                        if (result.palettes[size_t(k)][size_t(index - 1)] ==
                            shipped.palettes[size_t(k)][size_t(index - 1)])
                            continue;
                        EXPECT_TRUE(allowed.count({paletteWords[size_t(k)], index}))
                            << what << ": " << paletteWords[size_t(k)] << " " << index
                            << " changed though check did not name it nor the control it moves "
                               "with";
                    }
            }
    }
}

// A colour mended for one terminal palette must not fail another: each suggestion reads in
// every palette asked for.
TEST_F(Huepal, FixMendsForEveryTerminalPaletteAtOnce) {
    const THuepalRun fixed =
        huepal({"fix", "--terminal-palette", "all", "--min-ratio", "4.5", "-o", "fixed.CFG"});
    ASSERT_EQ(fixed.status, 0) << fixed.err;
    const THuepalRun check =
        huepal({"check", "fixed.CFG", "--terminal-palette", "all", "--min-ratio", "4.5"});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "");
    // There are 4 * 158 = 632 entries in all. One line per entry and terminal palette could exceed
    // that, while one line per mended entry cannot.
    EXPECT_LT(linesOf(fixed.out).size(), 4 * 158u) << "each entry mended once";
}

// White on Brown reaches 5.24 at best: at 7 only another background mends it.
TEST_F(Huepal, FixChangesTheBackgroundOnlyWhereNoForegroundWillDo) {
    // Entry 13 is the counterpart: Cyan on Blue also falls short of 7, but a brighter text colour
    // is enough, so its background must stay.
    save("scheme.CFG", with(with(clean(), 0, 37, 0x6F), 0, 13, 0x13));
    const THuepalRun run = huepal({"fix", "scheme.CFG", "--min-ratio", "7", "-o", "out.CFG"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "AllColor 13 Blue Window / Normal text: Cyan on Blue (13) -> LightCyan on Blue "
              "(1B), contrast 4.64 -> 10.84\n"
              "AllColor 37 Gray Dialog Box / Normal text: White on Brown (6F) -> "
              "White on Red (4F), contrast 5.24 -> 7.75; the background changed, as no "
              "foreground on Brown reaches 7.00\n");
    // Comparing the whole file shows that nothing besides these two entries moved.
    EXPECT_EQ(readFile(folder / "out.CFG"),
              configurationBytes(with(with(clean(), 0, 37, 0x4F), 0, 13, 0x1B)));
    // The unfixed scheme is checked here, as the point is that both commands arrive at the same
    // replacement, 4F.
    const THuepalRun check = huepal({"check", "scheme.CFG", "--min-ratio", "7"});
    EXPECT_NE(check.out.find("White on Brown (6F), contrast 5.24; no foreground on Brown reaches "
                             "7.00, try White on Red (4F), contrast 7.75"),
              std::string::npos)
        << "check suggests what fix writes";
}

// Under a terminal that shows every colour as the same grey nothing reads: each finding is
// listed as such, the scheme is written unchanged and the status says it still fails.
TEST_F(Huepal, FixSaysWhatCannotBeMendedAndEndsWithOne) {
    // The palette file has one line for each of the 16 colours. Equal colours give every pair the
    // lowest contrast there is, so no replacement can help.
    std::string grey;
    for (int colour = 0; colour < 16; ++colour)
        grey += "#808080\n";
    writeFile(folder / "grey.pal", grey);
    ASSERT_EQ(huepal({"dump", "-o", "shipped.txt"}).status, 0);
    ASSERT_EQ(huepal({"build", "shipped.txt", "-o", "shipped.CFG"}).status, 0);
    const THuepalRun run =
        huepal({"fix", "shipped.CFG", "--terminal-palette", "grey.pal", "-o", "out.CFG"});
    // Status 1 tells findings that remain from status 2, a refused command; the output file is
    // written all the same.
    EXPECT_EQ(run.status, 1) << run.err;
    // The loop below would pass on empty output, so there must be at least one line.
    ASSERT_FALSE(run.out.empty());
    for (const std::string& line : linesOf(run.out))
        EXPECT_NE(line.find("cannot be mended"), std::string::npos) << line;
    EXPECT_EQ(readFile(folder / "out.CFG"), readFile(folder / "shipped.CFG"));
}

TEST_F(Huepal, FixDryRunJsonAndTheTextForm) {
    ASSERT_EQ(huepal({"dump", "-o", "scheme.txt"}).status, 0);
    const std::string text = readFile(folder / "scheme.txt");
    const THuepalRun dry = huepal({"fix", "scheme.txt", "--dry-run"});
    EXPECT_EQ(dry.status, 0);
    // For this scheme fix lists one line per finding, so a dry run shows everything that would be
    // mended.
    EXPECT_EQ(linesOf(dry.out).size(), linesOf(huepal({"check", "scheme.txt"}).out).size());
    EXPECT_EQ(readFile(folder / "scheme.txt"), text) << "nothing written";
    // The folder listing also rules out a stray output or leftover temporary file, which comparing
    // the scheme's text would miss.
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"scheme.txt"});
    // A dry run and an output file contradict each other and are refused together; without either,
    // fix will not overwrite its input unasked.
    EXPECT_EQ(huepal({"fix", "scheme.txt", "--dry-run", "-o", "x"}).status, 2);
    EXPECT_EQ(huepal({"fix", "scheme.txt"}).status, 2) << "no -o";

    // Input and output are the same file, so the scheme has to be read completely before it is
    // replaced.
    const THuepalRun json = huepal({"fix", "scheme.txt", "--format", "json", "-o", "scheme.txt"});
    EXPECT_EQ(json.status, 0) << json.err;
    // Only the beginning is compared, which fixes the order of the keys and entry 4 as the first
    // change without listing the rest.
    EXPECT_EQ(json.out.rfind("{\"changes\": [\n  {\"palette\": \"AllColor\", \"entry\": 4, "
                             "\"group\": \"Menus\", \"item\": \"Shortcut key\", \"adapter\": "
                             "\"color\", \"from\": {\"colours\": \"Brown on LightGray\", ",
                             0),
              0u)
        << json.out;
    EXPECT_NE(json.out.find("\n\"unmended\": []}\n"), std::string::npos);
    EXPECT_EQ(readFile(folder / "scheme.txt").rfind("# huepal text form", 0), 0u)
        << "mended in place, still text";
    // The default options apply to both commands here, and the mended text form is read back
    // directly, without a build.
    EXPECT_EQ(huepal({"check", "scheme.txt"}).status, 0);
}

} // namespace
