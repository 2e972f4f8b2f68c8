/*
 * Checks where the program keeps its configuration file. A table of environment values tests the
 * choice of the per-user folder by itself. The fixture then builds an installed tree and a build
 * folder in a scratch folder, points XDG_CONFIG_HOME into it and compares the chosen paths. Set-up
 * leaves the per-user folder unmade, so that a test can tell whether the code under test created
 * it.
 */
#include "app/config_location.h"
#include "tests/app/scratch.h"
#include "tests/support/case_names.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// A null pointer stands for an unset variable. An empty expected folder means that neither
// variable gave an absolute path to build on.
struct FolderCase {
    const char* name;
    const char* xdgConfigHome;
    const char* home;
    const char* folder;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class PerUserFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(PerUserFolder, FollowsTheXdgRules) {
    EXPECT_EQ(perUserConfigFolder(GetParam().xdgConfigHome, GetParam().home), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, PerUserFolder,
    testing::Values(FolderCase{"XdgConfigHomeSet", "/x/conf", "/home/u", "/x/conf/huedemo"},
                    FolderCase{"XdgConfigHomeUnset", nullptr, "/home/u", "/home/u/.config/huedemo"},
                    FolderCase{"XdgConfigHomeEmpty", "", "/home/u", "/home/u/.config/huedemo"},
                    FolderCase{"XdgConfigHomeRelativeIsIgnored", "conf", "/home/u",
                               "/home/u/.config/huedemo"},
                    FolderCase{"NoHome", nullptr, nullptr, ""}, FolderCase{"EmptyHome", "", "", ""},
                    FolderCase{"RelativeHome", nullptr, "home/u", ""}),
    namedByCase);

// A variable of the environment set for one test and put back as it was afterwards.
class TSetVariable : TSavedVariable {
public:
    // The base class is constructed first, so it sees the variable as it was before setenv
    // overwrites it.
    TSetVariable(const char* variable, const std::string& value) : TSavedVariable(variable) {
        setenv(variable, value.c_str(), 1);
    }
};

// A folder holding a build-folder program, an installed tree and a per-user folder.
class DefaultConfiguration : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder / "prefix/bin");
        fs::create_directories(folder / "prefix/share/huedemo");
        fs::create_directories(folder / "build");
    }

    // The order of these members matters: the variable and both paths are built from folder, which
    // must therefore be declared first.
    TScratchFolder folder{"huedemo-config-location"};
    TSetVariable xdg{"XDG_CONFIG_HOME", (folder / "conf").string()};
    const std::string installed = (folder / "prefix/bin/huedemox.CFG").string();
    const std::string perUser = (folder / "conf/huedemo/huedemox.CFG").string();
};

TEST_F(DefaultConfiguration, AnInstalledProgramUsesThePerUserFolder) {
    // The program file is huedemox but the folders are named huedemo: the per-user file takes its
    // name from the program, its folder does not.
    EXPECT_TRUE(isInstalledProgram((folder / "prefix/bin/huedemox").string()));
    EXPECT_EQ(defaultConfigurationFile(installed), perUser);
}

TEST_F(DefaultConfiguration, AFileBesideAnInstalledProgramMakesItAPortableCopy) {
    // The temporary stream closes at the end of the statement, so the file exists when the next
    // line looks for it.
    std::ofstream(installed) << "kept";
    EXPECT_EQ(defaultConfigurationFile(installed), installed);
}

TEST_F(DefaultConfiguration, ABuildFolderOrABinFolderWithoutDataKeepsTheFileBeside) {
    const std::string build = (folder / "build/huedemo.CFG").string();
    EXPECT_EQ(defaultConfigurationFile(build), build);
    // This bin folder has no share/huedemo beside it, which is what sets it apart from prefix/bin.
    fs::create_directories(folder / "other/bin");
    const std::string bin = (folder / "other/bin/huedemo.CFG").string();
    EXPECT_FALSE(isInstalledProgram((folder / "other/bin/huedemo").string()));
    EXPECT_EQ(defaultConfigurationFile(bin), bin);
}

TEST_F(DefaultConfiguration, TheFirstSaveFindsThePerUserFolderMadeForTheUserAlone) {
    makePerUserConfigFolderFor(perUser);
    struct stat made {};
    ASSERT_EQ(stat((folder / "conf/huedemo").c_str(), &made), 0);
    EXPECT_TRUE(S_ISDIR(made.st_mode));
    EXPECT_EQ(made.st_mode & 0777, 0700u);
    // The parent did not exist either, and it must get the same owner-only mode.
    ASSERT_EQ(stat((folder / "conf").c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0700u);
}

TEST_F(DefaultConfiguration, ANameChosenElsewhereGetsNoFolderMade) {
    makePerUserConfigFolderFor((folder / "elsewhere/huedemo.CFG").string());
    // This name lies one level below the per-user folder, not directly in it, so it does not match
    // and not even conf is made.
    makePerUserConfigFolderFor((folder / "conf/huedemo/deeper/huedemo.CFG").string());
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));
    EXPECT_FALSE(fs::exists(folder / "conf"));
}

} // namespace
