// Load and Save configuration from the menu: the file dialog names the file, then it is
// loaded or saved.
#include "tests/persist/persist_fixture.h"

namespace {

// The tests queue steps first and send the command last, because the dialog runs inside the
// sends() call. The queued steps then answer it in order.
class ConfigurationDialogs : public PersistTest {
protected:
    // Answers the next file dialog by typing name (replacing what the field shows) and Enter.
    void answerDialog(const std::string& title, const std::string& name) {
        // The step runs only once the dialog is up, after this method has returned, so title and
        // name are captured by value.
        then([this, title, name] {
            // The blanks on both sides are part of the match, so the same words run into other
            // text do not count as the title.
            EXPECT_TRUE(screenShows(" " + title + " ")) << "the dialog " << title;
            events->key(kbCtrlY);
            for (char c : name)
                events->key(ushort(uchar(c)));
            events->key(kbEnter);
        });
    }
    std::string inFolder(const std::string& name) const { return (folder / name).string(); }
};

TEST_F(ConfigurationDialogs, SaveWritesTheChosenNameAndKeepsIt) {
    startQuietly();
    // This step presses no key, so the dialog is still open for the answer queued after it.
    then([] {
        EXPECT_TRUE(screenShows("OK"));
        EXPECT_TRUE(screenShows("Cancel"));
        EXPECT_FALSE(screenShows("Open"));
    });
    answerDialog("Save Configuration", "saved");
    EXPECT_TRUE(sends(cmSaveConfig));
    EXPECT_TRUE(events->steps.empty());
    // Typing "saved" makes the name saved.CFG in the test's folder, and that full path stays as
    // the configuration file after the command.
    EXPECT_EQ(std::string(TPaletteDemoApp::configFile()), inFolder("saved.CFG"))
        << "the extension added";
    EXPECT_EQ(readFile(TPaletteDemoApp::configFile()).size(), 640u);
}

TEST_F(ConfigurationDialogs, LoadReadsTheChosenFile) {
    std::vector<std::vector<uchar>> stored;
    for (short k = 0; k < 4; ++k)
        stored.push_back(builtIn(k));
    // One entry that differs from the built-in palette, together with selector 2, shows that the
    // values come from this file.
    stored[2][145] = 0x4F;
    writeFile(folder / "other.CFG", configurationRecord(stored, smCO80, 2));
    startQuietly();
    // Three steps serve one dialog here: a pattern with Enter lists the matches and leaves the
    // dialog open, the next step looks at the list, and the last types a plain name, which closes
    // it.
    then([this] {
        EXPECT_TRUE(screenShows("Open"));
        EXPECT_FALSE(screenShows("other.CFG")) << "the configuration name is no pattern";
        events->key(kbCtrlY);
        for (char c : std::string("*.CFG"))
            events->key(ushort(uchar(c)));
        events->key(kbEnter);
    });
    then([] { EXPECT_TRUE(screenShows("other.CFG")) << "listed by the pattern typed"; });
    answerDialog("Load Configuration", "other");
    EXPECT_TRUE(sends(cmLoadConfig));
    EXPECT_EQ(entries(2)[145], 0x4F);
    EXPECT_EQ(TProgram::appPalette, 2);
}

TEST_F(ConfigurationDialogs, ALoadOfAMissingNameReportsItAndTheNameStaysForTheNextSave) {
    startQuietly();
    answerDialog("Load Configuration", "missing");
    // The box comes after the dialog has closed, within the same command, so its step is queued
    // behind the dialog's answer.
    expectErrorBox("Could not open configuration file: ");
    EXPECT_TRUE(sends(cmLoadConfig));
    EXPECT_TRUE(events->steps.empty());
    EXPECT_EQ(std::string(TPaletteDemoApp::configFile()), inFolder("missing.CFG"));
    EXPECT_FALSE(std::filesystem::exists(TPaletteDemoApp::configFile()));

    then([this] { events->key(kbEnter); }); // the name is offered again: keep it
    EXPECT_TRUE(sends(cmSaveConfig));
    // The failed load created nothing, so this file comes from the save alone.
    EXPECT_EQ(readFile(folder / "missing.CFG").size(), 640u);
}

TEST_F(ConfigurationDialogs, ACancelledDialogLoadsAndSavesNothing) {
    startQuietly();
    // A std::string copy keeps the old name even if the storage behind configFile() is rewritten.
    const std::string before = TPaletteDemoApp::configFile();
    for (ushort command : {cmLoadConfig, cmSaveConfig}) {
        then([this] {
            events->key(kbCtrlY);
            for (char c : std::string("elsewhere"))
                events->key(ushort(uchar(c)));
            // The name has been typed in full before Esc, so a dialog that passed on its text in
            // spite of the cancel would change configFile().
            events->key(kbEsc);
        });
        EXPECT_TRUE(sends(command));
        EXPECT_EQ(std::string(TPaletteDemoApp::configFile()), before);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "nothing written";
}

} // namespace
