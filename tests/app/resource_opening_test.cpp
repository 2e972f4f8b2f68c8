#include "app/resource_opening.h"
#include "framework/dialogs/colordialog.h"
#include "framework/dialogs/dialog.h"
#include "framework/menus/menubar.h"
#include "framework/menus/statusline.h"
#include "framework/streams/fpstream.h"
#include "framework/streams/resourcefile.h"
#include "framework/streams/stringcollection.h"
#include "tests/app/scratch.h"
#include <filesystem>
#include <fstream>
#include <functional>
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
    void TearDown() override { TObject::destroy(opened); }

    void useName(const std::string& name) { resourceName = name; }
    // Opens the resources as the program does: resourceName holds the name last tried after.
    bool openProgramResources() {
        TObject::destroy(opened);
        const TProgramResources result = ::openProgramResources(resourceName, programPath);
        opened = result.file;
        resourceName = result.name;
        return opened != nullptr;
    }

    // A resource file holding a small object under each key: a menu bar under "MenuBar", a
    // status line under "StatusLine", a dialog under "AboutBox", a colour dialog under
    // "ColorDlg" (as the application reads them), else a collection.
    std::string writeResources(const char* fileName, std::initializer_list<const char*> keys,
                               bool viewsOfTheirClass = true) {
        std::string name = (folder / fileName).string();
        auto* file = new TResourceFile(new fpstream(name.c_str(), pstream::trunc));
        for (const char* key : keys) {
            // With viewsOfTheirClass false each key gets a collection: the key can be found, but
            // the object behind it has the wrong class.
            TObject* item = viewsOfTheirClass ? objectFor(key) : new TStringCollection(1, 1);
            // A TObject pointer does not convert to TStreamable by itself; the run-time cast finds
            // that base in the actual object.
            file->put(dynamic_cast<TStreamable*>(item), key);
            TObject::destroy(item);
        }
        // Destroyed before the name is returned, so that a test opens a finished file and not one
        // still being written.
        TObject::destroy(file);
        return name;
    }

    static TObject* objectFor(const std::string& key) {
        if (key == "MenuBar") return new TMenuBar(TRect(0, 0, 80, 1), static_cast<TMenu*>(nullptr));
        if (key == "StatusLine")
            return new TStatusLine(TRect(0, 24, 80, 25), *new TStatusDef(0, 0xFFFF));
        if (key == "AboutBox") return new TDialog(TRect(0, 0, 40, 10), "About");
        if (key == "ColorDlg") return new TColorDialog(nullptr, nullptr);
        return new TStringCollection(1, 1);
    }

    TScratchFolder folder{"huedemo-rsc"};
    std::string programPath;
    std::string resourceName; // the name to open, then the name last tried
    TResourceFile* opened = nullptr;
    static constexpr std::initializer_list<const char*> allFour = {"AboutBox", "ColorDlg",
                                                                   "MenuBar", "StatusLine"};
};

TEST_F(ResourceOpening, TheProgramFileWithoutResourcesFallsBackToItsRscFile) {
    std::string rsc = writeResources("huedemo.RSC", allFour);
    ASSERT_TRUE(openProgramResources());
    EXPECT_EQ(resourceName, rsc);
    EXPECT_EQ(opened->count(), 4);
}

TEST_F(ResourceOpening, WithNeitherFileEveryPlaceTriedIsNamed) {
    const TProgramResources result = ::openProgramResources(resourceName, programPath);
    EXPECT_EQ(result.file, nullptr);
    const std::string installed =
        (folder.path().parent_path() / "share/huedemo/huedemo.RSC").string();
    EXPECT_EQ(result.name, installed) << "the installed data folder is tried last";
    EXPECT_EQ(result.tried, (std::vector<std::string>{
                                programPath, (folder / "huedemo.RSC").string(), installed}));
}

TEST_F(ResourceOpening, AnotherFileNamedOnTheCommandLineGetsNoFallback) {
    writeResources("huedemo.RSC", allFour);
    useName("my.rsc");
    EXPECT_FALSE(openProgramResources());
    EXPECT_EQ(resourceName, "my.rsc");
}

TEST_F(ResourceOpening, TheProgramNamedWithOtherExtensionLettersFallsBack) {
    std::string rsc = writeResources("huedemo.RSC", allFour);
    useName((folder / "huedemo.exe").string());
    ASSERT_TRUE(openProgramResources());
    EXPECT_EQ(resourceName, rsc);
}

TEST_F(ResourceOpening, AFileNamedOnTheCommandLineIsUsed) {
    std::string own =
        writeResources("own.res", {"AboutBox", "ColorDlg", "MenuBar", "StatusLine", "Extra"});
    writeResources("huedemo.RSC", allFour);
    useName(own);
    ASSERT_TRUE(openProgramResources());
    EXPECT_EQ(opened->count(), 5);
}

TEST_F(ResourceOpening, FilesWithoutTheMenuBarOrStatusLineAreUnusable) {
    TResourceFile* all = openUsableResourceFile(writeResources("all.rsc", allFour).c_str());
    ASSERT_NE(all, nullptr) << "the four serve";
    TObject::destroy(all);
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
    std::string name = writeResources("ro.rsc", allFour);
    chmod(name.c_str(), 0444);
    auto before = fs::file_size(name);
    TResourceFile* file = openUsableResourceFile(name.c_str());
    ASSERT_NE(file, nullptr);
    TObject::destroy(file);
    EXPECT_EQ(fs::file_size(name), before);
}

// Each of the four is needed: a file that lacks one, or holds something else under its key
// (About or Colors would open nothing), cannot serve.
TEST_F(ResourceOpening, AFileWithoutAnyOneOfTheFourIsUnusable) {
    for (const char* missing : allFour) {
        SCOPED_TRACE(missing);
        auto* file = new TResourceFile(new fpstream((folder / "some.rsc").c_str(), pstream::trunc));
        for (const char* key : allFour) {
            TObject* item = key == missing ? new TStringCollection(1, 1) : objectFor(key);
            file->put(dynamic_cast<TStreamable*>(item), key);
            TObject::destroy(item);
        }
        TObject::destroy(file);
        EXPECT_EQ(openUsableResourceFile((folder / "some.rsc").c_str()), nullptr);
    }
}

// The About box and the colour dialog must show when they run: stored without sfVisible, or
// with an empty extent, they would run modal and unseen, taking the keys.
TEST_F(ResourceOpening, AnAboutBoxOrColourDialogThatWouldNotShowIsUnusable) {
    const std::vector<std::pair<const char*, std::function<void(TView*)>>> faults = {
        {"hidden", [](TView* v) { v->state &= ~sfVisible; }},
        {"no width", [](TView* v) { v->size.x = 0; }},
        {"no height", [](TView* v) { v->size.y = 0; }},
    };
    for (const char* dialogKey : {"AboutBox", "ColorDlg"})
        for (const auto& [what, spoil] : faults) {
            SCOPED_TRACE(std::string(dialogKey) + ", " + what);
            auto* file =
                new TResourceFile(new fpstream((folder / "some.rsc").c_str(), pstream::trunc));
            for (const char* key : allFour) {
                TObject* item = objectFor(key);
                if (std::string(key) == dialogKey) spoil(dynamic_cast<TView*>(item));
                file->put(dynamic_cast<TStreamable*>(item), key);
                TObject::destroy(item);
            }
            TObject::destroy(file);
            EXPECT_EQ(openUsableResourceFile((folder / "some.rsc").c_str()), nullptr);
        }
}

// Only a regular file can hold resources: a FIFO would hang the start, a folder or a device
// holds none. Refused at once, before any read.
TEST_F(ResourceOpening, AnythingButARegularFileIsRefusedAtOnce) {
    mkfifo((folder / "fifo.rsc").c_str(), 0666);
    fs::create_directory(folder / "folder.rsc");
    fs::create_symlink(writeResources("real.rsc", allFour), folder / "link.rsc");
    EXPECT_EQ(openUsableResourceFile((folder / "fifo.rsc").c_str()), nullptr);
    EXPECT_EQ(openUsableResourceFile((folder / "folder.rsc").c_str()), nullptr);
    TResourceFile* linked = openUsableResourceFile((folder / "link.rsc").c_str());
    EXPECT_NE(linked, nullptr) << "a link to a resource file serves";
    TObject::destroy(linked);
}

// An installed tree, as a packager strips it: the programs in bin/, nothing appended to them,
// the RSC files in share/huedemo/.
class InstalledResourceOpening : public ResourceOpening {
protected:
    void SetUp() override {
        fs::create_directories(folder / "bin");
        fs::create_directories(folder / "share/huedemo");
        programPath = (folder / "bin/huedemo").string();
        std::ofstream(programPath) << "stripped";
        useName(programPath);
    }
};

TEST_F(InstalledResourceOpening, TheDataFolderServesAfterTheFileBesideTheProgram) {
    const std::string data = writeResources("share/huedemo/huedemo.RSC", allFour);
    ASSERT_TRUE(openProgramResources());
    EXPECT_EQ(resourceName, data);

    // A portable copy's own RSC file beside the program comes first.
    const std::string beside = writeResources("bin/huedemo.RSC", allFour);
    useName(programPath);
    ASSERT_TRUE(openProgramResources());
    EXPECT_EQ(resourceName, beside);
}

TEST_F(InstalledResourceOpening, WithNoFileAnywhereTheDataFolderIsNamedLast) {
    EXPECT_EQ(resourceFallbacks(programPath, programPath),
              (std::vector<std::string>{(folder / "bin/huedemo.RSC").string(),
                                        (folder / "share/huedemo/huedemo.RSC").string()}));
    EXPECT_FALSE(openProgramResources());
    EXPECT_EQ(resourceName, (folder / "share/huedemo/huedemo.RSC").string());
}

TEST_F(InstalledResourceOpening, AFileNamedOnTheCommandLineGetsNoDataFolderEither) {
    writeResources("share/huedemo/huedemo.RSC", allFour);
    useName((folder / "other.rsc").string());
    EXPECT_FALSE(openProgramResources());
    EXPECT_EQ(resourceName, (folder / "other.rsc").string());
}

} // namespace
