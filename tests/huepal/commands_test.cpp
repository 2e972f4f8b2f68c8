// huepal's commands as a user runs them: output, exit codes, messages, and what is written.
#include "persist/configuration_record.h"
#include "tests/huepal/huepal_fixture.h"
#include "tests/support/small_file_system.h"
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the huepal program through the Huepal fixture and compares its exit status, standard
// output, standard error and files with expected texts or their beginnings. The parameterised
// cases cover the check command: a case holds an edited configuration, which is saved, checked and
// matched against the lines expected. The later tests often chain commands, so that one run reads
// what an earlier one wrote into the fixture's folder, and then look at that folder to see that a
// refusal left nothing behind. Exit status 0 means nothing to report, 1 findings or differences, 2
// an error.
struct TCheckCase {
    // Serves both as the printed form of the case and, with spaces turned into underscores, as its
    // test name, so it must be unique and hold only letters, digits, underscores and spaces.
    const char* what;
    TConfiguration configuration;
    // Appended after "check scheme.CFG", so a case gives only its extra options.
    std::vector<std::string> args;
    // Expected standard output, compared whole; empty for a palette without findings and also for
    // a usage error, whose message goes to standard error.
    std::string lines;
    // Tells apart the two kinds of empty output: 0 when nothing was found, 2 when an option was
    // refused.
    int status;
};
// GoogleTest finds this overload through the namespace of the type and uses it in failure
// messages; without it the parameter would be printed as raw bytes.
void PrintTo(const TCheckCase& c, std::ostream* os) {
    *os << c.what;
}

// Huepal is already a test fixture, so only the parameter interface is added; this gives the test
// save() and huepal() as well as GetParam().
class HuepalCheck : public Huepal, public testing::WithParamInterface<TCheckCase> {};

TEST_P(HuepalCheck, ListsTheUnreadableEntries) {
    const TCheckCase& c = GetParam();
    save("scheme.CFG", c.configuration);
    std::vector<std::string> args = {"check", "scheme.CFG"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const THuepalRun run = huepal(args);
    // The output goes through withoutSightings first, so the cases pin only the text that it
    // leaves.
    EXPECT_EQ(withoutSightings(run.out), c.lines);
    // Standard error is shown only when the status is wrong. The cases with status 2 therefore do
    // not check the wording of the refusal.
    EXPECT_EQ(run.status, c.status) << run.err;
}

// In a colour byte the high digit is the background and the low digit the foreground: 13 is Cyan
// on Blue. Several cases change more entries than they expect to see, which proves a filter: with
// AllMonochrome 37, 146 and 38 changed and no --adapter, only 38 is listed, while --adapter color
// does list 37. The two cases with 78 at contrast 3.21 bracket the limit: it passes by default and
// fails at --min-ratio 3.5. For 87 at a ratio of 8 no foreground is enough, so the suggestion
// changes the background too.
INSTANTIATE_TEST_SUITE_P(
    Cases, HuepalCheck,
    testing::Values(
        TCheckCase{"clean", clean(), {}, "", 0},
        TCheckCase{"invisible",
                   with(clean(), 0, 13, 0x77),
                   {},
                   "AllColor 13 Blue Window / Normal text: invisible, LightGray on LightGray (77), "
                   "contrast 1.00; try DarkGray on LightGray (78), contrast 3.21\n",
                   1},
        TCheckCase{"monochrome palette on a colour adapter",
                   with(clean(), 2, 37, 0x76),
                   {"--adapter", "color"},
                   "AllMonochrome 37 Gray Dialog Box / Normal text: low contrast, Brown on "
                   "LightGray (76), contrast 2.26; try Red on LightGray (74), contrast 3.34\n",
                   1},
        TCheckCase{"monochrome palette as the monochrome screen shows it",
                   with(with(with(clean(), 2, 37, 0x76), 2, 146, 0x01), 2, 38, 0x00),
                   {},
                   "AllMonochrome 38 Gray Dialog Box / Normal label: invisible, hidden (00), "
                   "contrast 1.00; try normal (07), contrast 9.04\n",
                   1},
        TCheckCase{"black and white adapter",
                   with(with(clean(), 1, 2, 0x13), 0, 2, 0x13),
                   {"--adapter", "bw", "--palette", "0"},
                   "AllColor 2 Menus / Normal text: low contrast, Cyan on Blue (13) shown as "
                   "DarkGray on Black, contrast 2.82; try LightGray on Blue (17) shown as "
                   "LightGray on Black, contrast 9.04\n",
                   1},
        TCheckCase{"black and white palette on its adapter",
                   with(clean(), 1, 2, 0x13),
                   {},
                   "AllBlackWhite 2 Menus / Normal text: low contrast, Cyan on Blue (13) shown "
                   "as DarkGray on Black, contrast 2.82; try LightGray on Blue (17) shown as "
                   "LightGray on Black, contrast 9.04\n",
                   1},
        TCheckCase{"normal vision", with(clean(), 0, 2, 0x0C), {"--min-ratio", "5"}, "", 0},
        TCheckCase{"protanopia",
                   with(clean(), 0, 2, 0x0C),
                   {"--min-ratio", "5", "--vision", "protanopia"},
                   "AllColor 2 Menus / Normal text: low contrast, LightRed on Black (0C), "
                   "contrast 4.89; try LightGray on Black (07), contrast 9.04\n",
                   1},
        TCheckCase{"achromatopsia keeps luminance contrast",
                   with(clean(), 0, 2, 0x0C),
                   {"--min-ratio", "5", "--vision", "achromatopsia"},
                   "",
                   0},
        TCheckCase{
            "no foreground reaches the ratio",
            with(clean(), 0, 13, 0x87),
            {"--min-ratio", "8"},
            "AllColor 13 Blue Window / Normal text: low contrast, LightGray on DarkGray (87), "
            "contrast 3.21; no foreground on DarkGray reaches 8.00, try LightGray on "
            "Black (07), contrast 9.04\n",
            1},
        TCheckCase{"a bad vision", clean(), {"--vision", "protan"}, "", 2},
        TCheckCase{"a bad adapter", clean(), {"--adapter", "ega"}, "", 2},
        TCheckCase{"a bad format", clean(), {"--format", "xml"}, "", 2},
        TCheckCase{"no item in the dialog",
                   with(clean(), 3, 62, 0x38),
                   {},
                   "AllOther_3 62 Gray Dialog Box / Disabled cluster items (no item in the colour "
                   "dialog): low contrast (inactive item, judged at 3.00), DarkGray on Cyan "
                   "(38), contrast 2.60; try Black on Cyan (30), contrast 7.33\n",
                   1},
        TCheckCase{"meant to show nothing", with(clean(), 0, 15, 0x11), {}, "", 0},
        TCheckCase{"a higher minimum",
                   with(clean(), 1, 1, 0x78),
                   {"--min-ratio", "3.5"},
                   "AllBlackWhite 1 Desktop / Background: low contrast, DarkGray on LightGray "
                   "(78), contrast 3.21; try Black on LightGray (70), contrast 9.04\n",
                   1},
        TCheckCase{"the default minimum", with(clean(), 1, 1, 0x78), {}, "", 0},
        TCheckCase{"one palette",
                   with(with(clean(), 0, 13, 0x77), 1, 13, 0x77),
                   {"--palette", "AllBlackWhite"},
                   "AllBlackWhite 13 Blue Window / Normal text: invisible, LightGray on LightGray "
                   "(77), contrast 1.00; try DarkGray on LightGray (78), contrast 3.21\n",
                   1},
        TCheckCase{
            "bright background",
            with(clean(), 0, 13, 0xFF),
            {"--palette=0"},
            "AllColor 13 Blue Window / Normal text: invisible, White on White (FF), contrast "
            "1.00; try DarkGray on White (F8), contrast 7.46\n",
            1},
        TCheckCase{"a bad minimum", clean(), {"--min-ratio", "0.5"}, "", 2},
        TCheckCase{"a bad palette", clean(), {"--palette", "4"}, "", 2}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest does not accept spaces in the name of a parameterised test: "a bad vision"
        // becomes "a_bad_vision".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(Huepal, CheckNamesTheExtendedEntriesOnlyInHuedemox) {
    // The same saved file is checked twice, so the differing results come from the variant alone:
    // byte 66 has equal foreground and background, yet counts only where the entry is drawn.
    save("scheme.CFG", with(clean(), 0, 140, 0x66));
    EXPECT_EQ(huepal({"check", "scheme.CFG"}).status, 0) << "huedemo draws no entry 140";
    const THuepalRun x = huepal({"check", "scheme.CFG", "--variant", "x"});
    EXPECT_EQ(x.status, 1);
    // The prefix is 8 letters, a space, 3 digits and a space, 13 characters in all. Taking substr
    // from position 0 is valid even on empty output, so a failed run fails the comparison instead
    // of throwing.
    EXPECT_EQ(x.out.substr(0, 13), "AllColor 140 ");
    // Looks only for the separator between group and item, so the names themselves are not fixed
    // here.
    EXPECT_NE(x.out.find(" / "), std::string::npos) << "named as huedemox's dialog names it";
}

TEST_F(Huepal, DumpThenBuildGivesTheSameBytes) {
    // Sets a palette byte, the selector and the screen mode, so that a text form which lost one of
    // these three parts could not give the same bytes back.
    TConfiguration edited = with(builtInConfiguration(), 2, 99, 0xA5);
    edited.selector = 3;
    edited.screenMode = 0x0103;
    save("a.CFG", edited);
    const std::string bytes = readFile(folder / "a.CFG");
    // An assertion that stops the test, because the build below reads the a.txt written here.
    ASSERT_EQ(huepal({"dump", "a.CFG", "-o", "a.txt"}).status, 0);
    const THuepalRun build = huepal({"build", "a.txt", "-o", "b.CFG"});
    EXPECT_EQ(build.status, 0) << build.err;
    EXPECT_EQ(readFile(folder / "b.CFG"), bytes);
    // Without -o the dump goes to standard output and must match what -o wrote to the file.
    EXPECT_EQ(huepal({"dump", "a.CFG"}).out, readFile(folder / "a.txt")) << "-o - by default";

    // With no input file, dump takes the built-in configuration; build then sends the binary form
    // to standard output because of "-o -".
    ASSERT_EQ(huepal({"dump", "-o", "builtin.txt"}).status, 0);
    ASSERT_EQ(huepal({"build", "builtin.txt", "-o", "-"}).out,
              configurationBytes(builtInConfiguration()));
}

// Every byte in some entry: the longest colour names (AD, DA, DD) keep a space before the byte.
TEST_F(Huepal, DumpThenBuildGivesBackEveryByte) {
    TConfiguration every = builtInConfiguration();
    // Fills the palettes one after another: the quotient picks the palette and the remainder the
    // place in it. Byte 0 lands in the first place of palette 0, and the first byte equal to
    // applicationPaletteLength opens palette 1. Entries past byte 255 keep their built-in colours.
    for (int byte = 0; byte < 256; ++byte)
        every.palettes[size_t(byte / applicationPaletteLength)]
                      [size_t(byte % applicationPaletteLength)] = uchar(byte);
    save("every.CFG", every);
    ASSERT_EQ(huepal({"dump", "every.CFG", "-o", "every.txt"}).status, 0);
    const std::string text = readFile(folder / "every.txt");
    // DD is one of the longest colour pairs. Without the space before the byte, name and number
    // would run together and build could not split them.
    EXPECT_NE(text.find("LightMagenta on LightMagenta DD\n"), std::string::npos);
    EXPECT_NE(text.find("AllColor      62   Gray Dialog Box / Disabled cluster items (no item"),
              std::string::npos)
        << "named as check names it";
    const THuepalRun build = huepal({"build", "every.txt", "-o", "back.CFG"});
    EXPECT_EQ(build.status, 0) << build.err;
    // Compared with the bytes made from the structure in memory, not with the saved file, so the
    // round trip is measured against the source itself.
    EXPECT_EQ(readFile(folder / "back.CFG"), configurationBytes(every));
}

// A text form with a stray control byte is still a text form: the line is named.
TEST_F(Huepal, AControlByteInATextFormIsNamedWithItsLine) {
    ASSERT_EQ(huepal({"dump", "-o", "a.txt"}).status, 0);
    std::string text = readFile(folder / "a.txt");
    text.insert(text.find("AllColor      3 ") + 10, 1, '\x1B');
    writeFile(folder / "a.txt", text);
    const THuepalRun run = huepal({"build", "a.txt", "-o", "b.CFG"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "huepal build: a.txt: line 5: a control byte 0x1B in column 11: a text "
                       "form holds none but tab, CR and LF\n");
    // The output name was new, so a refused build must not even create it.
    EXPECT_FALSE(fs::exists(folder / "b.CFG"));
}

TEST_F(Huepal, BuildRefusesAFaultyTextAndWritesNothing) {
    ASSERT_EQ(huepal({"dump", "-o", "a.txt"}).status, 0);
    std::string text = readFile(folder / "a.txt");
    const std::string entry2 = "Black on LightGray           70";
    text.replace(text.find(entry2), entry2.size(), "Black on LightGray           71");
    writeFile(folder / "a.txt", text);
    // An earlier file under the output name shows that the refusal comes before the old content is
    // touched.
    writeFile(folder / "old.CFG", "kept");
    const THuepalRun run = huepal({"build", "a.txt", "-o", "old.CFG"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "huepal build: a.txt: line 4: in AllColor entry 2 the colours Black on "
                       "LightGray make 70, not 71\n");
    EXPECT_EQ(readFile(folder / "old.CFG"), "kept");
    // The exact list of files also rules out a leftover temporary file beside the output.
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"a.txt", "old.CFG"}));

    // Unlike dump, build has no default output. The text is still faulty here, but the missing
    // option is what gets reported.
    const THuepalRun noOutput = huepal({"build", "a.txt"});
    EXPECT_EQ(noOutput.status, 2);
    EXPECT_NE(noOutput.err.find("-o CFG is missing"), std::string::npos) << noOutput.err;
}

TEST_F(Huepal, DiffListsTheEntriesThatDiffer) {
    save("a.CFG", builtInConfiguration());
    // One changed entry has a name in the dialog and the other, AllOther_3 15, has none, so the
    // expected output covers both forms of line.
    TConfiguration b = with(with(builtInConfiguration(), 0, 2, 0x1F), 3, 15, 0x00);
    b.selector = 1;
    save("b.CFG", b);
    // The text form of b.CFG lets the runs below compare a binary file with a text one.
    ASSERT_EQ(huepal({"dump", "b.CFG", "-o", "b.txt"}).status, 0);

    const THuepalRun same = huepal({"diff", "a.CFG", "a.CFG"});
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "");
    // The arrow runs from the first file to the second: a.CFG holds 70 where b.txt holds 1F.
    // Entries come in palette order and the settings after them.
    const THuepalRun differ = huepal({"diff", "a.CFG", "b.txt"});
    EXPECT_EQ(differ.status, 1) << differ.err;
    EXPECT_EQ(differ.out, "AllColor 2 Menus / Normal text: Black on LightGray (70) -> White on "
                          "Blue (1F)\n"
                          "AllOther_3 15: White on Blue (1F) -> Black on Black (00)\n"
                          "selector: 0 -> 1\n");
    // Status 0 here means that the comparison is made on the configurations read, not on the bytes
    // of the files.
    EXPECT_EQ(huepal({"diff", "b.CFG", "b.txt"}).status, 0) << "a file and its text form";
}

TEST_F(Huepal, HelpAndVersion) {
    const THuepalRun help = huepal({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"export", "import", "render", "check", "dump", "build", "diff"}) {
        // The two spaces before and the one after make this match a command's row in the list, not
        // the same word inside a sentence.
        EXPECT_NE(help.out.find(std::string("  ") + command + " "), std::string::npos) << command;
        const THuepalRun own = huepal({command, "--help"});
        EXPECT_EQ(own.status, 0) << command;
        // Calling rfind with position 0 can match only at the very start, so it returns 0 for a
        // prefix and npos otherwise. The tests below use the same idiom for messages whose end is
        // not pinned.
        EXPECT_EQ(own.out.rfind(std::string("usage: huepal ") + command, 0), 0u) << own.out;
    }
    const THuepalRun version = huepal({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("huepal ", 0), 0u);
    EXPECT_EQ(huepal({"-V"}).out, version.out);
    EXPECT_EQ(huepal({}).status, 2) << "no command";
}

// --variant before the command as after it; -- ends the options, so a file may start with -.
TEST_F(Huepal, OptionsOfEveryCommandMayComeFirstAndDashDashEndsThem) {
    // The reference output for the two other spellings, with the option before the command as two
    // words or joined by an equals sign.
    const THuepalRun after = huepal({"dump", "--variant", "x"});
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(huepal({"--variant", "x", "dump"}).out, after.out);
    EXPECT_EQ(huepal({"--variant=x", "dump"}).out, after.out);
    // Without this the comparisons above would also pass if --variant were silently ignored.
    EXPECT_NE(huepal({"dump"}).out, after.out) << "huedemox names entries of its own";
    // Options before and after the command are counted together, so a repeat is refused even when
    // both values agree.
    EXPECT_EQ(huepal({"--variant", "x", "dump", "--variant", "x"})
                  .err.rfind("huepal dump: option '--variant' is given twice", 0),
              0u);
    EXPECT_EQ(huepal({"--variant", "y", "dump"}).err.rfind("huepal dump: --variant takes x", 0),
              0u);

    // Creates a file whose name is also an option, which "dump -o" alone would take as the option.
    save("-o", builtInConfiguration());
    const THuepalRun dashed = huepal({"dump", "--", "-o"});
    EXPECT_EQ(dashed.status, 0) << dashed.err;
    // The path "./-o" reaches the same file without "--", which gives an independent output to
    // compare with.
    EXPECT_EQ(dashed.out, huepal({"dump", "./-o"}).out);
    // After "--" even a known option is a file name: the complaint is that the file does not
    // exist, not that the option lacks a value.
    EXPECT_EQ(huepal({"dump", "--", "--variant"}).err,
              "huepal dump: --variant: No such file or directory\n");
}

TEST_F(Huepal, UsageErrorsSayWhatIsWrongAndExitWith2) {
    // Pairs of arguments and the beginning of the message. The cases also fix what is reported
    // first: "watch none.CFG" names the missing file, but with a bad --vision or --screen the
    // option is named, so options are checked before the file is opened.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"paint"}, "huepal: unknown command 'paint'"},
        {{"export", "--colour", "red"}, "huepal export: unknown option '--colour'"},
        {{"export", "-o"}, "huepal export: option '-o' needs a value"},
        {{"export", "-o", "a", "-o", "b"}, "huepal export: option '-o' is given twice"},
        {{"diff", "a.CFG"}, "huepal diff: files are missing"},
        {{"dump", "a", "b"}, "huepal dump: too many files: 'b' is one more"},
        {{"render"}, "huepal render: --screen is missing"},
        {{"render", "--screen", "desk"},
         "huepal render: --screen takes about, windows, dialogs, gray-dialog, blue-dialog, "
         "cyan-dialog, colors, menus, blue-window, gray-window, cyan-window, windows-menu, "
         "gray-history, blue-history, cyan-history, gray-cluster, blue-cluster, cyan-cluster, "
         "gray-pressed, blue-pressed, cyan-pressed, stacked, file-dialog or specimens, not 'desk'"},
        {{"render", "--screen", "about", "--adapter", "cga"},
         "huepal render: --adapter takes color, bw or mono, not 'cga'"},
        {{"render", "--screen", "about", "--format", "ansi", "--colors", "8"},
         "huepal render: --colors takes 16, 256 or 24bit, not '8'"},
        {{"render", "--screen", "about", "--colors", "16"},
         "huepal render: --colors is for --format ansi"},
        {{"render", "--screen", "about", "--vision", "red"},
         "huepal render: --vision takes normal, protanopia, deuteranopia, tritanopia or "
         "achromatopsia, not 'red'"},
        {{"render", "--screen", "colors", "--focus", "buttons"},
         "huepal render: --focus takes groups or items, not 'buttons'"},
        {{"render", "--screen", "about", "--size", "80x43"},
         "huepal render: --size takes 80x25 or 80x50, not '80x43'"},
        {{"render", "--screen", "about", "--format", "png"},
         "huepal render: --format takes svg, html, ansi or cells, not 'png'"},
        {{"render", "--screen", "menus", "--menu", "File"},
         "huepal render: the menu bar has no menu \"File\""},
        {{"watch"}, "huepal watch: a file is missing"},
        {{"watch", "-"}, "huepal watch: standard input ('-') cannot be watched: name a file"},
        {{"watch", "none.CFG"}, "huepal watch: none.CFG: No such file or directory"},
        {{"watch", "none.CFG", "--vision", "red"}, "huepal watch: --vision takes normal,"},
        {{"watch", "none.CFG", "--screen", "desk"}, "huepal watch: --screen takes about,"},
        {{"check", "--variant", "y"}, "huepal check: --variant takes x (huedemox) or huedemo"},
    };
    for (const auto& [args, message] : cases) {
        const THuepalRun run = huepal(args);
        EXPECT_EQ(run.status, 2) << message;
        // Only the beginning is compared, since a message may go on, for example with a hint to
        // try --help.
        EXPECT_EQ(run.err.rfind(message, 0), 0u) << run.err;
        EXPECT_EQ(run.out, "") << message;
    }
    // Checked once after the loop: the folder started empty, and a run that got as far as writing
    // its output, such as "export -o a -o b", would have left a file.
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(Huepal, WatchRefusesAFileThatDoesNotDrawAndAnythingButATerminal) {
    writeFile(folder / "bad.txt", "AllColor 1 nonsense\n");
    THuepalRun run = huepal({"watch", "bad.txt"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("huepal watch: bad.txt: line 1: ", 0), 0u) << run.err;
    // A valid configuration takes the run past reading the file, to the check of the terminal.
    writeFile(folder / "good.CFG", configurationBytes(builtInConfiguration()));
    run = huepal({"watch", "good.CFG"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("huepal watch: standard input and output must be a terminal", 0), 0u)
        << run.err;
    EXPECT_EQ(run.out, "");
}

// Files that hold no configuration, for every command that reads one.
TEST_F(Huepal, BadFilesAreRefusedWithTheirNameAndReason) {
    // A fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 random(13);
    std::string noise(640, '\0');
    for (char& c : noise)
        c = char(random());
    // With 640 bytes the noise has the right length and cannot be refused for its size. Setting
    // the first byte keeps the bytes from passing as anything but a binary file with a bad
    // palette.
    noise[0] = char(0x9E);
    writeFile(folder / "empty", "");
    // 100 bytes of a value that is no text: refused for its length as a binary file, whereas the
    // short file of words below is read as a text form and refused for its first word.
    writeFile(folder / "short", std::string(100, char(0x9E)));
    writeFile(folder / "long", configurationBytes(builtInConfiguration()) + "x");
    writeFile(folder / "noise", noise);
    writeFile(folder / "words", "a few words\n");
    // 3 << 20 is 3145728, the length that the message must give.
    writeFile(folder / "huge", std::string(3 << 20, 'x'));
    fs::create_directory(folder / "folder");
    save("good.CFG", builtInConfiguration());
    // File names with the beginning of the reason expected; "missing" is deliberately not created.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"missing", "No such file or directory"},
        {"empty", "is empty"},
        {"short", "is no configuration file: it holds 100 bytes, not 640"},
        {"long", "is no configuration file: it holds 641 bytes, not 640"},
        {"noise", "is no configuration file: palette "},
        {"words", "line 1: unknown palette or setting 'a'"},
        {"huge", "is 3145728 bytes long, far more than a configuration or its text form"},
        {"folder", "is a folder, not a file"},
    };
    // The "@" stands for the bad file. diff appears twice so that both of its positions are tried,
    // with good.CFG in the other.
    const std::vector<std::vector<std::string>> commands = {
        {"export", "@", "-o", "out"},
        {"render", "@", "--screen", "about", "-o", "out"},
        {"check", "@"},
        {"dump", "@", "-o", "out"},
        {"build", "@", "-o", "out"},
        {"diff", "@", "good.CFG"},
        {"diff", "good.CFG", "@"},
        {"export", "@", "--variant", "x", "-o", "out"},
    };
    // Eight commands with eight files make 64 runs. They share the folder, which works because a
    // refused run must leave no "out" for the next to trip over.
    for (const auto& command : commands)
        for (const auto& [file, reason] : files) {
            std::vector<std::string> args = command;
            // Replaces only arguments that are exactly "@", in a copy, so the command can be used
            // again with the next file.
            std::replace(args.begin(), args.end(), std::string("@"), file);
            const THuepalRun run = huepal(args);
            const std::string expected = "huepal " + command[0] + ": " + file + ": " + reason;
            // For diff this also keeps an unreadable file, status 2, apart from files that differ,
            // status 1.
            EXPECT_EQ(run.status, 2) << expected;
            EXPECT_EQ(run.err.rfind(expected, 0), 0u) << run.err;
            EXPECT_EQ(run.out, "");
            EXPECT_FALSE(fs::exists(folder / "out")) << expected;
        }
}

// Files from standard input, texts as editors on other systems save them, and every fault of
// a text at once, one line each.
TEST_F(Huepal, ReadsStandardInputAndEditorsTextsAndReportsEveryFault) {
    TConfiguration edited = with(builtInConfiguration(), 1, 7, 0x4E);
    edited.screenMode = 0x0102;
    // The second argument of huepal() is what the program reads on standard input, here the binary
    // form.
    const std::string text = huepal({"dump", "-"}, configurationBytes(edited)).out;
    // Starts with the UTF-8 byte order mark, and the loop turns each LF into CR LF, as some
    // editors save texts. Build must still give the original bytes.
    std::string crlf = "\xEF\xBB\xBF";
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const THuepalRun built = huepal({"build", "-", "-o", "-"}, crlf);
    EXPECT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(built.out, configurationBytes(edited));

    std::string faulty = text;
    // Both replacements keep the length of the text, 16 and 8 characters, so line numbers stay as
    // they were.
    faulty.replace(faulty.find("screen-mode 0102"), 16, "screen-mode 9999");
    faulty.replace(faulty.find("AllColor      3 "), 8, "AllColr ");
    const THuepalRun refused = huepal({"build", "-", "-o", "out.CFG"}, faulty);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "huepal build: standard input: line 5: unknown palette or setting 'AllColr' "
              "(palettes: AllColor, AllBlackWhite, AllMonochrome, AllOther_3; settings: "
              "screen-mode, selector)\n"
              "huepal build: standard input: line 635: screen-mode takes one of 0002, 0003, "
              "0007, 0102 or 0103, not '9999'\n"
              "huepal build: standard input: line 637: AllColor entry 3 is missing\n");
    EXPECT_FALSE(fs::exists(folder / "out.CFG"));

    TConfiguration oddMode = builtInConfiguration();
    // A binary file is held to the same list of screen modes as a text, even though its size and
    // palettes are right.
    oddMode.screenMode = 0x9999;
    save("odd.CFG", oddMode);
    EXPECT_EQ(huepal({"dump", "odd.CFG"}).err,
              "huepal dump: odd.CFG: holds the screen mode 9999, none of 0002, 0003, 0007, 0102 "
              "or 0103 that the programs save\n");
    // Standard input can be read only once, so it cannot stand for both files.
    EXPECT_EQ(huepal({"diff", "-", "-"}).err,
              "huepal diff: only one of the two files can be standard input\n"
              "Try 'huepal diff --help'.\n");
    EXPECT_EQ(huepal({"check", "-"}).err, "huepal check: standard input: is empty\n");
}

TEST_F(Huepal, AFailedWriteLeavesTheEarlierFileWhole) {
    TSmallFileSystem small;
    // Where the small file system cannot be mounted the test is skipped with the reason, since
    // without it there is no full disk to write to.
    if (!small.mounted()) GTEST_SKIP() << small.whyNotMounted();
    writeFile(small / "PALETTE.DEF", "the earlier export");
    // The earlier file must be written before the space is used up, or there would be no room for
    // it.
    small.fill();
    const THuepalRun run = huepal({"export", "-o", (small / "PALETTE.DEF").string()});
    EXPECT_EQ(run.status, 2);
    // The system's reason after the path is left open; what counts is that the failure is reported
    // for this file and that its old content survives.
    EXPECT_EQ(run.err.rfind("huepal export: " + (small / "PALETTE.DEF").string() + ": ", 0), 0u)
        << run.err;
    EXPECT_EQ(readFile(small / "PALETTE.DEF"), "the earlier export");
}

// What the system refuses a write is an error like any other: said, exit code 2, no file left;
// only a reader gone away ends the run quietly, with the status of SIGPIPE as other tools do.
TEST_F(Huepal, AFileTooLargeIsSaidWithExitCode2AndAReaderGoneEndsQuietly) {
    // The run may write files of at most 1024 bytes, and the picture is larger, so the write fails
    // partway through.
    const THuepalRun large = runHuepal({"render", "--screen", "about", "-o", "about.svg"},
                                       folder.path(), "", {.fileSize = 1024});
    EXPECT_EQ(large.status, 2);
    EXPECT_EQ(large.err, "huepal render: about.svg: File too large\n");
    // An empty folder shows that neither a partial picture nor a temporary file remains.
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{});

    // Named through /proc, an earlier file is still replaced whole or not at all.
    writeFile(folder / "about.svg", "the earlier picture");
    // /proc/self/cwd leads to the working directory of the process that opens it, so this names
    // the same about.svg by another path.
    const THuepalRun through =
        runHuepal({"render", "--screen", "about", "-o", "/proc/self/cwd/about.svg"}, folder.path(),
                  "", {.fileSize = 1024});
    EXPECT_EQ(through.status, 2);
    EXPECT_EQ(through.err, "huepal render: /proc/self/cwd/about.svg: File too large\n");
    EXPECT_EQ(readFile(folder / "about.svg"), "the earlier picture");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"about.svg"});
    fs::remove(folder / "about.svg");

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"dump"}, {"check"}, {"render", "--screen", "about"}}) {
        const THuepalRun gone = runHuepal(args, folder.path(), "", {.outputReaderGone = true});
        // 141 is 128 + 13, the status a shell reports for a process ended by SIGPIPE, signal 13.
        EXPECT_EQ(gone.status, 141) << args[0];
        EXPECT_EQ(gone.err.find("standard output"), std::string::npos) << gone.err;
    }
}

// Names go to stderr with their control bytes as escapes, never raw.
TEST_F(Huepal, ControlBytesOfNamesInMessagesAreShownAsEscapes) {
    // ESC and BEL are the control bytes here, and both must come out as a backslash, x and two hex
    // digits. Written raw, such a name could act on the user's terminal instead of being shown.
    EXPECT_EQ(huepal({"export", "no\x1b]0;pwned\a.CFG"}).err,
              "huepal export: no\\x1b]0;pwned\\x07.CFG: No such file or directory\n");
    EXPECT_EQ(huepal({"\x1b[2J"}).err,
              "huepal: unknown command '\\x1b[2J'\nTry 'huepal --help'.\n");
}

// Special files get the bytes straight and stay what they are: the name of an open file (as
// /dev/stdout is) and a FIFO with a reader.
TEST_F(Huepal, OutputToAnOpenFilesNameOrAFifoGoesStraightThere) {
    // An ordinary export gives the reference bytes for the two special outputs.
    const THuepalRun toFile = huepal({"export", "-o", "PALETTE.DEF"});
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    const std::string exported = readFile(folder / "PALETTE.DEF");

    // /proc/self/fd/1 names the standard output that the process already has open; the bytes must
    // arrive there.
    const THuepalRun toStdout = huepal({"export", "-o", "/proc/self/fd/1"});
    EXPECT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out, exported);

    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0666), 0);
    // The reader has to be open before huepal runs, since opening a FIFO for writing waits for
    // one. O_NONBLOCK lets this open return at once though there is no writer yet. Nothing is read
    // until huepal has ended, so the export must fit in the pipe's buffer.
    const int reader = open((folder / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
    const THuepalRun toFifo = huepal({"export", "-o", "fifo"});
    EXPECT_EQ(toFifo.status, 0) << toFifo.err;
    // One byte more than expected, so that surplus output would show as a longer string.
    std::string got(exported.size() + 1, '\0');
    // A failed read returns -1, which would become a huge size; the maximum with 0 turns it into
    // an empty string that fails the comparison.
    got.resize(size_t(std::max<ssize_t>(read(reader, got.data(), got.size()), 0)));
    close(reader);
    EXPECT_EQ(got, exported);
    // Replacing the output by renaming a new file over it would have left a regular file here.
    EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
}

} // namespace
