// The About box's OK button as each deliverable draws it at start: the default button with
// the focus, whose shortcut letter huedemox colours with "Selected button shortcut key"
// (application entry 137) and huedemo with the ordinary button shortcut (entry 45). And an
// edited shortcut colour of huedemox reaching the gray dialogs that draw it.
#include "tests/colour/palette_text.h"
#include "tests/e2e/tmux_session.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* name;
    const char* path;
    const char* arguments;
    int selector;
    int letterIndex; // the application entry of the K in "OK"
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name << " " << c.arguments;
}

constexpr int ansiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

TmuxColor colourOf(int pc) {
    return TmuxColor::indexed(ansiOfPc[pc & 7] + (pc & 8));
}

// The program and its RSC file in a folder of their own, so that no configuration file of
// another run is found.
struct ScratchCopy {
    ScratchCopy(const fs::path& program, const std::string& name) {
        char pattern[] = "/tmp/huedemo-extended-XXXXXX";
        folder = mkdtemp(pattern);
        fs::copy_file(program, folder / program.filename());
        fs::copy_file(program.parent_path() / (name + ".RSC"), folder / (name + ".RSC"));
    }
    ~ScratchCopy() { fs::remove_all(folder); }
    fs::path folder;
};

class Deliverables : public ::testing::TestWithParam<Case> {};

TEST_P(Deliverables, TheAboutBoxsOkButtonShowsItsShortcutInTheDeliverablesColour) {
    const Case& c = GetParam();
    ScratchCopy copy(c.path, c.name);
    TmuxSession session("./" + std::string(c.name) + " " + c.arguments,
                        TmuxOptions().workingDirectory(copy.folder.string()));
    // The box down to its button: the title row is written before the button's.
    ASSERT_TRUE(session.waitFor([](const TmuxScreen& t) {
        return t.contains("HUEKIT/TINTREV Changes Demo") && t.contains("OK");
    })) << session.capture().dump();
    TmuxScreen s = session.capture();
    const auto ok = s.find("OK");
    const uchar attr = palette_text::expected(c.selector, std::string(c.name) ==
                                                              "huedemox")[size_t(c.letterIndex)];
    const TmuxCell& k = s.cell(ok->first + 1, ok->second);
    EXPECT_TRUE(k.fg == colourOf(attr & 0x0F) && k.bg == colourOf(attr >> 4))
        << "K is " << toString(k.fg) << " on " << toString(k.bg) << ", expected attribute "
        << std::hex << int(attr) << "\n"
        << s.dump();
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, Deliverables,
                         ::testing::Values(Case{"huedemox", HUEDEMOX_PATH, "", 0, 137},
                                           Case{"huedemo", HUEDEMO_PATH, "", 0, 45},
                                           // AllOther_3 draws every button alike in both.
                                           Case{"huedemox", HUEDEMOX_PATH, "/MA", 3, 137},
                                           Case{"huedemo", HUEDEMO_PATH, "/MA", 3, 45}),
                         [](const auto& info) {
                             return std::string(info.param.name) +
                                    (info.param.selector == 3 ? "AllOther3" : "AllColor");
                         });

bool shows(const TmuxCell& cell, uchar attr) {
    return cell.fg == colourOf(attr & 0x0F) && cell.bg == colourOf(attr >> 4);
}

// The letter at offset in text, once the screen shows it in attr.
bool letterShows(TmuxSession& session, const std::string& text, uchar attr, int offset = 0) {
    return session.waitFor([&](const TmuxScreen& s) {
        auto at = s.find(text);
        return at && shows(s.cell(at->first + offset, at->second), attr);
    });
}

// huedemox: a new "Default button shortcut key" of the gray dialogs, accepted in the colour
// dialog, shows in every gray dialog (the colour dialog itself included) and in no blue one.
TEST(GrayDialogs, AnEditedDefaultButtonShortcutShowsInEveryGrayDialogOnly) {
    ScratchCopy copy(HUEDEMOX_PATH, "huedemox");
    TmuxSession session("./huedemox", TmuxOptions().workingDirectory(copy.folder.string()));
    ASSERT_TRUE(session.waitForText("HUEKIT/TINTREV Changes Demo"));
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitFor([](const TmuxScreen& s) { return !s.contains("HUEKIT"); }));
    const auto colours = palette_text::expected(0, true);
    const uchar before = colours[136];
    const uchar after = uchar((before & 0xF0) | ((before + 1) & 0x0F));
    ASSERT_NE(after, colours[139]) << "the blue dialogs' colour must tell them apart";

    auto openColors = [&] {
        session.sendKeys({"M-o"});
        if (!session.waitForText("Colors...")) return false;
        session.sendKeys({"c"});
        return session.waitFor(
            [](const TmuxScreen& s) { return s.contains("Notice Text") && s.contains("Cancel"); });
    };
    ASSERT_TRUE(openColors()) << session.capture().dump();
    // "Gray Dialog Box", its item after "Button shortcut key", the foreground one on.
    for (int i = 0; i < 5; ++i)
        session.sendKeys({"Down"});
    session.sendKeys({"Tab"});
    for (int i = 0; i < 15; ++i)
        session.sendKeys({"Down"});
    ASSERT_TRUE(session.waitForText("Default button shortcut key")) << session.capture().dump();
    session.sendKeys({"Tab", "Right", "Enter"});
    ASSERT_TRUE(session.waitFor([](const TmuxScreen& s) { return !s.contains("Notice"); }));

    session.sendKeys({"F4"});
    EXPECT_TRUE(letterShows(session, "Default Button", after)) << session.capture().dump();
    session.sendKeys({"M-F3"});
    ASSERT_TRUE(session.waitFor([](const TmuxScreen& s) { return !s.contains("Object"); }));
    session.sendKeys({"M-F4"});
    EXPECT_TRUE(letterShows(session, "Default Button", colours[139])) << session.capture().dump();
    session.sendKeys({"M-F3"});
    ASSERT_TRUE(session.waitFor([](const TmuxScreen& s) { return !s.contains("Object"); }));

    ASSERT_TRUE(openColors()) << session.capture().dump();
    EXPECT_TRUE(letterShows(session, "OK", after, 1)) << session.capture().dump();
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitFor([](const TmuxScreen& s) { return !s.contains("Notice"); }));
}

} // namespace
