// huepal set: entries named as a user names them, the byte worked out, and a name that is
// not plain refused with the candidates.
#include "tests/huepal/huepal_fixture.h"

namespace {

// Runs huepal set on a saved scheme and compares the resulting file, the messages and the exit
// status with what is expected. Each TSetCase goes through save, the command and readFile, and
// out.CFG must then be the built-in configuration with one byte changed; palette counts from 0,
// while index is the entry's number and counts from 1. The other tests give several changes in one
// command and the names and colours that are turned down. Files pass from step to step in the
// fixture's folder.
struct TSetCase {
    const char* what;
    std::vector<std::string> args; // after "set scheme.CFG"
    short palette;
    int index;
    uchar attr;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TSetCase; a failure then shows the case's words instead of its raw bytes.
void PrintTo(const TSetCase& c, std::ostream* os) {
    *os << c.what;
}

class HuepalSet : public Huepal, public testing::WithParamInterface<TSetCase> {};

TEST_P(HuepalSet, ChangesTheEntryNamedAndNothingElse) {
    const TSetCase& c = GetParam();
    save("scheme.CFG", builtInConfiguration());
    std::vector<std::string> args = {"set", "scheme.CFG"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The output goes to a second file, so the bytes read back below can only come from this run
    // and not from the saved input.
    args.insert(args.end(), {"-o", "out.CFG"});
    const THuepalRun run = huepal(args);
    ASSERT_EQ(run.status, 0) << run.err;
    // Comparing the whole file is what proves the "nothing else" of the test's name: a second
    // changed entry or setting would fail here too.
    EXPECT_EQ(readFile(folder / "out.CFG"),
              configurationBytes(with(builtInConfiguration(), c.palette, c.index, c.attr)));
}

// The high digit of a byte is the background and the low one the foreground: Green (2) on Blue (1)
// is 0x12, Red (4) on Cyan (3) is 0x34. Where a case names no palette, palette 0 is expected to
// change.
INSTANTIATE_TEST_SUITE_P(
    Cases, HuepalSet,
    testing::Values(
        TSetCase{"number", {"6", "Green on Blue"}, 0, 6, 0x12},
        TSetCase{"number of a palette", {"--palette", "2", "6", "1F"}, 2, 6, 0x1F},
        TSetCase{"palette and number", {"AllOther_3 6", "green ON blue"}, 3, 6, 0x12},
        TSetCase{"group and item", {"Menus / Selected disabled", "Red on Cyan"}, 0, 6, 0x34},
        TSetCase{"letter case and spaces", {"menus  /  selected DISABLED", "34"}, 0, 6, 0x34},
        TSetCase{"palette and name",
                 {"AllBlackWhite Gray Dialog Box / Normal label", "70"},
                 1,
                 38,
                 0x70},
        TSetCase{"an item held by one entry", {"Selection bar", "70"}, 0, 5, 0x70},
        TSetCase{"a name check gives", {"Blue Dialog Box / Disabled cluster", "17"}, 0, 94, 0x17}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a case's name, so "number of a
        // palette" becomes number_of_a_palette.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(Huepal, SetChangesSeveralEntriesAndKeepsTheTextForm) {
    ASSERT_EQ(huepal({"dump", "-o", "scheme.txt"}).status, 0);
    const THuepalRun run = huepal({"set", "scheme.txt", "6", "Green on Blue", "Menus / Normal text",
                                   "Yellow on Blue", "-o", "scheme.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "AllColor 6 Menus / Selected disabled: DarkGray on Blue (18) -> Green on "
                       "Blue (12)\n"
                       "AllColor 2 Menus / Normal text: Black on LightGray (70) -> Yellow on "
                       "Blue (1E)\n");
    const std::string text = readFile(folder / "scheme.txt");
    EXPECT_EQ(text.rfind("# huepal text form", 0), 0u) << "written in place, as text";
    // The "-" stands for the configuration passed as the second argument, so status 0 says that
    // the text file holds just the two changes, 12 in entry 6 and 1E in entry 2.
    const THuepalRun diff =
        huepal({"diff", "scheme.txt", "-"},
               configurationBytes(with(with(builtInConfiguration(), 0, 6, 0x12), 0, 2, 0x1E)));
    EXPECT_EQ(diff.status, 0) << diff.out;

    // Giving entry 6 its built-in byte 18 again undoes the first change, which is why only entry 2
    // still differs in the expected bytes.
    const THuepalRun out = huepal({"set", "scheme.txt", "6", "18", "--format", "cfg", "-o", "-"});
    EXPECT_EQ(out.out, configurationBytes(with(builtInConfiguration(), 0, 2, 0x1E)));
    EXPECT_EQ(out.err, "AllColor 6 Menus / Selected disabled: Green on Blue (12) -> DarkGray on "
                       "Blue (18)\n")
        << "the changes on standard error when the scheme goes to standard output";
}

TEST_F(Huepal, SetRefusesANameOfNoEntryOrOfSeveralAndWritesNothing) {
    save("scheme.CFG", builtInConfiguration());
    // Each pair is the words after the file name and the exact reason. The entry numbers and group
    // names in the reasons come from the program's own entries, so a change to those must be
    // followed here.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"Normal text", "1E"},
         "'Normal text' names 8 entries; say which: 2 Menus / Normal text, 13 Blue Window / "
         "Normal text, 21 Cyan Window / Normal text, 29 Gray Window / Normal text, 37 Gray "
         "Dialog Box / Normal text, 69 Blue Dialog Box / Normal text, 101 Cyan Dialog Box / "
         "Normal text, 133 Help Window / Normal text"},
        {{"Menus / Title", "1E"},
         "no entry is named 'Menus / Title'; that group holds 2 Menus / Normal text, 3 Menus / "
         "Disabled text, 4 Menus / Shortcut key, 5 Menus / Selection bar, 6 Menus / Selected "
         "disabled, 7 Menus / Shortcut selected"},
        {{"Status line", "1E"},
         "no entry is named 'Status line': name it by number or as GROUP / ITEM; the groups are "
         "Desktop, Menus, Blue Window, Cyan Window, Gray Window, Gray Dialog Box, Blue Dialog "
         "Box, Cyan Dialog Box, Help Window, Notice Text"},
        {{"159", "1E"}, "there is no entry 159: entries are 1-158"},
        {{"6", "Pink on Blue"},
         "unknown colour 'Pink': the colours are Black, Blue, Green, "
         "Cyan, Red, Magenta, Brown, LightGray, DarkGray, LightBlue, "
         "LightGreen, LightCyan, LightRed, LightMagenta, Yellow and White"},
        {{"6", "Green"},
         "'Green' is no colours: give \"FOREGROUND on BACKGROUND\" or the byte "
         "in hexadecimal"},
        {{"6"}, "'6' has no colours: give ENTRY \"FG on BG\" pairs"},
        {{"6", "12", "Menus / Selected disabled", "13"},
         "'Menus / Selected disabled' and '6' name the same entry, AllColor 6 Menus / Selected "
         "disabled"},
        {{"AllColor 6", "12", "--palette", "1"},
         "'AllColor 6' names another palette than "
         "--palette"},
    };
    for (const auto& [words, reason] : cases) {
        std::vector<std::string> args = {"set", "scheme.CFG"};
        args.insert(args.end(), words.begin(), words.end());
        args.insert(args.end(), {"-o", "out.CFG"});
        const THuepalRun run = huepal(args);
        EXPECT_EQ(run.status, 2) << reason;
        EXPECT_EQ(run.err, "huepal set: " + reason + "\nTry 'huepal set --help'.\n");
        EXPECT_FALSE(fs::exists(folder / "out.CFG")) << reason;
    }
    // Even a valid change is refused when no output is named.
    EXPECT_EQ(huepal({"set", "scheme.CFG", "6", "12"}).status, 2) << "no -o";
}

} // namespace
