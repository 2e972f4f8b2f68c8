#pragma once
// The application in a scratch folder of its own, which is also the current directory, with
// the built-in palettes restored after every test (they are static objects of the
// application's getPalette that the loader and the tests change in place).
#include "colour/application_palettes.h"
#include "framework/controls/statictext.h"
#include "framework/screen/screen.h"
#include "resources/commands.h"
#include "tests/app/app_fixture.h"
#include "tests/colour/palette_text.h"
#include "tests/support/file_bytes.h"
#include "tests/support/subviews.h"
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

// A record as the layout gives it: the four palettes with their length bytes, the mode word
// and the selector word, little-endian.
inline std::string configurationRecord(const std::vector<std::vector<uchar>>& palettes, ushort mode,
                                       short selector) {
    std::string bytes;
    for (const auto& entries : palettes) {
        bytes += char(158);
        bytes.append(entries.begin() + 1, entries.end());
    }
    bytes += char(mode & 0xFF);
    bytes += char(mode >> 8);
    bytes += char(ushort(selector) & 0xFF);
    bytes += char(ushort(selector) >> 8);
    return bytes;
}

class PersistTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        char pattern[] = "/tmp/huedemo-persist-XXXXXX";
        folder = mkdtemp(pattern);
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        useConfigFile((folder / "huedemo.CFG").string());
    }
    void TearDown() override {
        if (app) restoreBuiltInPalettes();
        AppTest::TearDown();
        TPaletteDemoApp::useConfigFile("");
        std::filesystem::current_path(previousDirectory);
        std::filesystem::remove_all(folder);
    }

    static void useConfigFile(const std::string& name) { TPaletteDemoApp::useConfigFile(name); }
    void restoreBuiltInPalettes() const {
        for (short k = 0; k < applicationPaletteCount; ++k)
            std::memcpy(palette(k).data + 1, applicationPaletteEntries(k).data(),
                        applicationPaletteLength);
    }
    // The application palette of selector k, reached as the program reaches it.
    TPalette& palette(short k) const {
        const short inEffect = TProgram::appPalette;
        TProgram::appPalette = k;
        TPalette& p = app->getPalette();
        TProgram::appPalette = inEffect;
        return p;
    }
    // The entries 1-158 of palette k at their indices (element 0 unused).
    std::vector<uchar> entries(short k) const {
        const TPalette& p = palette(k);
        std::vector<uchar> values(p.data, p.data + 1 + p.length());
        values[0] = 0;
        return values;
    }
    static std::vector<uchar> builtIn(short k) { return palette_text::expected(k); }

    // Starts the application without its About box and the first screen drawn.
    void startQuietly() {
        start();
        TProgram::pending->what = evNothing;
    }
    bool sends(ushort command) {
        TEvent event = commandEvent(command);
        app->handleEvent(event);
        return event.what == evNothing;
    }
    // Closes the error box that the next wait finds on the screen, noting its text.
    void expectErrorBox(const std::string& text) {
        then([this, text] {
            EXPECT_TRUE(screenShows(text)) << "no box with: " << text;
            events->key(kbEnter);
        });
    }
    // Closes the box that the next wait finds, expecting its whole text, however it wraps.
    void expectBoxText(const std::string& text) {
        then([this, text] {
            EXPECT_EQ(modalText(), text);
            events->key(kbEnter);
        });
    }
    // The text of the modal box in front, empty when there is none.
    static std::string modalText() {
        auto* box = dynamic_cast<TGroup*>(TProgram::application->current);
        if (!box || !(box->state & sfModal)) return "";
        for (TView* view : subviews(box))
            if (auto* text = dynamic_cast<TStaticText*>(view)) return text->text;
        return "";
    }

    std::filesystem::path folder;

private:
    std::filesystem::path previousDirectory;
};
