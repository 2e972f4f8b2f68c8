#include "app/file_names.h"
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct ExtensionCase {
    const char* path;
    const char* withCfg;
    const char* stem;
};

void PrintTo(const ExtensionCase& c, std::ostream* os) {
    *os << '"' << c.path << '"';
}

class Extension : public testing::TestWithParam<ExtensionCase> {};

TEST_P(Extension, IsReplacedOnTheFileNameOnly) {
    EXPECT_EQ(withExtension(GetParam().path, "CFG"), GetParam().withCfg);
    EXPECT_EQ(withoutExtension(GetParam().path), GetParam().stem);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Extension,
    testing::Values(ExtensionCase{"/demo/HUEDEMO.EXE", "/demo/HUEDEMO.CFG", "/demo/HUEDEMO"},
                    ExtensionCase{"build/huedemo", "build/huedemo.CFG", "build/huedemo"},
                    ExtensionCase{"/opt/v1.2/huedemo", "/opt/v1.2/huedemo.CFG",
                                  "/opt/v1.2/huedemo"},
                    ExtensionCase{"a.b.c", "a.b.CFG", "a.b"},
                    ExtensionCase{"huedemo.", "huedemo.CFG", "huedemo"},
                    ExtensionCase{"./huedemo", "./huedemo.CFG", "./huedemo"},
                    ExtensionCase{"", ".CFG", ""}));

struct FallbackCase {
    const char* resourceName;
    const char* programPath;
    bool fallback;
};

void PrintTo(const FallbackCase& c, std::ostream* os) {
    *os << '"' << c.resourceName << "\" for \"" << c.programPath << '"';
}

class Fallback : public testing::TestWithParam<FallbackCase> {};

TEST_P(Fallback, ComparesThePathsWithoutExtensionsIgnoringCase) {
    EXPECT_EQ(namesProgramFile(GetParam().resourceName, GetParam().programPath),
              GetParam().fallback);
}

INSTANTIATE_TEST_SUITE_P(Names, Fallback,
                         testing::Values(FallbackCase{"/d/huedemo", "/d/huedemo", true},
                                         FallbackCase{"/d/HUEDEMO.EXE", "/d/huedemo", true},
                                         FallbackCase{"/D/HueDemo.rsc", "/d/huedemo.exe", true},
                                         FallbackCase{"/d/huedemo.x.rsc", "/d/huedemo", false},
                                         FallbackCase{"my.rsc", "/d/huedemo", false},
                                         FallbackCase{"/d/huedemox", "/d/huedemo", false},
                                         FallbackCase{"/d/huedem", "/d/huedemo", false},
                                         FallbackCase{"", "/d/huedemo", false}));

TEST(FileNames, BufferRoomCountsTheTerminator) {
    EXPECT_TRUE(fitsNameBuffer(std::string(fileNameCapacity - 1, 'a')));
    EXPECT_FALSE(fitsNameBuffer(std::string(fileNameCapacity, 'a')));
}

TEST(FileNames, TheRunningProgramIsFoundWhateverArgv0Says) {
    std::string path = runningProgramPath("not-the-program");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path[0], '/');
    EXPECT_EQ(access(path.c_str(), X_OK), 0);
}

} // namespace
