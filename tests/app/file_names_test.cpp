/*
 * Table-driven checks of the file name helpers: replacing or dropping an extension, deciding
 * whether a resource name means the program file, the length limit of a name buffer and finding
 * the running program. Each table row becomes a test of its own, and its PrintTo overload
 * describes the row when it fails.
 */
#include "app/file_names.h"
#include "tests/support/case_names.h"
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct ExtensionCase {
    const char* name;
    const char* path;
    const char* withCfg;
    const char* stem;
};

// gtest finds PrintTo by the argument's namespace; without it a failure would show the raw bytes
// of the struct.
void PrintTo(const ExtensionCase& c, std::ostream* os) {
    *os << '"' << c.path << '"';
}

class Extension : public testing::TestWithParam<ExtensionCase> {};

// Only a dot after the last slash starts an extension: /opt/v1.2/huedemo gains .CFG at its end,
// while a.b.c loses just .c. The new extension is passed without its dot, and "huedemo." still
// ends up with a single one.
TEST_P(Extension, IsReplacedOnTheFileNameOnly) {
    EXPECT_EQ(withExtension(GetParam().path, "CFG"), GetParam().withCfg);
    EXPECT_EQ(withoutExtension(GetParam().path), GetParam().stem);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Extension,
    testing::Values(ExtensionCase{"DosNameWithExtension", "/demo/HUEDEMO.EXE", "/demo/HUEDEMO.CFG",
                                  "/demo/HUEDEMO"},
                    ExtensionCase{"RelativePathWithoutExtension", "build/huedemo",
                                  "build/huedemo.CFG", "build/huedemo"},
                    ExtensionCase{"DotInAFolderName", "/opt/v1.2/huedemo", "/opt/v1.2/huedemo.CFG",
                                  "/opt/v1.2/huedemo"},
                    ExtensionCase{"OnlyTheLastExtension", "a.b.c", "a.b.CFG", "a.b"},
                    ExtensionCase{"TrailingDot", "huedemo.", "huedemo.CFG", "huedemo"},
                    ExtensionCase{"DotFolderFirst", "./huedemo", "./huedemo.CFG", "./huedemo"},
                    ExtensionCase{"EmptyPath", "", ".CFG", ""}),
    namedByCase);

struct FallbackCase {
    const char* name;
    const char* resourceName;
    const char* programPath;
    bool fallback;
};

void PrintTo(const FallbackCase& c, std::ostream* os) {
    *os << '"' << c.resourceName << "\" for \"" << c.programPath << '"';
}

class Fallback : public testing::TestWithParam<FallbackCase> {};

// Each side loses one extension before the comparison. /D/HueDemo.rsc and /d/huedemo.exe then
// differ in case alone and match, but /d/huedemo.x.rsc keeps its .x and does not.
TEST_P(Fallback, ComparesThePathsWithoutExtensionsIgnoringCase) {
    EXPECT_EQ(namesProgramFile(GetParam().resourceName, GetParam().programPath),
              GetParam().fallback);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Fallback,
    testing::Values(
        FallbackCase{"SamePath", "/d/huedemo", "/d/huedemo", true},
        FallbackCase{"OtherCaseWithAnExtension", "/d/HUEDEMO.EXE", "/d/huedemo", true},
        FallbackCase{"OtherCaseBothWithExtensions", "/D/HueDemo.rsc", "/d/huedemo.exe", true},
        FallbackCase{"TwoExtensionsAreAnotherName", "/d/huedemo.x.rsc", "/d/huedemo", false},
        FallbackCase{"AnotherName", "my.rsc", "/d/huedemo", false},
        FallbackCase{"ALongerName", "/d/huedemox", "/d/huedemo", false},
        FallbackCase{"AShorterName", "/d/huedem", "/d/huedemo", false},
        FallbackCase{"NoName", "", "/d/huedemo", false}),
    namedByCase);

TEST(FileNames, BufferRoomCountsTheTerminator) {
    EXPECT_TRUE(fitsNameBuffer(std::string(fileNameCapacity - 1, 'a')));
    EXPECT_FALSE(fitsNameBuffer(std::string(fileNameCapacity, 'a')));
}

TEST(FileNames, TheRunningProgramIsFoundWhateverArgv0Says) {
    // The argument names no program, so an absolute path that can be executed must have come from
    // somewhere else than argv[0].
    std::string path = runningProgramPath("not-the-program");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path[0], '/');
    EXPECT_EQ(access(path.c_str(), X_OK), 0);
}

} // namespace
