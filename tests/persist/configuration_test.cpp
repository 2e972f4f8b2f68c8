// The configuration file: its layout, save and load, the stored palette against a requested
// one, and files that cannot be opened or used.
#include "framework/dialogs/dialog.h"
#include "framework/program/desktop.h"
#include "framework/streams/resourcefile.h"
#include "tests/persist/persist_fixture.h"
#include "tests/support/small_file_system.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <random>
#include <sys/stat.h>

namespace {

// The marked palettes show that a stored file was taken over, and allBuiltIn() shows that none
// was. Start-up loads the configuration file while the application is constructed, so a test of
// start-up has to write the file, make any palette request and queue its answers before it starts
// the application.
class Configuration : public PersistTest {
protected:
    // The built-in palettes with one entry of palette 1 and one of palette 3 marked.
    static std::vector<std::vector<uchar>> markedPalettes() {
        std::vector<std::vector<uchar>> palettes;
        for (short k = 0; k < 4; ++k)
            palettes.push_back(builtIn(k));
        // Palettes 0 and 2 stay as built in. The mark at entry 158 of palette 3 is the last
        // palette byte of the record, so a reader that stops early or is off by one misses it.
        palettes[1][9] = 0x5A;
        palettes[3][158] = 0x4C;
        return palettes;
    }
    // Writes to whatever file is configured at the moment, so a test that wants another path calls
    // useConfigFile first.
    void writeConfig(const std::string& bytes) { writeFile(TPaletteDemoApp::configFile(), bytes); }
    void closeAboutBoxWhenShown() {
        then([this] {
            // The cast gives null when nothing is current as well as when the current view is no
            // dialog; the step then presses nothing.
            if (dynamic_cast<TDialog*>(TProgram::deskTop->current)) events->key(kbEsc);
        });
    }
    bool allBuiltIn() const {
        for (short k = 0; k < 4; ++k)
            if (entries(k) != builtIn(k)) return false;
        return true;
    }
};

TEST_F(Configuration, SaveWritesTheLayoutOf640Bytes) {
    startQuietly();
    // The last entry of palette 2 lies at offset 318 + 158 = 476, directly before the length byte
    // of palette 3 at 477.
    palette(2)[158] = 0x3C;
    TProgram::application->setScreenMode(smCO80 | smFont8x8);
    TPaletteDemoApp::requestPalette(3);
    // A request reaches appPalette when the screen mode is set, so the current mode is set once
    // more after it.
    TProgram::application->setScreenMode(TScreen::screenMode);
    ASSERT_EQ(TProgram::appPalette, 3);
    app->saveConfiguration();

    const std::string bytes = readFile(TPaletteDemoApp::configFile());
    ASSERT_EQ(bytes.size(), 640u);
    // Each palette is a length byte, 158 or 0x9E, followed by 158 entries. Four times 159 makes
    // 636 bytes, and the mode and the selector take two bytes each, which gives 640.
    for (size_t offset : {0u, 159u, 318u, 477u})
        EXPECT_EQ(uchar(bytes[offset]), 0x9E) << "offset " << offset;
    std::vector<std::vector<uchar>> palettes;
    for (short k = 0; k < 4; ++k)
        palettes.push_back(builtIn(k));
    palettes[2][158] = 0x3C;
    EXPECT_EQ(bytes, configurationRecord(palettes, smCO80 | smFont8x8, 3));
}

TEST_F(Configuration, SaveThenLoadRestoresPalettesModeAndSelector) {
    startQuietly();
    palette(0)[1] = 0x1E;
    TPaletteDemoApp::requestPalette(2);
    TProgram::application->setScreenMode(smCO80 | smFont8x8);
    app->saveConfiguration();

    // Everything saved is now changed, so the expectations below can be met only by what the load
    // brings back. Entry 20 of palette 3 was saved with its built-in value and must return to
    // that.
    palette(0)[1] = 0x07;
    palette(3)[20] = 0x00;
    TPaletteDemoApp::requestPalette(1);
    TProgram::application->setScreenMode(smCO80);
    app->loadConfiguration(True);

    EXPECT_EQ(palette(0)[1], 0x1E);
    EXPECT_EQ(palette(3)[20], builtIn(3)[20]);
    EXPECT_EQ(TProgram::appPalette, 2);
    EXPECT_EQ(TPaletteDemoApp::paletteRequest(), 2);
    EXPECT_EQ(TScreen::screenMode, smCO80 | smFont8x8);
    // The load has to leave the length of the palettes alone as well as fill in their entries.
    for (short k = 0; k < 4; ++k)
        EXPECT_EQ(palette(k).length(), 158);
}

TEST_F(Configuration, StartUpAppliesTheFileInTheFirstFrame) {
    writeConfig(configurationRecord(markedPalettes(), smCO80, 1));
    // Only the construction has happened after this, so the three checks that follow see what the
    // load did before the event loop runs.
    start();
    EXPECT_EQ(entries(1)[9], 0x5A);
    EXPECT_EQ(entries(3)[158], 0x4C);
    EXPECT_EQ(TProgram::appPalette, 1);
    closeAboutBoxWhenShown();
    runToEnd();
    ASSERT_FALSE(display->frames.empty());
    // Cell 80 is the first cell of the second row on a screen 80 columns wide, just below the menu
    // bar. Looking at frame 0 rules out a first picture in another palette that is corrected
    // later.
    EXPECT_EQ(cellAttr(display->frames[0][80 * 1]), builtIn(1)[1]) << "the desktop";
}

// Which palette is in effect after a load of a file whose stored selector is 1.
TEST_F(Configuration, TheStoredSelectorYieldsOnlyToAPaletteRequestedAtStartUp) {
    // The start-up rows set the request before the application exists, as the command line would.
    // The menu rows set it on a running application, where the stored selector 1 wins even over
    // palette 2 already in effect.
    struct Case {
        const char* what;
        short requestBefore; // -1: no /M switch
        bool fromMenu;
        short expected;
    } cases[] = {
        {"start-up without /M", -1, false, 1},        {"start-up with /MA", 3, false, 3},
        {"start-up with /MC", 0, false, 0},           {"menu after a palette change", 2, true, 1},
        {"menu with nothing requested", -1, true, 1},
    };
    for (const Case& c : cases) {
        writeConfig(configurationRecord(markedPalettes(), smCO80, 1));
        if (!c.fromMenu) {
            // The file is read during construction, so a start-up row needs a new application.
            // Clearing app keeps the pointer from outliving the object.
            TObject::destroy(app);
            app = nullptr;
            TPaletteDemoApp::requestPalette(c.requestBefore);
            startQuietly();
        } else {
            if (!app) startQuietly();
            TPaletteDemoApp::requestPalette(c.requestBefore);
            // Puts the requested palette into effect before the load, so that the row with request
            // 2 really starts from a changed palette.
            TProgram::application->setScreenMode(TScreen::screenMode);
            app->loadConfiguration(True);
        }
        EXPECT_EQ(TProgram::appPalette, c.expected) << c.what;
        EXPECT_EQ(entries(1)[9], 0x5A) << c.what << ": the stored palettes in any case";
        // Removes the marks again, so that 0x5A in the next row has to come from that row's own
        // load.
        restoreBuiltInPalettes();
    }
}

TEST_F(Configuration, AStoredFontModeComesBackAtStartUp) {
    // The 8x8 font mode is expected to give 50 rows, so the terminal is made that tall before the
    // application starts in the stored mode.
    setUpTerminal(80, 50, smCO80); // set up again on a taller terminal
    writeConfig(configurationRecord(markedPalettes(), smCO80 | smFont8x8, 0));
    startQuietly();
    EXPECT_EQ(TScreen::screenMode, smCO80 | smFont8x8);
    EXPECT_EQ(TScreen::buffer->height(), 50);
}

TEST_F(Configuration, AFileThatDoesNotOpenAtStartUpIsReportedOnTheDrawnScreen) {
    // A directory exists but cannot be opened for reading and writing, whoever runs the test.
    std::filesystem::create_directory(TPaletteDemoApp::configFile());
    // Requested before the start, so that the palette can be told apart from palette 0 both in the
    // box's surroundings and after the failed load.
    TPaletteDemoApp::requestPalette(1);
    // Queued before start() because the box appears and waits for its key while the application is
    // still being constructed; constructed is false until then.
    then([this] {
        EXPECT_FALSE(constructed) << "shown before the event loop";
        EXPECT_TRUE(screenShows("Could not open configuration file: "));
        EXPECT_NE(row(0).find("Demo"), std::string::npos) << "the menu bar is drawn";
        EXPECT_EQ(attrAt(0, 1), builtIn(1)[1]) << "in the requested palette";
        events->key(kbEnter);
    });
    start();
    // An empty queue proves that the box did appear and was answered during the start.
    EXPECT_TRUE(events->steps.empty());
    EXPECT_TRUE(allBuiltIn());
    EXPECT_EQ(TProgram::appPalette, 1);
}

TEST_F(Configuration, AFileThatDoesNotOpenFromTheMenuChangesNothing) {
    startQuietly();
    // Set only after the start, so that the missing file meets the menu's load and not the one at
    // start-up.
    useConfigFile((folder / "missing.CFG").string());
    // Palette 2 and the font mode are not the start-up state, so a failed load that reset them
    // would be noticed.
    TPaletteDemoApp::requestPalette(2);
    TProgram::application->setScreenMode(smCO80 | smFont8x8);
    // Counted before the load, so that the larger number afterwards comes from drawing the error
    // box.
    const size_t frames = display->frames.size();
    expectErrorBox("Could not open configuration file: ");
    app->loadConfiguration(True);
    EXPECT_TRUE(events->steps.empty());
    EXPECT_TRUE(allBuiltIn());
    EXPECT_EQ(TPaletteDemoApp::paletteRequest(), 2);
    EXPECT_EQ(TProgram::appPalette, 2);
    EXPECT_EQ(TScreen::screenMode, smCO80 | smFont8x8);
    EXPECT_GT(display->frames.size(), frames) << "the box was drawn";
    EXPECT_FALSE(std::filesystem::exists(TPaletteDemoApp::configFile())) << "loading never creates";
}

// Write protection does not bind root: for root the file lies on a read-only mount too.
TEST_F(Configuration, AWriteProtectedFileIsNotLoaded) {
    TSmallFileSystem small;
    // Only root needs the separate file system. There the test fails when it cannot be mounted,
    // because the permission bits below would prove nothing.
    if (geteuid() == 0) {
        ASSERT_TRUE(small.mounted()) << small.whyNotMounted();
        useConfigFile((small / "huedemo.CFG").string());
    }
    writeConfig(configurationRecord(markedPalettes(), smCO80, 1));
    // Mode 0444 still permits reading. The load is refused all the same, because the file is
    // opened for reading and writing.
    chmod(TPaletteDemoApp::configFile(), 0444);
    if (geteuid() == 0) {
        // Made read-only last, since the file and its mode must be written first.
        ASSERT_TRUE(small.makeReadOnly());
    }
    expectErrorBox("Could not open configuration file: ");
    startQuietly();
    EXPECT_TRUE(allBuiltIn());
}

// A FIFO would hang the start until a writer came; a folder holds no record. Both are refused
// at once, as a file that does not open.
TEST_F(Configuration, AConfigurationFileThatIsNoRegularFileIsRefusedAtOnce) {
    ASSERT_EQ(mkfifo((folder / "fifo.CFG").c_str(), 0666), 0);
    std::filesystem::create_directory(folder / "folder.CFG");
    for (const char* name : {"fifo.CFG", "folder.CFG"}) {
        SCOPED_TRACE(name);
        useConfigFile((folder / name).string());
        expectErrorBox("Could not open configuration file: ");
        // Each name is tried by a start of its own, as the load under test is the one made during
        // construction. The box's step is already queued by then.
        TObject::destroy(app);
        app = nullptr;
        startQuietly();
        EXPECT_TRUE(allBuiltIn());
    }
}

// However long a legal name, the box shows why the save failed: the name is shortened in the
// middle, its start and its end kept.
TEST_F(Configuration, AFailedSaveShowsTheReasonWhateverTheNamesLength) {
    startQuietly();
    // 5 + 246 + 4 makes 255 characters, the longest file name that common file systems accept. The
    // save therefore fails because the folder "missing" does not exist, not because of the name.
    const std::string longName = "first" + std::string(246, 'n') + ".CFG";
    useConfigFile((folder / "missing" / longName).string());
    // The message is broken over several lines of the box, so short pieces are looked for one by
    // one. "nnnn.CFG" stands for the kept end of the name, and "(No" and "directory)" for the two
    // ends of the reason.
    then([this] {
        for (const char* shown :
             {"Could not save", folder.c_str(), "...", "nnnn.CFG", "(No", "directory)"})
            EXPECT_TRUE(screenShows(shown)) << shown;
        events->key(kbEnter);
    });
    app->saveConfiguration();
}

// Where a save fails, and why: the path to save to comes back from arrange, which may leave the
// scheme saved before in place first.
struct SaveFault {
    const char* what;
    std::filesystem::path (*arrange)(const std::filesystem::path& folder, TSmallFileSystem& small);
    int error;
};

// This is no valid record and not 640 bytes long, so a file that was rewritten cannot be taken for
// the old one.
const std::string savedBefore = "the scheme saved before";

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // With an error code the iterator over a folder that does not exist is simply empty, so the
    // result is an empty list and no exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, and the lists from before and after a save are compared
    // element by element.
    std::sort(names.begin(), names.end());
    return names;
}

std::filesystem::path withSavedScheme(const std::filesystem::path& folder) {
    // The temporary stream closes here, so the contents are written before the caller locks or
    // fills the place.
    std::ofstream(folder / "huedemo.CFG", std::ios::binary) << savedBefore;
    return folder / "huedemo.CFG";
}

const SaveFault saveFaults[] = {
    {"a folder of that name",
     [](const std::filesystem::path& folder, TSmallFileSystem&) {
         std::filesystem::create_directory(folder / "huedemo.CFG");
         return folder / "huedemo.CFG";
     },
     EISDIR},
    {"a missing folder",
     [](const std::filesystem::path& folder, TSmallFileSystem&) {
         return folder / "no-such-folder" / "huedemo.CFG";
     },
     ENOENT},
    // Root passes any permission bits, but not a read-only mount.
    {"a read-only folder",
     [](const std::filesystem::path& folder, TSmallFileSystem& small) {
         if (geteuid() != 0) {
             const auto path = withSavedScheme(folder);
             // The folder loses its write permission while the file in it stays writable: no new
             // file can be created beside the old one, and none can be renamed over it.
             chmod(folder.c_str(), 0555);
             return path;
         }
         // The old scheme goes in before the mount turns read-only, as it could not be written
         // afterwards.
         const auto path = withSavedScheme(small.path());
         small.makeReadOnly();
         return path;
     },
     geteuid() == 0 ? EROFS : EACCES},
    {"a full file system",
     [](const std::filesystem::path&, TSmallFileSystem& small) {
         // Saved before the space is used up, or there would be no room left for the old scheme.
         const auto path = withSavedScheme(small.path());
         small.fill();
         return path;
     },
     ENOSPC},
};

TEST_F(Configuration, AFailedSaveSaysWhyAndLeavesTheSavedSchemeAsItWas) {
    startQuietly();
    for (const SaveFault& fault : saveFaults) {
        SCOPED_TRACE(fault.what);
        // A new file system for each fault, because the one before may have been left full or
        // read-only.
        TSmallFileSystem small;
        // The errno value tells which faults need the mount. The read-only folder gives EROFS for
        // root, on the mount, and EACCES for other users, in the ordinary folder.
        const bool needsSmall = fault.error == ENOSPC || fault.error == EROFS;
        if (needsSmall && !small.mounted()) {
            std::cout << "not tried, " << fault.what << ": " << small.whyNotMounted() << "\n";
            continue;
        }
        const std::filesystem::path path = fault.arrange(folder, small);
        // True for the read-only and full cases, which put a scheme in place first. It is false
        // where the path is a folder or does not exist, and then there are no old contents to
        // compare.
        const bool hadScheme = std::filesystem::is_regular_file(path);
        // Taken after arrange, so the list already holds the old scheme or the folder of that
        // name; a save may add nothing to it.
        const std::vector<std::string> namesBefore = namesIn(path.parent_path());
        useConfigFile(path.string());
        palette(0)[1] = 0x1E;
        expectBoxText("Could not save configuration file: " + path.string() + " (" +
                      std::strerror(fault.error) + ")");
        app->saveConfiguration();
        EXPECT_TRUE(events->steps.empty()) << "the box was shown";
        if (hadScheme) {
            EXPECT_EQ(readFile(path), savedBefore);
        }
        EXPECT_EQ(namesIn(path.parent_path()), namesBefore) << "no temporary file left";
        // Gives the folder back its write permission after the 0555 of the read-only case. Without
        // it, a user other than root could not remove the entry in the next line.
        chmod(folder.c_str(), 0755);
        std::filesystem::remove_all(folder / "huedemo.CFG");
    }
}

// Whatever the palettes, the mode and the palette in effect, the file a save writes brings back
// exactly them.
TEST_F(Configuration, EverySavedFileLoadsBackToWhatWasSaved) {
    startQuietly();
    // A fixed seed gives the same sequence on each run, so a failing trial can be repeated by its
    // number.
    std::mt19937 random(11);
    const ushort modes[] = {smCO80, smCO80 | smFont8x8, smBW80, smMono};
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        // Entries run from 1 to 158; index 0 holds the length and must stay 158, or the saved file
        // would count as damaged.
        for (short k = 0; k < 4; ++k)
            for (int i = 1; i <= 158; ++i)
                palette(k)[i] = uchar(random());
        TPaletteDemoApp::requestPalette(short(random() % 4));
        TProgram::application->setScreenMode(modes[random() % 4]);
        const std::vector<std::vector<uchar>> saved = {entries(0), entries(1), entries(2),
                                                       entries(3)};
        // Mode and selector are read back from the running program, so the comparison uses what
        // was in effect at the save, not what was asked for.
        const ushort mode = TScreen::screenMode;
        const short selector = TProgram::appPalette;
        app->saveConfiguration();

        restoreBuiltInPalettes();
        // Picks a palette that differs from the saved one, for example 0 after 3, so that the load
        // has to change it back.
        TPaletteDemoApp::requestPalette(short((selector + 1) % 4));
        TProgram::application->setScreenMode(smCO80);
        app->loadConfiguration(True);
        for (short k = 0; k < 4; ++k)
            EXPECT_EQ(entries(k), saved[size_t(k)]) << "palette " << k;
        EXPECT_EQ(TScreen::screenMode, mode);
        EXPECT_EQ(TProgram::appPalette, selector);
        EXPECT_EQ(readFile(TPaletteDemoApp::configFile()).size(), 640u);
    }
}

TEST_F(Configuration, ASaveReplacesAnExistingFile) {
    startQuietly();
    // The old file is longer than a record: overwriting only its first 640 bytes would leave the
    // size at 2000. It is written after the start, which would otherwise report it as damaged.
    writeConfig(std::string(2000, 'x'));
    app->saveConfiguration();
    EXPECT_EQ(readFile(TPaletteDemoApp::configFile()).size(), 640u);
}

// A damaged file is refused whole, at start-up and from the menu: nothing of it reaches the
// palettes, the request or the screen mode.
TEST_F(Configuration, DamagedFilesChangeNothing) {
    // The marks, the font mode and selector 1 all differ from the state expected below, so any
    // part taken over from a damaged file would show.
    const std::string good = configurationRecord(markedPalettes(), smCO80 | smFont8x8, 1);
    // Changes one byte in a copy, so each case has a single fault. Offsets 318 and 477 are the
    // length bytes of palettes 2 and 3, and 638 is the low byte of the selector.
    auto withByte = [&good](size_t offset, uchar value) {
        std::string bytes = good;
        bytes[offset] = char(value);
        return bytes;
    };
    // The size must be exactly 640, each length byte 158, and the selector between -1 and 3.
    // Several cases lie directly outside these limits: 639 and 641 bytes, length 157, selectors 4
    // and -2.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"short by one byte", good.substr(0, 639)},
        {"only the palettes", good.substr(0, 636)},
        {"length byte 157 in palette 2", withByte(318, 157)},
        {"length byte 255 in palette 0", withByte(0, 255)},
        {"length byte 0 in palette 3", withByte(477, 0)},
        {"selector 4", withByte(638, 4)},
        {"selector -2", configurationRecord(markedPalettes(), smCO80, -2)},
        {"selector 256", withByte(639, 1)},
        {"one byte too long", good + '\0'},
        {"two records", good + good},
    };
    for (bool fromMenu : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (fromMenu ? " from the menu" : " at start-up"));
            writeConfig(c.bytes);
            // Clears any request, so that the stored selector 1 would be free to take effect if
            // the file were accepted.
            TPaletteDemoApp::requestPalette(-1);
            expectBoxText("Configuration file " + std::string(TPaletteDemoApp::configFile()) +
                          " is damaged and was not loaded");
            if (fromMenu) {
                if (!app) startQuietly();
                // Sets the mode the checks expect, with no request pending, so that palette 0 is
                // in effect before the load from the menu.
                TProgram::application->setScreenMode(smCO80);
                app->loadConfiguration(True);
            } else {
                TObject::destroy(app);
                app = nullptr;
                startQuietly();
            }
            // A refusal without a message would leave the step in the queue.
            EXPECT_TRUE(events->steps.empty()) << "the box was shown";
            EXPECT_TRUE(allBuiltIn());
            EXPECT_EQ(TPaletteDemoApp::paletteRequest(), -1);
            EXPECT_EQ(TProgram::appPalette, 0);
            EXPECT_EQ(TScreen::screenMode, smCO80);
        }
    }
}

TEST_F(Configuration, SelectorMinusOneRequestsNothing) {
    // Unlike -2, a selector of -1 is valid: the stored palettes are loaded, but no palette is
    // requested, and the program stays with palette 0 in this colour mode.
    writeConfig(configurationRecord(markedPalettes(), smCO80, -1));
    startQuietly();
    EXPECT_EQ(entries(1)[9], 0x5A);
    EXPECT_EQ(TPaletteDemoApp::paletteRequest(), -1);
    EXPECT_EQ(TProgram::appPalette, 0);
}

} // namespace
