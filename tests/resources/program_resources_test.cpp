/*
 * Checks that the menu bar and the status line come out of the program's resources complete and in
 * order. The expected content stands in tables; the objects read from a resource file are walked
 * link by link beside them, so a wrong, lost or surplus item fails. Two further tests run
 * programs: a probe that reads the resources behind its own image, and the attaching tool, run
 * twice on a copy of that probe whose bytes must not change.
 */
#include "framework/events/keys.h"
#include "framework/menus/menubar.h"
#include "framework/menus/statusline.h"
#include "framework/streams/fpstream.h"
#include "framework/streams/resourcefile.h"
#include "resources/commands.h"
#include "tests/support/case_names.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
struct Item {
    const char* name; // null: a separator line
    ushort command;
    ushort keyCode;
    const char* keyText;
    bool disabled;
};
struct Menu {
    const char* title;
    std::vector<Item> items;
};

const Item separator{nullptr, 0, 0, nullptr, false};

// Menus and items are compared in exactly this order, since the test follows the next links. In
// the first title the hex escape ends at the tilde, which is no hex digit; a letter from A to F
// there would be read as part of the escape.
const std::vector<Menu> expectedMenus = {
    {"~\xF0~",
     {{"~A~bout...", cmAbout, 0, nullptr, false},
      {"~R~epaint desktop", cmRepaint, 0, nullptr, false}}},
    {"~D~emo",
     {{"Insert ~B~lue Window", cmBlueWindow, 0x3C00, "F2", false},
      {"Insert ~G~ray Window", cmGrayWindow, 0x6900, "Alt+F2", false},
      {"Insert ~C~yan Window", cmCyanWindow, 0x5F00, "Ctrl+F2", false},
      separator,
      {"Insert Gray ~D~ialog Box", cmGrayDialog, 0x3E00, "F4", false},
      {"Insert Blue D~i~alog Box", cmBlueDialog, 0x6B00, "Alt+F4", false},
      {"Insert Cyan Di~a~log Box", cmCyanDialog, 0x6100, "Ctrl+F4", false},
      separator,
      {"Insert ~H~elp Window", cmHelpWindow, 0x4300, "F9", false},
      separator,
      {"~D~OS shell", cmDosShell, 0, nullptr, false},
      {"~Q~uit", cmQuit, 0x2D00, "Alt+X", false}}},
    {"~W~indows",
     {{"~S~ize/Move", cmResize, 0x6200, "Ctrl+F5", true},
      {"~Z~oom", cmZoom, 0x3F00, "F5", true},
      {"C~a~scade", cmCascade, 0, nullptr, false},
      {"~T~ile", cmTile, 0, nullptr, false},
      {"Ne~x~t", cmNext, 0x4000, "F6", true},
      {"~P~revious", cmPrev, 0x5900, "Shift+F6", true},
      {"~C~lose", cmClose, 0x6A00, "Alt+F3", true},
      {"Clos~e~ all", cmCloseAll, 0, nullptr, false},
      separator,
      {"To~g~gle Screen Size", cmToggleScreen, 0, nullptr, false},
      {"~U~ser screen", cmUserScreen, 0x6C00, "Alt+F5", false}}},
    {"~O~ptions",
     {{"~C~olors...", cmColors, 0, nullptr, false},
      {"C~h~ange palettes", cmChangePalette, 0, nullptr, false},
      {"~M~ake palette strings text file", cmMakePaletteText, 0, nullptr, false},
      separator,
      {"~L~oad configuration...", cmLoadConfig, 0, nullptr, false},
      {"~S~ave configuration...", cmSaveConfig, 0, nullptr, false}}},
};

std::string text(const char* s) {
    // A std::string must not be made from a null pointer, and this way a null text also differs
    // from an empty one in the comparisons.
    return s ? s : "(null)";
}

void expectItem(const TMenuItem* got, const Item& want) {
    SCOPED_TRACE(text(want.name));
    EXPECT_EQ(text(got->name), text(want.name));
    EXPECT_EQ(got->command, want.command);
    EXPECT_EQ(got->keyCode, want.keyCode);
    EXPECT_EQ(text(got->param), text(want.keyText));
    EXPECT_EQ(bool(got->disabled), want.disabled);
    EXPECT_EQ(got->helpCtx, hcNoContext);
    EXPECT_EQ(got->subMenu, nullptr);
}

void expectMenuBar(TMenuBar* bar) {
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getBounds(), TRect(0, 0, 80, 1));
    EXPECT_EQ(bar->growMode, gfGrowHiX);
    EXPECT_TRUE(bar->options & ofPreProcess);
    ASSERT_NE(bar->menu, nullptr);
    // title and the table advance together. The ASSERT at the head of each round stops the walk
    // before a list that is too short is followed through null. It leaves this function only, so
    // the caller still destroys the objects.
    const TMenuItem* title = bar->menu->items;
    for (const Menu& menu : expectedMenus) {
        ASSERT_NE(title, nullptr) << menu.title;
        EXPECT_EQ(text(title->name), menu.title);
        EXPECT_EQ(title->command, 0);
        ASSERT_NE(title->subMenu, nullptr) << menu.title;
        const TMenuItem* item = title->subMenu->items;
        for (const Item& want : menu.items) {
            ASSERT_NE(item, nullptr) << text(want.name);
            expectItem(item, want);
            item = item->next;
        }
        // The loop ends with the table, so a longer list would go unnoticed without this check.
        EXPECT_EQ(item, nullptr) << "items after the last one of " << menu.title;
        title = title->next;
    }
    EXPECT_EQ(title, nullptr) << "menus after Options";
}

void expectStatusLine(TStatusLine* line) {
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getBounds(), TRect(0, 24, 80, 25));
    EXPECT_EQ(line->growMode, gfGrowLoY | gfGrowHiX | gfGrowHiY);
    ASSERT_NE(line->defs, nullptr);
    // A single definition spans the help contexts 0 to 0xFFFF, so the same keys apply in all of
    // them.
    EXPECT_EQ(line->defs->next, nullptr);
    EXPECT_EQ(line->defs->min, 0);
    EXPECT_EQ(line->defs->max, 0xFFFF);
    struct Key {
        const char* text;
        ushort keyCode, command;
    };
    const Key keys[] = {{nullptr, kbF10, cmMenu},
                        {"~F1~ Help", kbF1, cmHelp},
                        {"~Alt+X~ Exit", kbAltX, cmQuit},
                        {"~Alt+F3~ Close", kbAltF3, cmClose}};
    const TStatusItem* item = line->defs->items;
    for (const Key& want : keys) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(text(item->text), text(want.text));
        EXPECT_EQ(item->keyCode, want.keyCode);
        EXPECT_EQ(item->command, want.command);
        item = item->next;
    }
    EXPECT_EQ(item, nullptr);
}

// Each place where the program finds its resources: behind its own image, and the RSC file.
struct Place {
    const char* name;
    const char* path;
};
// GoogleTest finds this through the type of its argument, so it has to stay in the namespace of
// Place; without it a failing parameter would be shown as raw bytes.
void PrintTo(const Place& p, std::ostream* os) {
    *os << p.path;
}

class ProgramResources : public ::testing::TestWithParam<Place> {};

TEST_P(ProgramResources, HoldTheMenuBarAndStatusLineWithTheKeysInOrder) {
    auto* file = new TResourceFile(new ifpstream(GetParam().path));
    std::vector<std::string> keys;
    for (ccIndex i = 0; i < file->count(); ++i)
        keys.emplace_back(file->keyAt(i));
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // In sorted order equal keys are neighbours, so comparing adjacent ones is enough to find a
    // duplicate.
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end()) << "a key twice";
    auto* bar = file->get<TMenuBar>("MenuBar");
    auto* line = file->get<TStatusLine>("StatusLine");
    EXPECT_EQ(file->get("NoSuchKey"), nullptr);
    // The file goes before the checks, so the bar and the line must hold everything they need
    // themselves.
    TObject::destroy(file);
    expectMenuBar(bar);
    expectStatusLine(line);
    TObject::destroy(bar);
    TObject::destroy(line);
}

INSTANTIATE_TEST_SUITE_P(Places, ProgramResources,
                         ::testing::Values(Place{"BehindTheProgramImage", PROBE_PROGRAM},
                                           Place{"RscFileBesideTheProgram", PROBE_RSC},
                                           Place{"RscFileOfTheBuild", BUILT_RSC}),
                         namedByCase);

TEST(ProgramResources, TheRunningProgramReadsItsOwnResources) {
    // The shell passes the path on as argv[0], which the probe opens as its resource file; it
    // exits with 0 only when both resources come out.
    EXPECT_EQ(std::system(PROBE_PROGRAM), 0);
}

std::vector<char> bytesOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ProgramResources, AttachingAgainReplacesTheResourcesInsteadOfAddingThem) {
    namespace fs = std::filesystem;
    // The process id keeps simultaneous runs apart, and overwriting deals with a copy left behind
    // by a run that stopped at an ASSERT.
    fs::path copy = fs::temp_directory_path() / ("probe_copy_" + std::to_string(getpid()));
    fs::copy_file(PROBE_PROGRAM, copy, fs::copy_options::overwrite_existing);
    std::vector<char> before = bytesOf(copy);
    std::string attach = std::string(ATTACH_PROGRAM) + " " + copy.string() + " " + BUILT_RSC;
    ASSERT_EQ(std::system(attach.c_str()), 0);
    ASSERT_EQ(std::system(attach.c_str()), 0);
    // The copy already carried the resources, so attaching the same ones twice has to give the
    // same bytes; adding them would make the file longer.
    EXPECT_EQ(bytesOf(copy), before);
    EXPECT_TRUE((fs::status(copy).permissions() & fs::perms::owner_exec) != fs::perms::none);
    EXPECT_EQ(std::system(copy.c_str()), 0);
    fs::remove(copy);
}
} // namespace
