#include "framework/controls/histlist.h"
#include "framework/dialogs/filecollection.h"
#include "framework/dialogs/filedialog.h"
#include "framework/dialogs/fileinputline.h"
#include "framework/dialogs/filelist.h"
#include "framework/dialogs/searchrec.h"
#include "tests/framework/controls/scripted_app.h"
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder of configuration files and others, listed by a file dialog whose wildcard is the
// full path of one configuration file, as the program's dialogs are.
class FileDialogTest : public ScriptedAppTest {
protected:
    FileDialogTest() {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/filedialog-XXXXXX";
        folder = mkdtemp(pattern);
        for (const char* name :
             {"alpha.CFG", "beta.cfg", "gamma.txt", ".hidden.CFG", "sub/inner.CFG"})
            makeFile(name, 10);
        // Opening a stream for writing truncates, so this second call replaces the 10 bytes with
        // 1234, the size the info pane test looks for.
        makeFile("alpha.CFG", 1234);
        // An empty directory that sorts after sub, and a hidden one that must stay out of the
        // listing.
        fs::create_directory(folder / "zdir");
        fs::create_directory(folder / ".git");
        // Input history outlives a single dialog, so it is emptied before and after each test to
        // keep names from passing between tests.
        clearHistory();
    }
    ~FileDialogTest() override {
        fs::remove_all(folder);
        clearHistory();
    }

    void makeFile(const std::string& name, int size) {
        // Creates sub for a name such as "sub/inner.CFG" and does nothing when the parent already
        // exists.
        fs::create_directories((folder / name).parent_path());
        // The temporary stream is closed at the end of the statement, so the file has its full
        // size before a dialog reads the folder.
        std::ofstream(folder / name) << std::string(size_t(size), 'x');
    }
    std::string inFolder(const std::string& name) const { return (folder / name).string(); }

    // As the program's dialogs are made, or with wildcard in the folder.
    TFileDialog* make(ushort options = fdOpenButton, const std::string& wildcard = "huedemo.CFG") {
        dialog = new TFileDialog(inFolder(wildcard).c_str(), "Load Configuration", "~N~ame",
                                 options, 100);
        return dialog;
    }
    // Runs the dialog on name (set before, read back unless cancelled); the stages queued
    // before drive it. A dialog still open when they are used up is cancelled.
    ushort execute(TFileDialog* d, std::string& name) {
        std::vector<char> buffer(maxPath, '\0');
        std::memcpy(buffer.data(), name.c_str(), name.size() + 1);
        addEscape(6);
        const ushort result = app.executeDialog(d, buffer.data());
        app.stages.clear();
        dialog = nullptr;
        name = buffer.data();
        return result;
    }
    void addEscape(int times) {
        thenAtIdle([this, times] {
            if (times == 6) ADD_FAILURE() << "the dialog is still open";
            term.key(kbEsc);
            if (times > 1) addEscape(times - 1);
        });
    }

    // Collects the texts the list itself supplies, in list order, so directories carry their
    // trailing slash. It needs a live dialog and so works before execute or inside a stage.
    std::vector<std::string> listed() const {
        std::vector<std::string> texts;
        for (short i = 0; i < dialog->fileList->range; ++i) {
            char text[300];
            dialog->fileList->getText(text, i, sizeof text);
            texts.push_back(text);
        }
        return texts;
    }
    // The cast to uchar comes first so that a character above 0x7F is not sign-extended: where
    // char is signed, 0x82 would otherwise become key code 0xFF82.
    void type(const std::string& s) {
        for (char c : s)
            term.key(ushort(uchar(c)));
    }
    static bool screenShows(const std::string& text) {
        for (int y = 0; y < 25; ++y)
            if (MemoryTerminal::row(y).find(text) != std::string::npos) return true;
        return false;
    }

    // Looks only inside the dialog's own rectangle, converted to screen coordinates. The checks
    // for absent buttons need this, as the same word elsewhere on the screen would count as a
    // find.
    bool dialogShows(const std::string& text) const {
        const TPoint corner = dialog->makeGlobal({0, 0});
        for (int y = 0; y < dialog->size.y; ++y)
            if (MemoryTerminal::text(corner.x, corner.y + y, dialog->size.x).find(text) !=
                std::string::npos)
                return true;
        return false;
    }

    fs::path folder;
    TFileDialog* dialog = nullptr;
};

// A configuration name as the wildcard is no pattern: it lists itself and the folders; a
// pattern typed lists what it matches. Files come first, then the folders, ".." last.
TEST_F(FileDialogTest, AFileNameAsTheWildcardListsThatFileAndTheFolders) {
    make();
    EXPECT_EQ(std::string(dialog->wildCard), "huedemo.CFG");
    EXPECT_EQ(std::string(dialog->directory), folder.string() + "/");
    EXPECT_EQ(listed(), (std::vector<std::string>{"sub/", "zdir/", "../"}))
        << "no other file, hidden entries left out";
    makeFile("huedemo.CFG", 1);
    makeFile("huedemo.CFG.bak", 1);
    dialog->readDirectory();
    EXPECT_EQ(listed(), (std::vector<std::string>{"huedemo.CFG", "sub/", "zdir/", "../"}));
    std::string name = inFolder("huedemo.CFG");
    thenAtIdle([&] {
        EXPECT_EQ(std::string(dialog->fileName->data), name) << "setData shows the name";
        EXPECT_TRUE(screenShows(" Load Configuration "));
        for (const char* text : {"Name", "Files", "Open", "Cancel", "sub/", "huedemo.CFG"})
            EXPECT_TRUE(screenShows(text)) << text;
        EXPECT_TRUE(screenShows(folder.string() + "/huedemo.CFG")) << "the info pane's first line";
        term.key(kbCtrlY);
        type("*.CFG");
        term.key(kbEnter);
    });
    thenAtIdle([&] {
        EXPECT_EQ(listed(), (std::vector<std::string>{"alpha.CFG", "beta.cfg", "huedemo.CFG",
                                                      "sub/", "zdir/", "../"}))
            << "other extensions left out";
        EXPECT_TRUE(screenShows(folder.string() + "/*.CFG"));
        term.key(kbEsc);
    });
    EXPECT_EQ(execute(dialog, name), cmCancel);
    EXPECT_EQ(name, inFolder("huedemo.CFG")) << "a cancelled dialog leaves the name alone";
}

TEST_F(FileDialogTest, TheChosenNameComesBackAsAFullPath) {
    // A name without an extension takes the wildcard's, one with an extension keeps it, outer
    // spaces go, and a relative name is resolved against the listed folder. So "sub/../beta.cfg"
    // folds to beta.cfg in the folder, while an absolute path keeps its own directory.
    struct Case {
        const char* typed;
        std::string expected;
    } cases[] = {
        {"newname", inFolder("newname.CFG")},      {"  newname  ", inFolder("newname.CFG")},
        {"other.dat", inFolder("other.dat")},      {"sub/deeper", inFolder("sub/deeper.CFG")},
        {"sub/../beta.cfg", inFolder("beta.cfg")}, {"/tmp/elsewhere", "/tmp/elsewhere.CFG"},
        {"alpha.CFG", inFolder("alpha.CFG")},
    };
    for (const Case& c : cases) {
        // executeDialog uses the dialog up, so each case needs a new one.
        make();
        thenAtIdle([&] {
            // Empties the field first; otherwise the typed text would be combined with the full
            // path that was loaded into it.
            term.key(kbCtrlY);
            type(c.typed);
            term.key(kbEnter);
        });
        std::string name = inFolder("huedemo.CFG");
        EXPECT_EQ(execute(dialog, name), cmFileOpen) << c.typed;
        EXPECT_EQ(name, c.expected) << c.typed;
    }
}

TEST_F(FileDialogTest, OpeningADirectoryListsItInsteadOfEnding) {
    make(fdOpenButton, "*.CFG");
    std::string name;
    thenAtIdle([&] {
        term.key(kbCtrlY);
        type("sub");
        term.key(kbEnter);
    });
    thenAtIdle([&] {
        EXPECT_EQ(std::string(dialog->directory), inFolder("sub") + "/");
        EXPECT_EQ(listed(), (std::vector<std::string>{"inner.CFG", "../"}));
        EXPECT_TRUE(screenShows(inFolder("sub") + "/*.CFG"));
        // From the list: Enter opens the focused entry through the name field.
        term.key(kbDown);
        term.key(kbEnter);
    });
    thenAtIdle([&] {
        EXPECT_EQ(std::string(dialog->directory), folder.string() + "/") << "back up by ..";
        term.key(kbEnter); // the first entry, alpha.CFG
    });
    EXPECT_EQ(execute(dialog, name), cmFileOpen);
    EXPECT_EQ(name, inFolder("alpha.CFG"));
}

} // namespace

namespace {

TEST_F(FileDialogTest, ADoubleClickedFileEndsTheDialogWithItsPath) {
    make(fdOpenButton, "*.CFG");
    std::string name;
    thenAtIdle([&] {
        // Items run down the first column: "alpha.CFG", "beta.cfg", "sub/", "zdir/", "../".
        TPoint at = dialog->fileList->makeGlobal({1, 0});
        term.click(at.x, at.y);
        term.click(at.x, at.y, true);
    });
    EXPECT_NE(execute(dialog, name), cmCancel);
    EXPECT_EQ(name, inFolder("alpha.CFG"));
}

// The list's one bar lies below it and steps a column of its two: a notch down takes the
// focus three columns on, as three clicks on the bar's right arrow would.
TEST_F(FileDialogTest, TheWheelOverTheListMovesItAColumnAnArrowClick) {
    for (int i = 0; i < 40; ++i)
        makeFile("f" + std::to_string(100 + i) + ".CFG", 1);
    make(fdOpenButton, "*.CFG");
    std::string name;
    short focused = -1;
    thenAtIdle([&] {
        TPoint at = dialog->fileList->makeGlobal({1, 1});
        term.wheel(at.x, at.y, mwDown);
    });
    thenAtIdle([&] {
        focused = dialog->fileList->focused;
        term.key(kbEsc);
    });
    execute(dialog, name);
    EXPECT_EQ(focused, 3 * 8) << "eight rows a column";
}

// A name too long for the system gets the system's reason.
TEST_F(FileDialogTest, ANameThatCannotNameAFileIsRefusedWithAMessage) {
    const std::pair<std::string, std::string> cases[] = {
        {"nosuchdir/file", "Invalid file name."},
        {std::string(256, 'n'), "File name too long."},
        {"sub/" + std::string(300, 'n') + "/x", "File name too long."},
        {std::string(4000, 'n'), "File name too long."},
    };
    for (const auto& [typedName, shownMessage] : cases) {
        // clang 14 cannot capture a structured binding in a lambda.
        const std::string& typed = typedName;
        const std::string& message = shownMessage;
        make();
        thenAtIdle([&] {
            term.key(kbCtrlY);
            type(typed);
            term.key(kbEnter);
        });
        thenAtIdle([&] {
            EXPECT_TRUE(screenShows(message)) << typed.substr(0, 20);
            term.key(kbEnter);
        });
        thenAtIdle([&] {
            EXPECT_FALSE(screenShows(message));
            EXPECT_TRUE(screenShows(" Load Configuration ")) << "the dialog stays";
            term.key(kbEsc);
        });
        std::string name = "unchanged";
        EXPECT_EQ(execute(dialog, name), cmCancel);
        EXPECT_EQ(name, "unchanged");
    }
}

TEST_F(FileDialogTest, TheInfoPaneDescribesTheFocusedEntry) {
    make(fdOpenButton, "*.CFG");
    std::string name;
    thenAtIdle([&] {
        term.key(kbAltF);
        term.key(kbDown);
        term.key(kbUp);
    });
    thenAtIdle([&] {
        EXPECT_EQ(std::string(dialog->fileName->data), "alpha.CFG");
        TPoint pane = dialog->makeGlobal({1, 17});
        const std::string line = MemoryTerminal::text(pane.x, pane.y, 47);
        EXPECT_EQ(line.substr(1, 9), "alpha.CFG") << line;
        EXPECT_NE(line.find(" 1234  "), std::string::npos) << line;
        EXPECT_NE(line.find(", 20"), std::string::npos) << "the date: " << line;
        term.key(kbDown);
        term.key(kbDown);
    });
    thenAtIdle([&] {
        EXPECT_TRUE(screenShows("Directory")) << "sub/ is focused";
        EXPECT_EQ(std::string(dialog->fileName->data), "sub/*.CFG");
        term.key(kbEsc);
    });
    execute(dialog, name);
}

TEST_F(FileDialogTest, OptionsChooseTheButtonsAndWhetherTheListIsRead) {
    struct Case {
        ushort options;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
        bool listRead;
    } cases[] = {
        {fdOpenButton, {"Open", "Cancel"}, {"OK", "Replace", "Clear", "Help"}, true},
        {fdOKButton, {"OK", "Cancel"}, {"Open"}, true},
        {fdOKButton | fdReplaceButton | fdClearButton | fdHelpButton | fdNoLoadDir,
         {"OK", "Replace", "Clear", "Cancel", "Help"},
         {"Open"},
         false},
    };
    for (const Case& c : cases) {
        make(c.options);
        // A list that was read holds at least "../", so a range of 0 shows that fdNoLoadDir kept
        // the folder from being read at all.
        EXPECT_EQ(dialog->fileList->range > 0, c.listRead) << c.options;
        std::string name;
        thenAtIdle([&] {
            for (const std::string& text : c.shown)
                EXPECT_TRUE(dialogShows(text)) << text << " with options " << c.options;
            for (const std::string& text : c.absent)
                EXPECT_FALSE(dialogShows(text)) << text << " with options " << c.options;
            term.key(kbEsc);
        });
        execute(dialog, name);
    }
}

// Plain letters find a file, without regard to case; a capital (Shift+letter) or '.' a folder.
TEST_F(FileDialogTest, TypingFindsFilesAndWithShiftFolders) {
    fs::create_directory(folder / "Beta-dir");
    make(fdOpenButton, "*.CFG");
    struct Step {
        ushort key;
        const char* focused;
    } steps[] = {{'b', "beta.cfg"},     {kbHome, "alpha.CFG"}, {'B', "Beta-dir/"},
                 {kbHome, "alpha.CFG"}, {'S', "sub/"},         {'u', "sub/"},
                 {kbHome, "alpha.CFG"}, {'.', "../"},          {kbHome, "alpha.CFG"},
                 {'z', "alpha.CFG"},    {kbHome, "alpha.CFG"}, {'Z', "zdir/"}};
    auto focusedText = [&] {
        char text[300];
        dialog->fileList->getText(text, dialog->fileList->focused, sizeof text);
        return std::string(text);
    };
    thenAtIdle([&] { term.key(kbAltF); });
    // A key a stage, its result looked at in the next.
    for (size_t i = 0; i <= std::size(steps); ++i)
        thenAtIdle([&, i] {
            if (i > 0) {
                EXPECT_EQ(focusedText(), steps[i - 1].focused) << "after key " << i;
            }
            term.key(i < std::size(steps) ? steps[i].key : ushort(kbEsc));
        });
    std::string name;
    execute(dialog, name);
}

TEST_F(FileDialogTest, ThePatternOfTheWildcardAndTheCollectionsOrder) {
    // A pattern as the wildcard lists its matches; the collection orders what it is given.
    dialog = new TFileDialog(inFolder("*.txt").c_str(), "Open", "~N~ame", fdOpenButton, 1);
    EXPECT_EQ(listed(), (std::vector<std::string>{"gamma.txt", "sub/", "zdir/", "../"}));
    TObject::destroy(dialog);
    dialog = new TFileDialog(folder.c_str(), "Open", "~N~ame", fdOpenButton, 1);
    EXPECT_EQ(std::string(dialog->wildCard), "*");
    EXPECT_EQ(listed().size(), 6u) << "a directory as the wildcard lists all its files";
    TObject::destroy(dialog);
    dialog = nullptr;
}

// LC_ALL as a test sets it, the process's own back afterwards.
class TLocaleSetting {
public:
    explicit TLocaleSetting(const char* locale) {
        if (const char* was = std::getenv("LC_ALL")) saved = was;
        setenv("LC_ALL", locale, 1);
    }
    ~TLocaleSetting() {
        if (saved)
            setenv("LC_ALL", saved->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> saved;
};

// Typed characters arrive as code page bytes (ü is 0x81) and go into the name in the locale's
// encoding; one the encoding lacks is refused, never dropped.
TEST_F(FileDialogTest, TypedCharactersAreWrittenInTheLocalesEncodingOrRefused) {
    const struct {
        const char* locale;
        const char* typed;
        const char* shown; // the screen's code page bytes
        std::optional<std::string> name;
    } cases[] = {
        {"C.UTF-8", "a b \x81\x9b.CFG", "a b \x81\x9b.CFG", inFolder("a b \xc3\xbc\xc2\xa2.CFG")},
        {"C", "plain.CFG", "plain.CFG", inFolder("plain.CFG")},
        {"C", "a b \x81.CFG", "a b \x81.CFG", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
        TLocaleSetting locale(c.locale);
        make();
        thenAtIdle([&] {
            term.key(kbCtrlY);
            type(c.typed);
        });
        thenAtIdle([&] {
            EXPECT_TRUE(dialogShows(c.shown)) << "the field shows the characters typed";
            term.key(kbEnter);
        });
        if (!c.name) {
            thenAtIdle([&] {
                EXPECT_TRUE(screenShows("Invalid file name: a character"));
                term.key(kbEnter);
                term.key(kbEsc);
            });
        }
        std::string name = "unchanged";
        EXPECT_EQ(execute(dialog, name), c.name ? ushort(cmFileOpen) : ushort(cmCancel));
        EXPECT_EQ(name, c.name.value_or("unchanged"));
    }
}

// A name from the list is the file's own, byte for byte: a character the code page lacks (漢)
// or a byte of no character shows as a stand-in, and still the name comes back whole.
TEST_F(FileDialogTest, ANameChosenFromTheListComesBackByteForByte) {
    TLocaleSetting locale("C.UTF-8");
    const std::string kanji = "\xe6\xbc\xa2\xc3\xbc.CFG", broken = "x\xff.CFG";
    for (const std::string& file : {kanji, broken}) {
        SCOPED_TRACE(file);
        fs::remove_all(folder / "names");
        makeFile("names/" + file, 1);
        dialog = new TFileDialog(inFolder("names/*.CFG").c_str(), "Load Configuration", "~N~ame",
                                 fdOpenButton, 100);
        EXPECT_EQ(listed().front(), file == kanji ? "\xa8\x81.CFG" : "x\xa8.CFG");
        thenAtIdle([&] {
            term.key(kbTab); // the list, its first entry the file
            term.key(kbDown);
            term.key(kbUp);
        });
        thenAtIdle([&] {
            EXPECT_TRUE(dialogShows(file == kanji ? "\xa8\x81.CFG" : "x\xa8.CFG"))
                << "the name field shows the stand-in";
            term.key(kbEnter);
        });
        std::string name;
        EXPECT_EQ(execute(dialog, name), cmFileOpen);
        EXPECT_EQ(name, inFolder("names/" + file));
    }
}

// Picked, then edited: the characters kept keep their bytes, the typed ones are converted.
TEST_F(FileDialogTest, AChosenNameEditedKeepsTheBytesOfWhatWasNotTyped) {
    TLocaleSetting locale("C.UTF-8");
    makeFile("names/\xe6\xbc\xa2.CFG", 1);
    dialog = new TFileDialog(inFolder("names/*.CFG").c_str(), "Load Configuration", "~N~ame",
                             fdOpenButton, 100);
    thenAtIdle([&] {
        term.key(kbTab);
        term.key(kbDown);
        term.key(kbUp);
        term.key(kbShiftTab); // back to the name field, its text all selected
        term.key(kbHome);
        type("\x81-");
        term.key(kbEnter);
    });
    std::string name;
    EXPECT_EQ(execute(dialog, name), cmFileOpen);
    EXPECT_EQ(name, inFolder("names/\xc3\xbc-\xe6\xbc\xa2.CFG"));
}

// A character the code page lacks (the decoder's kbNoGlyph, for a typed €) is refused with a
// message; what was typed around it stays.
TEST_F(FileDialogTest, ATypedCharacterTheCodePageLacksIsRefusedAloud) {
    make();
    thenAtIdle([&] {
        term.key(kbCtrlY);
        type("ab");
        term.key(kbNoGlyph);
    });
    thenAtIdle([&] {
        EXPECT_TRUE(screenShows("Invalid file name: the character"));
        term.key(kbEnter);
    });
    thenAtIdle([&] {
        type("c");
        term.key(kbEnter);
    });
    std::string name;
    EXPECT_EQ(execute(dialog, name), cmFileOpen);
    EXPECT_EQ(name, inFolder("abc.CFG"));
}

} // namespace
