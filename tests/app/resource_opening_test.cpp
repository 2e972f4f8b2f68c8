#include "app/globals.h"
#include "app/resource_opening.h"
#include "framework/menus/menubar.h"
#include "framework/menus/statusline.h"
#include "framework/streams/fpstream.h"
#include "framework/streams/resourcefile.h"
#include "framework/streams/stringcollection.h"
#include "tests/app/scratch.h"
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// A folder with a stand-in program file; the tests name and write resource files in it.
class ResourceOpening : public testing::Test {
protected:
    void SetUp() override {
        programPath = (folder / "huedemo").string();
        std::ofstream(programPath) << "no resources in here";
        useName(programPath);
    }
    void TearDown() override {
        TObject::destroy(resourceFile);
        resourceFile = nullptr;
    }

    void useName(const std::string& name) { std::strcpy(resourceFileName, name.c_str()); }

    // A resource file holding a small object under each key: a menu bar under "MenuBar", a
    // status line under "StatusLine" (as the application reads them), else a collection.
    std::string writeResources(const char* fileName, std::initializer_list<const char*> keys,
                               bool viewsOfTheirClass = true) {
        std::string name = (folder / fileName).string();
        auto* file = new TResourceFile(new fpstream(name.c_str(), pstream::trunc));
        for (const char* key : keys) {
            TObject* item = viewsOfTheirClass ? objectFor(key) : new TStringCollection(1, 1);
            file->put(dynamic_cast<TStreamable*>(item), key);
            TObject::destroy(item);
        }
        TObject::destroy(file);
        return name;
    }

    static TObject* objectFor(const std::string& key) {
        if (key == "MenuBar") return new TMenuBar(TRect(0, 0, 80, 1), static_cast<TMenu*>(nullptr));
        if (key == "StatusLine")
            return new TStatusLine(TRect(0, 24, 80, 25), *new TStatusDef(0, 0xFFFF));
        return new TStringCollection(1, 1);
    }

    TScratchFolder folder{"huedemo-rsc"};
};

TEST_F(ResourceOpening, TheProgramFileWithoutResourcesFallsBackToItsRscFile) {
    std::string rsc = writeResources("huedemo.RSC", {"MenuBar", "StatusLine"});
    ASSERT_TRUE(openProgramResources());
    EXPECT_STREQ(resourceFileName, rsc.c_str());
    EXPECT_EQ(resourceFile->count(), 2);
}

TEST_F(ResourceOpening, WithNeitherFileTheFallbackNameIsTheOneLastTried) {
    EXPECT_FALSE(openProgramResources());
    EXPECT_EQ(resourceFile, nullptr);
    EXPECT_EQ(std::string(resourceFileName), (folder / "huedemo.RSC").string());
}

TEST_F(ResourceOpening, AnotherFileNamedOnTheCommandLineGetsNoFallback) {
    writeResources("huedemo.RSC", {"MenuBar", "StatusLine"});
    useName("my.rsc");
    EXPECT_FALSE(openProgramResources());
    EXPECT_STREQ(resourceFileName, "my.rsc");
}

TEST_F(ResourceOpening, TheProgramNamedWithOtherExtensionLettersFallsBack) {
    std::string rsc = writeResources("huedemo.RSC", {"MenuBar", "StatusLine"});
    useName((folder / "huedemo.exe").string());
    ASSERT_TRUE(openProgramResources());
    EXPECT_STREQ(resourceFileName, rsc.c_str());
}

TEST_F(ResourceOpening, AFileNamedOnTheCommandLineIsUsed) {
    std::string own = writeResources("own.res", {"AboutBox", "MenuBar", "StatusLine"});
    writeResources("huedemo.RSC", {"MenuBar", "StatusLine"});
    useName(own);
    ASSERT_TRUE(openProgramResources());
    EXPECT_EQ(resourceFile->count(), 3);
}

TEST_F(ResourceOpening, FilesWithoutTheMenuBarOrStatusLineAreUnusable) {
    EXPECT_EQ(openUsableResourceFile(writeResources("a.rsc", {}).c_str()), nullptr);
    EXPECT_EQ(openUsableResourceFile(writeResources("b.rsc", {"MenuBar"}).c_str()), nullptr);
    EXPECT_EQ(openUsableResourceFile(writeResources("c.rsc", {"AboutBox", "StatusLine"}).c_str()),
              nullptr);
    // The keys are there, but what they hold is no menu bar and no status line.
    EXPECT_EQ(
        openUsableResourceFile(writeResources("d.rsc", {"MenuBar", "StatusLine"}, false).c_str()),
        nullptr);
    EXPECT_EQ(openUsableResourceFile(programPath.c_str()), nullptr);
    EXPECT_EQ(openUsableResourceFile((folder / "missing").c_str()), nullptr);
}

TEST_F(ResourceOpening, AReadOnlyFileServesAndStaysUnchanged) {
    std::string name = writeResources("ro.rsc", {"MenuBar", "StatusLine"});
    chmod(name.c_str(), 0444);
    auto before = fs::file_size(name);
    TResourceFile* file = openUsableResourceFile(name.c_str());
    ASSERT_NE(file, nullptr);
    TObject::destroy(file);
    EXPECT_EQ(fs::file_size(name), before);
}

} // namespace
