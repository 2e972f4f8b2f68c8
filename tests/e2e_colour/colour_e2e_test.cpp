// The palettes, the About box and the sample views as the user sees them: a copy of each
// deliverable with its RSC file in a scratch folder, run in tmux on a 16-colour terminal.
#include "tests/colour/palette_text.h"
#include "tests/e2e/tmux_session.h"
#include "tests/e2e_app/program_scratch.h"
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

struct Deliverable {
    const char* name;
    const char* path;
    bool extended;
};
const Deliverable huedemo{"huedemo", HUEDEMO_PATH, false};
const Deliverable huedemox{"huedemox", HUEDEMOX_PATH, true};

const std::string aboutTitle = "HUEKIT/TINTREV Changes Demo";

// The About box (46 x 11, centred: columns 17-62, rows 7-17) drawn down to its OK button.
bool aboutBoxDrawn(const TmuxScreen& s) {
    return s.contains(aboutTitle) && s.text(34, 15, 12).find("OK") != std::string::npos;
}

// A copy of a deliverable running in tmux in a folder of its own (so no configuration file
// of another run is found).
class ProgramRun {
public:
    ProgramRun(const Deliverable& d, const std::string& arguments = "", TmuxOptions options = {})
        : deliverable(d), scratch(d.path) {
        options.workingDirectory(scratch.folder.string());
        session = std::make_unique<TmuxSession>("./" + scratch.name + " " + arguments, options);
    }

    // The attribute that entry index of the palette selector gives.
    uchar attr(int selector, int index) const {
        return palette_text::expected(selector, deliverable.extended)[size_t(index)];
    }
    // Waits for the start-up About box and closes it.
    bool closeAbout() {
        if (!session->waitForText(aboutTitle)) return false;
        session->sendKeys({"Enter"});
        return session->waitFor([](const TmuxScreen& s) { return !s.contains(aboutTitle); });
    }
    // Opens a menu, waits for it to show the item, and chooses the item by its letter.
    void menu(const char* menuKey, const char* item, const char* itemKey) {
        session->sendKeys({menuKey});
        session->waitForText(item);
        session->sendKeys({itemKey});
    }

    const Deliverable& deliverable;
    ProgramScratch scratch;
    // Ends before the folder goes.
    std::unique_ptr<TmuxSession> session;
};

constexpr int ansiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// A blank shows only its background: the terminal is free to leave its foreground as it was.
bool shows(const TmuxCell& cell, uchar attr) {
    const int fg = attr & 0x0F, bg = (attr >> 4) & 0x0F;
    const bool background = cell.bg == TmuxColor::indexed(ansiOfPc[bg & 7] + (bg & 8));
    const bool foreground = cell.fg == TmuxColor::indexed(ansiOfPc[fg & 7] + (fg & 8));
    return background && (foreground || cell.text == " ");
}

std::string describe(const TmuxCell& cell) {
    return "'" + cell.text + "' fg " + toString(cell.fg) + " bg " + toString(cell.bg);
}

#define EXPECT_SHOWS(screen, x, y, attr)                                                           \
    EXPECT_TRUE(shows((screen).cell(x, y), attr))                                                  \
        << "cell " << (x) << "," << (y) << " is " << describe((screen).cell(x, y))                 \
        << ", expected attribute " << std::hex << int(attr)

// A desktop cell that no window of these tests covers.
constexpr int desktopX = 79, desktopY = 22;

class EachDeliverable : public ::testing::TestWithParam<Deliverable> {};

TEST_P(EachDeliverable, TheAboutBoxIsCentredInTheInformationColourAtStartAndFromTheMenu) {
    ProgramRun run(GetParam());
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing == 0 ? "at start" : "from the menu");
        ASSERT_TRUE(run.session->waitFor(aboutBoxDrawn)) << run.session->capture().dump();
        TmuxScreen s = run.session->capture();
        EXPECT_EQ(s.find(aboutTitle), (std::pair<int, int>{26, 9})) << s.dump();
        EXPECT_EQ(s.text(17, 7, 1), "\xe2\x95\x94") << "frame corner";
        for (int x = 18; x < 62; ++x)
            for (int y = 8; y < 14; ++y)
                ASSERT_TRUE(shows(s.cell(x, y), run.attr(0, 145))) << x << "," << y;
        run.session->sendKeys({"Enter"});
        ASSERT_TRUE(
            run.session->waitFor([](const TmuxScreen& t) { return !t.contains(aboutTitle); }));
        // The menu bar is active now: open the system menu and choose About.
        run.menu("Enter", "About...", "a");
    }
}

INSTANTIATE_TEST_SUITE_P(Deliverables, EachDeliverable, ::testing::Values(huedemo, huedemox),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether the sample window shows the colours of the selector's palette.
bool blueWindowShows(const ProgramRun& run, const TmuxScreen& s, int selector) {
    auto title = s.find("Blue Window");
    auto normal = s.find("Normal Text");
    return title && normal && shows(s.cell(title->first, title->second), run.attr(selector, 9)) &&
           shows(s.cell(normal->first, normal->second), run.attr(selector, 13)) &&
           shows(s.cell(normal->first - 1, normal->second), run.attr(selector, 8)) &&
           shows(s.cell(normal->first + 15, normal->second), run.attr(selector, 14));
}

// The cells of a sample window: title (active frame), the interior's texts, its blanks.
void expectBlueWindowIn(const ProgramRun& run, const TmuxScreen& s, int selector) {
    auto title = s.find("Blue Window");
    ASSERT_TRUE(title) << s.dump();
    EXPECT_SHOWS(s, title->first, title->second, run.attr(selector, 9));
    auto normal = s.find("Normal Text");
    ASSERT_TRUE(normal) << s.dump();
    EXPECT_SHOWS(s, normal->first, normal->second, run.attr(selector, 13));
    EXPECT_SHOWS(s, normal->first - 1, normal->second, run.attr(selector, 8));
    EXPECT_SHOWS(s, normal->first + 15, normal->second, run.attr(selector, 14));
}

TEST(PaletteSwitches, EachSwitchColoursTheDesktopAndASampleWindow) {
    const struct {
        const char* switchText;
        int selector;
    } cases[] = {{"/MC", 0}, {"/mb", 1}, {"-MM", 2}, {"/MA", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switchText);
        ProgramRun run(huedemo, c.switchText);
        ASSERT_TRUE(run.closeAbout()) << run.session->capture().dump();
        EXPECT_SHOWS(run.session->capture(), desktopX, desktopY, run.attr(c.selector, 1));
        run.session->sendKeys({"F2"});
        ASSERT_TRUE(run.session->waitForText("Selected Text"));
        expectBlueWindowIn(run, run.session->capture(), c.selector);
    }
}

TEST(ChangePalettes, FourTimesComesBackToTheStart) {
    ProgramRun run(huedemo);
    ASSERT_TRUE(run.closeAbout());
    run.session->sendKeys({"F2"});
    ASSERT_TRUE(run.session->waitForText("Selected Text"));
    for (int selector : {1, 2, 3, 0}) {
        SCOPED_TRACE(selector);
        run.menu("M-o", "Change palettes", "h");
        const uchar desktop = run.attr(selector, 1);
        // The desktop and the window are redrawn in one frame, in either order on the screen.
        run.session->waitFor([&](const TmuxScreen& s) {
            return shows(s.cell(desktopX, desktopY), desktop) && !s.contains("Change palettes") &&
                   blueWindowShows(run, s, selector);
        });
        TmuxScreen s = run.session->capture();
        EXPECT_SHOWS(s, desktopX, desktopY, desktop) << s.dump();
        expectBlueWindowIn(run, s, selector);
    }
}

// The column at which text starts on row y, if it is there.
std::optional<int> columnInRow(const TmuxScreen& s, int y, const std::string& text) {
    for (int x = 0; x + int(text.size()) <= s.width(); ++x)
        if (s.text(x, y, int(text.size())) == text) return x;
    return std::nullopt;
}

TEST(SampleCommands, TheHotKeysOpenEachSampleInItsColours) {
    const struct {
        const char* key;
        const char* title;
        int activeFrame, normalText;
        const char* text;
    } cases[] = {
        {"F2", "Blue Window", 9, 13, "Normal Text    Selected Text"},
        {"M-F2", "Gray Window", 25, 29, "Normal Text    Selected Text"},
        {"C-F2", "Cyan Window", 17, 21, "Normal Text    Selected Text"},
        {"F9", "Help Window", 129, 133, "Normal Text    Keyword"},
    };
    ProgramRun run(huedemo);
    ASSERT_TRUE(run.closeAbout());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        run.session->sendKeys({c.key});
        // Windows made in another second of the clock lie elsewhere and may still show their
        // own text: read the new window's, two rows below its title.
        TmuxScreen s;
        std::optional<std::pair<int, int>> title;
        std::optional<int> text;
        ASSERT_TRUE(run.session->waitFor([&](const TmuxScreen& shown) {
            s = shown;
            title = s.find(c.title);
            text = title ? columnInRow(s, title->second + 2, c.text) : std::nullopt;
            return text.has_value();
        })) << run.session->capture().dump();
        EXPECT_SHOWS(s, title->first, title->second, run.attr(0, c.activeFrame));
        EXPECT_SHOWS(s, *text, title->second + 2, run.attr(0, c.normalText));
        EXPECT_SHOWS(s, *text + 15, title->second + 2, run.attr(0, c.normalText + 1));
    }
    auto selected = run.session->capture().find("Selected keyword");
    ASSERT_TRUE(selected);
    EXPECT_SHOWS(run.session->capture(), selected->first, selected->second, run.attr(0, 135));
}

TEST(WindowArrangement, TileCascadeAndCloseAllLeaveTheHelpWindowAlone) {
    ProgramRun run(huedemo);
    ASSERT_TRUE(run.closeAbout());
    for (const char* key : {"F2", "C-F2", "F9"})
        run.session->sendKeys({key});
    ASSERT_TRUE(run.session->waitForText("Help Window"));
    TmuxScreen before = run.session->capture();
    const auto help = before.find("Help Window");
    for (const char* item : {"t", "a"}) { // Tile, Cascade
        SCOPED_TRACE(item);
        TmuxScreen last = run.session->capture();
        run.menu("M-w", "Close all", item);
        ASSERT_TRUE(run.session->waitFor([&](const TmuxScreen& s) {
            return !s.contains("Close all") && s.dump() != last.dump();
        })) << "the sample windows were not arranged\n"
            << run.session->capture().dump();
        EXPECT_EQ(run.session->capture().find("Help Window"), help);
    }
    run.menu("M-w", "Close all", "e");
    ASSERT_TRUE(run.session->waitFor([](const TmuxScreen& s) {
        return !s.contains("Blue Window") && !s.contains("Cyan Window") && !s.contains("Close all");
    })) << run.session->capture().dump();
    EXPECT_EQ(run.session->capture().find("Help Window"), help);
}

// The About box's right shadow column and its OK button, with or without the monochrome
// presentation.
void expectPresentation(ProgramRun& run, bool monochrome) {
    ASSERT_TRUE(run.session->waitFor(aboutBoxDrawn)) << run.session->capture().dump();
    TmuxScreen s = run.session->capture();
    const std::string button = s.text(34, 15, 12);
    EXPECT_EQ(button.find("\xc2\xbb") != std::string::npos, monochrome) << "marker: " << button;
    EXPECT_EQ(button.find("\xc2\xab") != std::string::npos, monochrome) << "marker: " << button;
}

TEST(MonochromePresentation, AllMonochromeOnAColourTerminalHasNoShadowsAndShowsMarkers) {
    ProgramRun plain(huedemo);
    expectPresentation(plain, false);
    // The shadow two columns wide right of the box, one row down: light grey on black.
    EXPECT_SHOWS(plain.session->capture(), 63, 8, 0x08);
    EXPECT_SHOWS(plain.session->capture(), 64, 8, 0x08);

    ProgramRun mono(huedemo, "/MM");
    expectPresentation(mono, true);
    EXPECT_SHOWS(mono.session->capture(), 63, 8, mono.attr(2, 1));
    EXPECT_SHOWS(mono.session->capture(), 64, 8, mono.attr(2, 1));
    ASSERT_TRUE(mono.closeAbout());
    mono.session->sendKeys({"F2"});
    ASSERT_TRUE(mono.session->waitForText("Selected Text"));
    TmuxScreen s = mono.session->capture();
    const auto title = s.find("Blue Window");
    ASSERT_TRUE(title);
    // No shadow below the window's bottom row: row + 6 lies on the desktop.
    const int left = title->first - 11;
    EXPECT_SHOWS(s, left + 2, title->second + 6, mono.attr(2, 1)) << s.dump();
}

TEST(MonochromePresentation, AMonochromeAdapterShowsMarkersWhateverThePalette) {
    for (const char* request : {"", "/MC"}) {
        SCOPED_TRACE(request);
        ProgramRun run(huedemo, request, TmuxOptions().env("HUEDEMO_ADAPTER", "mono"));
        expectPresentation(run, true);
    }
}

} // namespace
