// The colour dialog as the user sees it: a copy of each deliverable with its RSC file in a
// scratch folder, run in tmux on a 16-colour terminal.
#include "tests/colour/palette_text.h"
#include "tests/e2e/tmux_session.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Deliverable {
    const char* name;
    const char* path;
    bool extended;
};
const Deliverable huedemo{"huedemo", HUEDEMO_PATH, false};
const Deliverable huedemox{"huedemox", HUEDEMOX_PATH, true};

const std::string aboutTitle = "HUEKIT/TINTREV Changes Demo";

// A copy of a deliverable running in tmux in a folder of its own (so that no configuration
// file of another run is found).
class ProgramRun {
public:
    explicit ProgramRun(const Deliverable& d, const std::string& switches = "") {
        char pattern[] = "/tmp/huedemo-colourdlg-XXXXXX";
        folder = mkdtemp(pattern);
        const fs::path program(d.path);
        fs::copy_file(program, folder / program.filename());
        fs::copy_file(program.parent_path() / (std::string(d.name) + ".RSC"),
                      folder / (std::string(d.name) + ".RSC"));
        session = std::make_unique<TmuxSession>(
            "./" + std::string(d.name) + (switches.empty() ? "" : " " + switches),
            TmuxOptions().size(80, 25).workingDirectory(folder.string()));
    }
    ~ProgramRun() {
        session.reset();
        fs::remove_all(folder);
    }

    bool closeAbout() {
        if (!session->waitForText(aboutTitle)) return false;
        session->sendKeys({"Enter"});
        return session->waitFor([](const TmuxScreen& s) { return !s.contains(aboutTitle); });
    }
    // Options, Colors: the dialog with its group list focused, drawn down to its buttons.
    bool openColors() {
        session->sendKeys({"M-o"});
        if (!session->waitForText("Colors...")) return false;
        session->sendKeys({"c"});
        return session->waitFor(
            [](const TmuxScreen& s) { return s.contains("Notice Text") && s.contains("Cancel"); });
    }
    void keys(const std::string& key, int times) {
        for (int i = 0; i < times; ++i)
            session->sendKeys({key});
    }

    fs::path folder;
    std::unique_ptr<TmuxSession> session;
};

constexpr int ansiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

bool shows(const TmuxCell& cell, uchar attr) {
    const int fg = attr & 0x0F, bg = (attr >> 4) & 0x0F;
    return cell.bg == TmuxColor::indexed(ansiOfPc[bg & 7] + (bg & 8)) &&
           (cell.fg == TmuxColor::indexed(ansiOfPc[fg & 7] + (fg & 8)) || cell.text == " ");
}

TEST(ColourDialog, ANewInformationColourShowsInTheAboutBox) {
    ProgramRun run(huedemo);
    ASSERT_TRUE(run.closeAbout()) << run.session->capture().dump();
    ASSERT_TRUE(run.openColors()) << run.session->capture().dump();
    const uchar before = palette_text::expected(0, false)[145];
    const uchar after = uchar((before & 0xF0) | ((before + 1) & 0x0F));
    // "Notice Text", its first item "Information text", the foreground one colour on.
    run.keys("Down", 9);
    run.session->sendKeys({"Tab", "Tab", "Right"});
    // The sample shows the edit at once, in the dialog centred on the desktop.
    ASSERT_TRUE(run.session->waitFor([&](const TmuxScreen& s) {
        auto sample = s.find("Text Text");
        return sample && shows(s.cell(sample->first, sample->second), after);
    })) << run.session->capture().dump();
    run.session->sendKeys({"Enter"});
    ASSERT_TRUE(run.session->waitFor([](const TmuxScreen& s) { return !s.contains("Notice"); }));

    // The menu bar is active again, on Options: three titles to the left, the system menu.
    run.keys("Left", 3);
    run.session->sendKeys({"Enter"});
    ASSERT_TRUE(run.session->waitForText("About...")) << run.session->capture().dump();
    run.session->sendKeys({"a"});
    // The box's text rows, all in the new colour.
    auto boxInNewColour = [&](const TmuxScreen& s) {
        for (int x = 18; x < 62; ++x)
            for (int y = 8; y < 14; ++y)
                if (!shows(s.cell(x, y), after)) return false;
        return s.contains(aboutTitle);
    };
    ASSERT_TRUE(run.session->waitFor(boxInNewColour)) << run.session->capture().dump();
}

// The wheel as xterm reports it (SGR buttons 64 up, 65 down) over the group list moves the
// focus three groups a notch, and the item list follows: "Desktop" (0) to "Blue Dialog Box"
// (6) in two notches, back to "Cyan Window" (3) in one.
TEST(ColourDialog, TheWheelOverTheGroupListMovesThreeGroupsANotch) {
    ProgramRun run(huedemo);
    ASSERT_TRUE(run.closeAbout()) << run.session->capture().dump();
    ASSERT_TRUE(run.openColors()) << run.session->capture().dump();
    const auto desktop = run.session->capture().find("Desktop");
    ASSERT_TRUE(desktop) << run.session->capture().dump();
    const auto notch = [&](int button) {
        run.session->sendBytes("\x1b[<" + std::to_string(button) + ";" +
                               std::to_string(desktop->first + 1) + ";" +
                               std::to_string(desktop->second + 1) + "M");
    };
    notch(65);
    notch(65);
    ASSERT_TRUE(run.session->waitForText("Normal label")) << run.session->capture().dump();
    notch(64);
    ASSERT_TRUE(run.session->waitFor([](const TmuxScreen& s) {
        return s.contains("Selected text") && !s.contains("Normal label");
    })) << run.session->capture().dump();
    run.session->sendKeys({"Escape"});
    ASSERT_TRUE(run.session->waitFor([](const TmuxScreen& s) { return !s.contains("Notice"); }));
}

TEST(ColourDialog, OnlyHuedemoxOffersTheThreeShortcutColours) {
    for (const Deliverable& d : {huedemo, huedemox}) {
        SCOPED_TRACE(d.name);
        ProgramRun run(d);
        ASSERT_TRUE(run.closeAbout()) << run.session->capture().dump();
        ASSERT_TRUE(run.openColors()) << run.session->capture().dump();
        run.keys("Down", 5); // "Gray Dialog Box"
        run.session->sendKeys({"Tab"});
        ASSERT_TRUE(run.session->waitForText("Label shortcut key"));
        // Down to the item after the button shortcut: the list has scrolled to show it.
        run.keys("Down", d.extended ? 17 : 14);
        ASSERT_TRUE(run.session->waitForText("Button shadow")) << run.session->capture().dump();
        TmuxScreen s = run.session->capture();
        for (const char* item : {"Selected label shortcut key", "Default button shortcut key",
                                 "Selected button shortcut key"})
            EXPECT_EQ(s.contains(item), d.extended) << item << "\n" << s.dump();
        EXPECT_TRUE(s.contains("Button shortcut key"));
        run.session->sendKeys({"Escape"});
        ASSERT_TRUE(
            run.session->waitFor([](const TmuxScreen& t) { return !t.contains("Notice"); }));
    }
}

TEST(ColourDialog, UnderAllMonochromeTheFourChoicesEditTheEntry) {
    for (const Deliverable& d : {huedemo, huedemox}) {
        SCOPED_TRACE(d.name);
        ProgramRun run(d, "/MM");
        ASSERT_TRUE(run.closeAbout()) << run.session->capture().dump();
        ASSERT_TRUE(run.openColors()) << run.session->capture().dump();
        TmuxScreen s = run.session->capture();
        for (const char* choice :
             {"( ) Normal", "( ) Highlight", "( ) Underline", "(\xe2\x80\xa2) Inverse"})
            EXPECT_TRUE(s.contains(choice)) << choice << "\n" << s.dump();
        EXPECT_TRUE(s.contains("Color"));
        EXPECT_FALSE(s.contains("Foreground"));

        // "Desktop", "Background" (0x70, inverse) made bright, and accepted: the keys start
        // from the marked choice, two up from Inverse.
        run.session->sendKeys({"Tab", "Tab", "Up", "Up"});
        ASSERT_TRUE(run.session->waitForText("(\xe2\x80\xa2) Highlight"))
            << run.session->capture().dump();
        run.session->sendKeys({"Enter"});
        ASSERT_TRUE(run.session->waitFor([](const TmuxScreen& t) {
            return !t.contains("Notice") && shows(t.cell(0, 1), 0x0F);
        })) << run.session->capture().dump();

        // The next dialog shows the entry in effect.
        ASSERT_TRUE(run.openColors()) << run.session->capture().dump();
        ASSERT_TRUE(run.session->waitForText("(\xe2\x80\xa2) Highlight"))
            << run.session->capture().dump();
        EXPECT_TRUE(run.session->capture().contains("( ) Inverse"));
        run.session->sendKeys({"Escape"});
        ASSERT_TRUE(
            run.session->waitFor([](const TmuxScreen& t) { return !t.contains("Notice"); }));
    }
}

} // namespace
