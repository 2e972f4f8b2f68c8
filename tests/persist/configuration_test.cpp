// The configuration file: its layout, save and load, the stored palette against a requested
// one, and files that cannot be opened or used.
#include "framework/dialogs/dialog.h"
#include "framework/streams/resourcefile.h"
#include "framework/views/desktop.h"
#include "tests/persist/persist_fixture.h"
#include <sys/stat.h>

namespace {

class Configuration : public PersistTest {
protected:
    // The built-in palettes with one entry of palette 1 and one of palette 3 marked.
    static std::vector<std::vector<uchar>> markedPalettes() {
        std::vector<std::vector<uchar>> palettes;
        for (short k = 0; k < 4; ++k)
            palettes.push_back(builtIn(k));
        palettes[1][9] = 0x5A;
        palettes[3][158] = 0x4C;
        return palettes;
    }
    void writeConfig(const std::string& bytes) { writeFile(configFileName, bytes); }
    void closeAboutBoxWhenShown() {
        then([this] {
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
    palette(2)[158] = 0x3C;
    TProgram::application->setScreenMode(smCO80 | smFont8x8);
    requestedPalette = 3;
    TProgram::application->setScreenMode(TScreen::screenMode);
    ASSERT_EQ(TProgram::appPalette, 3);
    app->saveConfiguration();

    const std::string bytes = readFile(configFileName);
    ASSERT_EQ(bytes.size(), 640u);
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
    requestedPalette = 2;
    TProgram::application->setScreenMode(smCO80 | smFont8x8);
    app->saveConfiguration();

    palette(0)[1] = 0x07;
    palette(3)[20] = 0x00;
    requestedPalette = 1;
    TProgram::application->setScreenMode(smCO80);
    app->loadConfiguration(True);

    EXPECT_EQ(palette(0)[1], 0x1E);
    EXPECT_EQ(palette(3)[20], builtIn(3)[20]);
    EXPECT_EQ(TProgram::appPalette, 2);
    EXPECT_EQ(requestedPalette, 2);
    EXPECT_EQ(TScreen::screenMode, smCO80 | smFont8x8);
    for (short k = 0; k < 4; ++k)
        EXPECT_EQ(palette(k).length(), 158);
}

TEST_F(Configuration, StartUpAppliesTheFileInTheFirstFrame) {
    writeConfig(configurationRecord(markedPalettes(), smCO80, 1));
    start();
    EXPECT_EQ(entries(1)[9], 0x5A);
    EXPECT_EQ(entries(3)[158], 0x4C);
    EXPECT_EQ(TProgram::appPalette, 1);
    closeAboutBoxWhenShown();
    runToEnd();
    ASSERT_FALSE(display->frames.empty());
    EXPECT_EQ(cellAttr(display->frames[0][80 * 1]), builtIn(1)[1]) << "the desktop";
}

// Which palette is in effect after a load of a file whose stored selector is 1.
TEST_F(Configuration, TheStoredSelectorYieldsOnlyToAPaletteRequestedAtStartUp) {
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
            TObject::destroy(app);
            app = nullptr;
            requestedPalette = c.requestBefore;
            startQuietly();
        } else {
            if (!app) startQuietly();
            requestedPalette = c.requestBefore;
            TProgram::application->setScreenMode(TScreen::screenMode);
            app->loadConfiguration(True);
        }
        EXPECT_EQ(TProgram::appPalette, c.expected) << c.what;
        EXPECT_EQ(entries(1)[9], 0x5A) << c.what << ": the stored palettes in any case";
        restoreBuiltInPalettes();
    }
}

TEST_F(Configuration, AStoredFontModeComesBackAtStartUp) {
    TObject::destroy(resourceFile); // set up again on a taller terminal
    setUpTerminal(80, 50, smCO80);
    writeConfig(configurationRecord(markedPalettes(), smCO80 | smFont8x8, 0));
    startQuietly();
    EXPECT_EQ(TScreen::screenMode, smCO80 | smFont8x8);
    EXPECT_EQ(TScreen::screenHeight, 50);
}

TEST_F(Configuration, AFileThatDoesNotOpenAtStartUpIsReportedOnTheDrawnScreen) {
    // A directory exists but cannot be opened for reading and writing, whoever runs the test.
    std::filesystem::create_directory(configFileName);
    requestedPalette = 1;
    then([this] {
        EXPECT_FALSE(constructed) << "shown before the event loop";
        EXPECT_TRUE(screenShows("Could not open configuration file: "));
        EXPECT_NE(row(0).find("Demo"), std::string::npos) << "the menu bar is drawn";
        EXPECT_EQ(attrAt(0, 1), builtIn(1)[1]) << "in the requested palette";
        events->key(kbEnter);
    });
    start();
    EXPECT_TRUE(events->steps.empty());
    EXPECT_TRUE(allBuiltIn());
    EXPECT_EQ(TProgram::appPalette, 1);
}

TEST_F(Configuration, AFileThatDoesNotOpenFromTheMenuChangesNothing) {
    startQuietly();
    useConfigFile((folder / "missing.CFG").string());
    requestedPalette = 2;
    TProgram::application->setScreenMode(smCO80 | smFont8x8);
    const size_t frames = display->frames.size();
    expectErrorBox("Could not open configuration file: ");
    app->loadConfiguration(True);
    EXPECT_TRUE(events->steps.empty());
    EXPECT_TRUE(allBuiltIn());
    EXPECT_EQ(requestedPalette, 2);
    EXPECT_EQ(TProgram::appPalette, 2);
    EXPECT_EQ(TScreen::screenMode, smCO80 | smFont8x8);
    EXPECT_GT(display->frames.size(), frames) << "the box was drawn";
    EXPECT_FALSE(std::filesystem::exists(configFileName)) << "loading never creates";
}

TEST_F(Configuration, AWriteProtectedFileIsNotLoaded) {
    if (geteuid() == 0) GTEST_SKIP() << "write protection does not hold for root";
    writeConfig(configurationRecord(markedPalettes(), smCO80, 1));
    chmod(configFileName, 0444);
    expectErrorBox("Could not open configuration file: ");
    startQuietly();
    EXPECT_TRUE(allBuiltIn());
}

TEST_F(Configuration, ASaveThatCannotCreateTheFileIsReported) {
    startQuietly();
    useConfigFile((folder / "no-such-folder" / "huedemo.CFG").string());
    expectErrorBox("Could not open configuration file: ");
    app->saveConfiguration();
    EXPECT_TRUE(events->steps.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "no-such-folder"));
}

TEST_F(Configuration, ASaveReplacesAnExistingFile) {
    startQuietly();
    writeConfig(std::string(2000, 'x'));
    app->saveConfiguration();
    EXPECT_EQ(readFile(configFileName).size(), 640u);
}

// A damaged file is refused whole, at start-up and from the menu: nothing of it reaches the
// palettes, the request or the screen mode.
TEST_F(Configuration, DamagedFilesChangeNothing) {
    const std::string good = configurationRecord(markedPalettes(), smCO80 | smFont8x8, 1);
    auto withByte = [&good](size_t offset, uchar value) {
        std::string bytes = good;
        bytes[offset] = char(value);
        return bytes;
    };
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
    };
    for (bool fromMenu : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (fromMenu ? " from the menu" : " at start-up"));
            writeConfig(c.bytes);
            requestedPalette = -1;
            expectErrorBox("Could not open configuration file: ");
            if (fromMenu) {
                if (!app) startQuietly();
                TProgram::application->setScreenMode(smCO80);
                app->loadConfiguration(True);
            } else {
                TObject::destroy(app);
                app = nullptr;
                startQuietly();
            }
            EXPECT_TRUE(events->steps.empty()) << "the box was shown";
            EXPECT_TRUE(allBuiltIn());
            EXPECT_EQ(requestedPalette, -1);
            EXPECT_EQ(TProgram::appPalette, 0);
            EXPECT_EQ(TScreen::screenMode, smCO80);
        }
    }
}

TEST_F(Configuration, SelectorMinusOneRequestsNothing) {
    writeConfig(configurationRecord(markedPalettes(), smCO80, -1));
    startQuietly();
    EXPECT_EQ(entries(1)[9], 0x5A);
    EXPECT_EQ(requestedPalette, -1);
    EXPECT_EQ(TProgram::appPalette, 0);
}

} // namespace
