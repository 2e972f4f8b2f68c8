/*
 * Checks how the command line is turned into a TSwitches value. The arguments are read in order
 * until one of them is bad or asks for the syntax; until then a later switch replaces an earlier
 * one of its letter, and words without a prefix are passed over. Each test builds its own argument
 * list through read() and looks at the outcome before or along with the values.
 */
#include "app/file_names.h"
#include "app/switches.h"
#include "tests/support/case_names.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The program name takes index 0, so the first argument given here has index 1. The pointers in
// argv refer to the strings in args, which live until the function returns.
TSwitches read(std::vector<std::string> args) {
    std::vector<const char*> argv{"huedemo"};
    for (auto& a : args)
        argv.push_back(a.c_str());
    return readSwitches(int(argv.size()), argv.data());
}

struct PaletteCase {
    const char* name;
    const char* argument;
    short palette;
};

void PrintTo(const PaletteCase& c, std::ostream* os) {
    *os << c.argument;
}

class PaletteSwitch : public testing::TestWithParam<PaletteCase> {};

// The letter after M decides: C, B, M and A give 0, 1, 2 and 3. What follows that letter is
// ignored, so /MAxyz still gives 3.
TEST_P(PaletteSwitch, ChoosesThePaletteWithAnyCaseAndEitherPrefix) {
    TSwitches s = read({GetParam().argument});
    EXPECT_EQ(s.outcome, TSwitches::run);
    EXPECT_EQ(s.requestedPalette, GetParam().palette);
}

INSTANTIATE_TEST_SUITE_P(Letters, PaletteSwitch,
                         testing::Values(PaletteCase{"SlashMCIsAllColor", "/MC", 0},
                                         PaletteCase{"LowerCaseMbIsAllBlackWhite", "/mb", 1},
                                         PaletteCase{"DashMBIsAllBlackWhite", "-MB", 1},
                                         PaletteCase{"MixedCaseMBIsAllBlackWhite", "-mB", 1},
                                         PaletteCase{"MixedCaseMMIsAllMonochrome", "/Mm", 2},
                                         PaletteCase{"DashLowerCaseMaIsAllOther3", "-ma", 3},
                                         PaletteCase{"ALetterMoreIsIgnored", "/MCX", 0},
                                         PaletteCase{"LettersMoreAreIgnored", "/MAxyz", 3}),
                         namedByCase);

struct BadCase {
    const char* name;
    std::vector<std::string> args;
    // An index into argv, where the program name is 0: in foo /MB -x the bad switch has index 3.
    // Stray words and good switches count too.
    int badArgument;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    // Cut to 20 characters, or the names that are too long would fill the test output.
    for (auto& a : c.args)
        *os << a.substr(0, 20) << ' ';
}

class BadParameter : public testing::TestWithParam<BadCase> {};

TEST_P(BadParameter, EndsTheReadingAtTheFirstBadSwitch) {
    TSwitches s = read(GetParam().args);
    EXPECT_EQ(s.outcome, TSwitches::badParameter);
    EXPECT_EQ(s.badArgument, GetParam().badArgument);
}

// One character more than fits, since the buffer also holds the terminator.
const std::string tooLong = std::string(fileNameCapacity, 'x');

INSTANTIATE_TEST_SUITE_P(
    Switches, BadParameter,
    testing::Values(BadCase{"UnknownPaletteLetter", {"/MX"}, 1},
                    BadCase{"PaletteSwitchWithoutItsLetter", {"/M"}, 1},
                    BadCase{"SlashAlone", {"/"}, 1}, BadCase{"DashAlone", {"-"}, 1},
                    BadCase{"UnknownSwitchBeforeTheSyntaxRequest", {"/Q", "/?"}, 1},
                    BadCase{"UnknownSwitchAfterAStrayWordAndAGoodSwitch", {"foo", "/MB", "-x"}, 3},
                    BadCase{"ConfigurationNameTooLong", {"/C" + tooLong}, 1},
                    BadCase{"ResourceNameTooLongAfterAGoodSwitch", {"/MB", "/r" + tooLong}, 2}),
    namedByCase);

TEST(Switches, SyntaxRequestWinsOverEarlierSwitchesButNotOverAnEarlierBadOne) {
    EXPECT_EQ(read({"/MB", "/?"}).outcome, TSwitches::syntaxRequested);
    EXPECT_EQ(read({"-?"}).outcome, TSwitches::syntaxRequested);
    // The syntax request ends the reading, so the bad switch behind it is not reached; in the
    // opposite order below, the bad one ends it first.
    EXPECT_EQ(read({"/?", "/Q"}).outcome, TSwitches::syntaxRequested);
    EXPECT_EQ(read({"/Q", "/?"}).outcome, TSwitches::badParameter);
}

TEST(Switches, LaterSwitchesOfTheSameLetterWin) {
    // Neither prefix nor case makes a different switch: -cb.cfg replaces /Ca.cfg, and /MA replaces
    // /MC.
    TSwitches s = read({"/MC", "/Ca.cfg", "/Rone.rsc", "/MA", "-cb.cfg", "-Rtwo.rsc"});
    EXPECT_EQ(s.outcome, TSwitches::run);
    EXPECT_EQ(s.requestedPalette, 3);
    EXPECT_EQ(s.configFileName, "b.cfg");
    EXPECT_EQ(s.resourceFileName, "two.rsc");
}

TEST(Switches, NamesAreTakenAsGivenAndMayBeEmpty) {
    TSwitches s = read({"/C", "/Rdir.x/noext"});
    // An empty name after /C still counts as given. Without any /C, configFileName tests false
    // instead.
    EXPECT_EQ(s.configFileName, "");
    EXPECT_EQ(s.resourceFileName, "dir.x/noext");
    EXPECT_FALSE(s.requestedPalette);
}

TEST(Switches, ANameThatJustFitsItsBufferIsTaken) {
    // The two characters of the switch itself do not count towards the limit, only the name behind
    // them.
    std::string longest(fileNameCapacity - 1, 'n');
    EXPECT_EQ(read({"/C" + longest}).configFileName, longest);
}

TEST(Switches, ArgumentsThatAreNoSwitchesAreLeftAlone) {
    // A question mark without a prefix is no syntax request, and a .cfg name without /C is no
    // configuration file.
    TSwitches s = read({"foo", "bar.cfg", "?"});
    EXPECT_EQ(s.outcome, TSwitches::run);
    EXPECT_FALSE(s.configFileName);
    EXPECT_FALSE(isSwitch("foo"));
    // The prefix alone makes a switch here, whether or not its letter is a known one.
    EXPECT_TRUE(isSwitch("-foo"));
}

} // namespace
