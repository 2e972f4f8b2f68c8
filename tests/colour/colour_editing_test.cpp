// Colour editing: the "ColorDlg" resource as the deliverable's resource file
// holds it, and the cmColors command run on the memory screen with the
// program's own palettes.
#include "colour/variant.h"
#include "framework/controls/button.h"
#include "framework/controls/label.h"
#include "framework/dialogs/colorsel.h"
#include "framework/events/scripted_event_source.h"
#include "framework/streams/memstream.h"
#include "framework/views/frame.h"
#include "framework/views/scrollbar.h"
#include "resources/commands.h"
#include "tests/colour/demo_app.h"
#include "tests/support/subviews.h"
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// index is the item's entry in the application palette, counted from 1.
struct ExpectedItem {
    std::string name;
    int index;
};
struct ExpectedGroup {
    std::string name;
    std::vector<ExpectedItem> items;
};

// base is the entry just before the first item, so numbered(window, 7) gives the seven window
// items the entries 8 to 14.
std::vector<ExpectedItem> numbered(std::vector<std::string> names, int base) {
    std::vector<ExpectedItem> items;
    for (size_t k = 0; k < names.size(); ++k)
        items.push_back({names[k], base + int(k) + 1});
    return items;
}

// The 30 common items take the entries base + 1 to base + 30. The three items of the extended
// variant lie apart from them, at extra to extra + 2: the gray dialog has 32 to 61 and 136 to 138.
std::vector<ExpectedItem> dialogGroup(int base, int extra) {
    auto items = numbered(
        {"Frame inactive",     "Frame active",        "Frame icons",       "Scrollbar page",
         "Scrollbar icons",    "Normal text",         "Normal label",      "Selected label",
         "Label shortcut key", "Normal button",       "Default button",    "Selected button",
         "Disabled button",    "Button shortcut key", "Button shadow",     "Cluster normal",
         "Cluster selected",   "Cluster shortcut",    "Input line normal", "Input line selected",
         "Input line arrow",   "History button",      "History sides",     "History scrollbar",
         "History icons",      "Normal list item",    "Focused list item", "Selected list item",
         "List divider",       "Information pane"},
        base);
    if (extendedVariant()) {
        // Behind "Button shortcut key" first, so that the place of the label's item
        // holds.
        items.insert(items.begin() + 14, {{"Default button shortcut key", extra},
                                          {"Selected button shortcut key", extra + 1}});
        // Position 9 follows "Label shortcut key". Had this gone in first, "Button shortcut key"
        // would have moved from 13 to 14 and the pair above would land in front of it. List order
        // and entry order differ here: in the gray dialog 138 stands between 40 and 41.
        items.insert(items.begin() + 9, {"Selected label shortcut key", extra + 2});
    }
    return items;
}

// The bases leave gaps on purpose of the numbering: a window lists seven items but the next begins
// eight entries on, so 15, 23 and 31 appear in no group. The extended variant's items fill 136 to
// 144, between the help window's last entry, 135, and the first notice colour, 145.
std::vector<ExpectedGroup> expectedGroups() {
    const std::vector<std::string> window = {"Frame inactive", "Frame active",    "Frame icons",
                                             "Scrollbar page", "Scrollbar icons", "Normal text",
                                             "Selected text"};
    return {
        {"Desktop", {{"Background", 1}}},
        {"Menus", numbered({"Normal text", "Disabled text", "Shortcut key", "Selection bar",
                            "Selected disabled", "Shortcut selected"},
                           1)},
        {"Blue Window", numbered(window, 7)},
        {"Cyan Window", numbered(window, 15)},
        {"Gray Window", numbered(window, 23)},
        {"Gray Dialog Box", dialogGroup(31, 136)},
        {"Blue Dialog Box", dialogGroup(63, 139)},
        {"Cyan Dialog Box", dialogGroup(95, 142)},
        {"Help Window", numbered({"Frame inactive", "Frame active", "Frame icons", "Scrollbar page",
                                  "Scrollbar icons", "Normal text", "Keyword", "Selected keyword"},
                                 127)},
        {"Notice Text",
         numbered({"Information text", "Notification text", "Warning text", "Error text"}, 144)},
    };
}

class ColorDlgResource : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the dialog goes while the application
    // still exists. It also runs after a failed ASSERT, which is why the tests themselves never
    // destroy the dialog.
    ~ColorDlgResource() override {
        if (dialog != nullptr) TObject::destroy(dialog);
    }
    DemoApp demo;
    TColorDialog* dialog = TPaletteDemoApp::resources()->get<TColorDialog>("ColorDlg");
};

TEST_F(ColorDlgResource, HoldsTheDialogViewsFrontToBack) {
    ASSERT_NE(dialog, nullptr);
    const int w = extendedVariant() ? 79 : 61;
    EXPECT_EQ(dialog->getBounds(), TRect(0, 0, w, 18));
    EXPECT_STREQ(dialog->title, "Colors");
    EXPECT_EQ(dialog->palette, dpGrayDialog);
    EXPECT_EQ(dialog->flags, wfMove | wfClose);
    EXPECT_EQ(dialog->number, wnNoNumber);
    EXPECT_TRUE(dialog->state & sfShadow);
    EXPECT_EQ(dialog->options & ofCentered, ofCentered);
    EXPECT_EQ(dialog->helpCtx, hcNoContext);
    EXPECT_EQ(dialog->pal, nullptr);

    // One row per view, front to back, with its bounds in the standard and in the extended
    // variant. The checks further down use the same positions as indices into v, so a row can't be
    // moved or added without changing them. text is compared in the loop for labels and buttons
    // only; the display's text has its own check.
    const struct {
        const char* cls;
        TRect standard, wide;
        bool visible;
        const char* text;
    } views[] = {
        {"TButton", {48, 15, 58, 17}, {63, 15, 73, 17}, true, "Cancel"},
        {"TButton", {36, 15, 46, 17}, {51, 15, 61, 17}, true, "O~K~"},
        {"TLabel", {43, 2, 49, 3}, {62, 2, 69, 3}, false, "Color"},
        {"TMonoSelector", {44, 3, 59, 7}, {62, 3, 77, 7}, false, nullptr},
        {"TColorDisplay", {44, 12, 58, 14}, {62, 12, 76, 14}, true, "Text "},
        {"TLabel", {45, 8, 57, 9}, {63, 8, 75, 9}, true, "~B~ackground"},
        {"TColorSelector", {45, 9, 57, 11}, {63, 9, 75, 11}, true, nullptr},
        {"TLabel", {45, 2, 57, 3}, {63, 2, 75, 3}, true, "~F~oreground"},
        {"TColorSelector", {45, 3, 57, 7}, {63, 3, 75, 7}, true, nullptr},
        {"TLabel", {20, 2, 25, 3}, {30, 2, 36, 3}, true, "~I~tem"},
        {"TColorItemList", {21, 3, 41, 14}, {30, 3, 59, 14}, true, nullptr},
        {"TScrollBar", {41, 3, 42, 14}, {59, 3, 60, 14}, false, nullptr},
        {"TLabel", {2, 2, 8, 3}, {3, 2, 10, 3}, true, "~G~roup"},
        {"TColorGroupList", {3, 3, 18, 14}, {3, 3, 27, 14}, true, nullptr},
        {"TScrollBar", {18, 3, 19, 14}, {27, 3, 28, 14}, false, nullptr},
        {"TFrame", {0, 0, 61, 18}, {0, 0, 79, 18}, true, nullptr},
    };
    auto v = subviews(dialog);
    // An ASSERT, because the loop indexes views by v's positions and the later checks reach up to
    // v[15].
    ASSERT_EQ(v.size(), std::size(views));
    for (size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(v[i]->streamableName(), views[i].cls);
        EXPECT_EQ(v[i]->getBounds(), extendedVariant() ? views[i].wide : views[i].standard);
        EXPECT_EQ(bool(v[i]->state & sfVisible), views[i].visible);
        EXPECT_EQ(v[i]->helpCtx, hcNoContext);
        if (auto* label = dynamic_cast<TLabel*>(v[i])) {
            EXPECT_STREQ(label->text, views[i].text);
        }
        if (auto* button = dynamic_cast<TButton*>(v[i])) {
            EXPECT_STREQ(button->title, views[i].text);
        }
    }
    auto* cancel = static_cast<TButton*>(v[0]);
    auto* ok = static_cast<TButton*>(v[1]);
    EXPECT_EQ(cancel->command, cmCancel);
    EXPECT_EQ(cancel->flags, bfNormal);
    EXPECT_EQ(ok->command, cmOK);
    EXPECT_EQ(ok->flags, bfDefault);
    EXPECT_STREQ(dialog->display->text, "Text ");

    // The dialog's references and the labels' links.
    EXPECT_EQ(dialog->monoLabel, v[2]);
    EXPECT_EQ(dialog->monoSel, v[3]);
    EXPECT_EQ(dialog->display, v[4]);
    EXPECT_EQ(dialog->bakLabel, v[5]);
    EXPECT_EQ(dialog->bakSel, v[6]);
    EXPECT_EQ(dialog->forLabel, v[7]);
    EXPECT_EQ(dialog->forSel, v[8]);
    EXPECT_EQ(dialog->groups, v[13]);
    EXPECT_EQ(dialog->frame, v[15]);
    // Each pair holds positions in v, the label and then the view it leads to: {2, 3} is "Color"
    // and the monochrome selector, {12, 13} is "Group" and the group list.
    const std::array<std::pair<int, int>, 5> links = {{{2, 3}, {5, 6}, {7, 8}, {9, 10}, {12, 13}}};
    for (auto [label, control] : links)
        EXPECT_EQ(static_cast<TLabel*>(v[size_t(label)])->link, v[size_t(control)]) << label;
    EXPECT_EQ(dialog->bakSel->selType, TColorSelector::csBackground);
    EXPECT_EQ(dialog->forSel->selType, TColorSelector::csForeground);
    EXPECT_EQ(dialog->current, dialog->groups);

    // Both lists: one column, each with the scroll bar below it.
    auto* items = static_cast<TColorItemList*>(v[10]);
    EXPECT_EQ(items->numCols, 1);
    EXPECT_EQ(dialog->groups->numCols, 1);
    EXPECT_EQ(items->vScrollBar, v[11]);
    EXPECT_EQ(dialog->groups->vScrollBar, v[14]);
    EXPECT_EQ(items->hScrollBar, nullptr);
    EXPECT_EQ(dialog->groups->hScrollBar, nullptr);
    auto* groupBar = static_cast<TScrollBar*>(v[14]);
    EXPECT_EQ(groupBar->minVal, 0);
    // Ten groups, focused by index, give the values 0 to 9.
    EXPECT_EQ(groupBar->maxVal, 9);
    for (auto* bar : {groupBar, static_cast<TScrollBar*>(v[11])}) {
        EXPECT_EQ(bar->pageStep, 10);
        EXPECT_EQ(bar->arrowStep, 1);
    }
}

TEST_F(ColorDlgResource, ListsTheTenGroupsWithTheirItemsAndIndices) {
    ASSERT_NE(dialog, nullptr);
    const auto expected = expectedGroups();
    // The groups and their items are linked lists, walked in step with the expected ones. The
    // count catches surplus items, which the inner loop would not reach, and the null check after
    // the loop catches a surplus group.
    const TColorGroup* group = dialog->groups->groups;
    EXPECT_EQ(dialog->groups->range, 10);
    for (const ExpectedGroup& g : expected) {
        SCOPED_TRACE(g.name);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->name, g.name);
        EXPECT_EQ(countColorItems(group->items), int(g.items.size()));
        const TColorItem* item = group->items;
        for (const ExpectedItem& i : g.items) {
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->name, i.name);
            EXPECT_EQ(item->index, i.index) << i.name;
            item = item->next;
        }
        group = group->next;
    }
    EXPECT_EQ(group, nullptr);
    // Counted from 0, group 5 is "Gray Dialog Box": 30 items, or 33 with the extended variant's
    // three shortcut items.
    EXPECT_EQ(countColorItems(colorGroupAt(dialog->groups->groups, 5)->items),
              extendedVariant() ? 33 : 30);
}

// The program as main makes it, on a memory screen with stepped input; the four
// palettes are put back afterwards, since they live for the whole test program.
class ColourEditing : public ::testing::Test {
protected:
    explicit ColourEditing(short request = -1)
        : term(80, 25, smCO80,
               std::unique_ptr<TMemoryEventSource>(events = new TScriptedEventSource)) {
        // The request, the palette number and the resource file are static state, set before the
        // application is made because its constructor already applies the request. The palettes
        // can be saved only after that, since they are read through app.
        TPaletteDemoApp::requestPalette(request);
        TProgram::appPalette = 0;
        TPaletteDemoApp::useResources(
            new TResourceFile(new ifpstream(deliverableResourceFile().c_str())));
        app = std::make_unique<TPaletteDemoApp>();
        TProgram::pending->what = evNothing; // not the start-up About box
        saved = allPalettes();
    }
    // getPalette returns the palette that appPalette selects, by reference, so assigning to it
    // restores that palette in place. This needs app and has to come before the reset. The static
    // settings follow, so that the next test starts from the same state; showMarkers is among them
    // because the monochrome palette turns it on.
    ~ColourEditing() override {
        for (int k = 0; k < 4; ++k) {
            TProgram::appPalette = short(k);
            app->getPalette() = saved[size_t(k)];
        }
        app.reset();
        TPaletteDemoApp::useResources(nullptr);
        TPaletteDemoApp::requestPalette(-1);
        TProgram::appPalette = 0;
        TView::showMarkers = False;
    }

    // There is no access by number, so appPalette is switched to each palette in turn and put back
    // at the end. Callers get copies, which later edits do not reach.
    std::array<TPalette, 4> allPalettes() {
        const short inEffect = TProgram::appPalette;
        std::array<TPalette, 4> copies;
        for (int k = 0; k < 4; ++k) {
            TProgram::appPalette = short(k);
            copies[size_t(k)] = app->getPalette();
        }
        TProgram::appPalette = inEffect;
        return copies;
    }
    // The colour dialog on the desktop while it runs.
    static TColorDialog* openDialog() {
        // Null when the desktop has no current view and also when that view is something else,
        // such as a message box.
        return dynamic_cast<TColorDialog*>(TProgram::deskTop->current);
    }
    // Steps run inside run(), in the order they were added, each after the input queued before it
    // was handled. A test therefore sends keys in one step and looks at their effect in the next.
    // Steps capture locals by reference, so run() has to be called while those still exist.
    void then(std::function<void()> step) { events->steps.push_back(std::move(step)); }
    void keys(std::initializer_list<ushort> codes) {
        for (ushort k : codes)
            term.key(k);
    }
    void run() { term.run(*app); }

    // Borrowed: the unique_ptr passed to term owns the source. It is kept only for adding steps
    // and must not be deleted here.
    TScriptedEventSource* events;
    MemoryTerminal term;
    std::unique_ptr<TPaletteDemoApp> app;
    std::array<TPalette, 4> saved;
};

// Down to "Notice Text", its "Information text" (entry 145), the foreground one
// step on.
void changeInformationText(MemoryTerminal& term) {
    // Nine steps lead from group 0 to group 9. The first Tab enters the item list, which already
    // stands on its first item, and the second enters the foreground selector.
    for (int i = 0; i < 9; ++i)
        term.key(kbDown);
    term.key(kbTab);
    term.key(kbTab);
    term.key(kbRight);
}

// Only the low four bits, the foreground, move on, and they wrap without touching the background:
// 0x1E becomes 0x1F, and 0x1F becomes 0x10.
uchar oneStepOn(uchar attr) {
    return uchar((attr & 0xF0) | ((attr + 1) & 0x0F));
}

TEST_F(ColourEditing, AcceptingEditsOnlyThePaletteInEffect) {
    const uchar before = saved[0][145];
    // A failed ASSERT inside a step leaves only that step, and a step that never runs fails
    // nothing. The flag, checked after run(), proves that the checks were reached.
    bool checked = false;
    term.command(cmColors);
    then([&] {
        TColorDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->pal->length(), 158);
        // The display points into the dialog's own palette, at entry 1, because the dialog opens
        // on the first item of the first group, the desktop's background.
        EXPECT_EQ(dialog->display->color, &dialog->pal->data[1]);
        changeInformationText(term);
    });
    then([&] {
        TColorDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        // Only the display shows the edit while the dialog is open.
        EXPECT_EQ(dialog->pal->data[145], oneStepOn(before));
        EXPECT_EQ(app->getPalette()[145], before);
        // Turns the display's top-left corner into screen coordinates, as the dialog's place and
        // width depend on the variant.
        TPoint p = dialog->display->makeGlobal({0, 0});
        EXPECT_EQ(MemoryTerminal::attrAt(p.x, p.y), oneStepOn(before));
        checked = true;
        // Queued after the checks, since it closes the dialog. The focus is on the foreground
        // selector, so Enter reaches OK as the default button.
        term.key(kbEnter);
    });
    run();
    ASSERT_TRUE(checked);
    EXPECT_EQ(TProgram::deskTop->current, nullptr) << "the dialog is gone";
    auto after = allPalettes();
    // All 4 x 158 entries are compared, and just one may differ: entry 145 of palette 0, the one
    // in effect when the dialog was accepted.
    for (int k = 0; k < 4; ++k)
        for (int i = 1; i <= 158; ++i) {
            const uchar expected = k == 0 && i == 145 ? oneStepOn(before) : saved[size_t(k)][i];
            ASSERT_EQ(after[size_t(k)][i], expected) << "palette " << k << " entry " << i;
        }
    EXPECT_EQ(after[0].length(), 158);

    // Round the cycle: the other palettes unchanged, the edit back with AllColor.
    for (int k : {1, 2, 3, 0}) {
        // Each command moves one palette on, and from 3 back to 0, which is why the list ends with
        // the edited palette.
        term.command(cmChangePalette);
        run();
        ASSERT_EQ(TProgram::appPalette, k);
        EXPECT_EQ(app->getPalette()[145], k == 0 ? oneStepOn(before) : saved[size_t(k)][145]);
    }
}

// setScreenMode sets the video mode first: a mode the program never uses shows
// whether it ran (and with it the redraw of everything) since.
constexpr ushort unusedMode = 0xBEEF;
// Marks the start of a stretch to watch; screenModeSet then tells whether a mode was set since.
// Calling it too early would count mode changes that belong to the set-up.
void forgetScreenModes(MemoryTerminal& term) {
    term.output().modeSet = unusedMode;
}
bool screenModeSet(MemoryTerminal& term) {
    return term.output().modeSet != unusedMode;
}

TEST_F(ColourEditing, CancellingChangesNothingAndDrawsNothingAgain) {
    enum Close { escape, cancelButton, closeIcon };
    for (Close close : {escape, cancelButton, closeIcon}) {
        SCOPED_TRACE(close == escape ? "Esc" : close == cancelButton ? "Cancel" : "close icon");
        term.command(cmColors);
        then([&] {
            changeInformationText(term);
            // The keys queued above are not handled until this step returns, so the mark covers
            // both the edit and the closing of the dialog.
            forgetScreenModes(term);
            if (close == escape) {
                term.key(kbEsc);
            } else if (close == cancelButton) {
                term.key(kbTab); // the background selector
                term.key(kbTab); // OK
                term.key(kbTab); // Cancel
                // With the focus on Cancel, Enter has to press that button and not the default OK;
                // otherwise the edit would reach the palette and the comparison below would fail.
                term.key(kbEnter);
            } else {
                ASSERT_NE(openDialog(), nullptr);
                // Column 3 of the dialog's top row lies on the close icon. It is converted from
                // the dialog because the centred dialog starts at a different column in each
                // variant.
                const TPoint icon = openDialog()->makeGlobal({3, 0});
                term.click(icon.x, icon.y);
            }
        });
        run();
        EXPECT_EQ(TProgram::deskTop->current, nullptr);
        auto after = allPalettes();
        for (int k = 0; k < 4; ++k)
            for (int i = 1; i <= 158; ++i)
                ASSERT_EQ(after[size_t(k)][i], saved[size_t(k)][i]) << k << " " << i;
        EXPECT_FALSE(screenModeSet(term));
    }
}

// Enter comes with nothing edited, so OK is accepted with the palette as it was. The mode set
// afterwards must be the current one: everything is redrawn, but the screen mode stays.
TEST_F(ColourEditing, AcceptingWithoutAChangeStillDrawsEverythingAgain) {
    term.command(cmColors);
    then([&] {
        forgetScreenModes(term);
        term.key(kbEnter);
    });
    run();
    EXPECT_TRUE(screenModeSet(term));
    EXPECT_EQ(term.output().modeSet, TScreen::screenMode);
    auto after = allPalettes();
    for (int i = 1; i <= 158; ++i)
        ASSERT_EQ(after[0][i], saved[0][i]) << i;
}

// Neither a resource file without the dialog nor low memory changes a palette or
// draws the screen again; low memory says so in the out-of-memory box.
TEST_F(ColourEditing, WithoutTheResourceOrMemoryNothingChanges) {
    // A resource file over an empty stream has no "ColorDlg" to find.
    TPaletteDemoApp::useResources(new TResourceFile(new TMemoryStream()));
    forgetScreenModes(term);
    term.command(cmColors);
    run();
    EXPECT_EQ(TProgram::deskTop->current, nullptr);
    EXPECT_FALSE(screenModeSet(term));
    // The real resources have to be back before the second half, so that the dialog's absence
    // there comes from the low memory and not from the missing resource.
    TPaletteDemoApp::useResources(
        new TResourceFile(new ifpstream(deliverableResourceFile().c_str())));

    // Static, so it is cleared right after run(); left set, it would also hold for the tests that
    // follow.
    TProgram::memoryReserveExhausted = True;
    bool told = false;
    term.command(cmColors);
    then([&] {
        EXPECT_EQ(openDialog(), nullptr);
        // All 25 rows are searched, so the check does not depend on where the box is placed; once
        // the text is found, told stays true.
        for (int y = 0; y < 25; ++y)
            told = told ||
                   MemoryTerminal::text(0, y, 80).find("Not enough memory") != std::string::npos;
        term.key(kbEsc);
    });
    run();
    TProgram::memoryReserveExhausted = False;
    EXPECT_TRUE(told);
    EXPECT_EQ(TProgram::deskTop->current, nullptr);
    EXPECT_FALSE(screenModeSet(term));
    auto after = allPalettes();
    for (int k = 0; k < 4; ++k)
        for (int i = 1; i <= 158; ++i)
            ASSERT_EQ(after[size_t(k)][i], saved[size_t(k)][i]) << k << " " << i;
}

TEST_F(ColourEditing, AFreshDialogEachTime) {
    // Moved to another group the first time; the next dialog starts at the first
    // again.
    term.command(cmColors);
    // Leaves the focus on group 2 when the dialog is closed. A dialog kept and shown again would
    // still stand there, while a new one has group 0 focused.
    then([&] {
        term.key(kbDown);
        term.key(kbDown);
        term.key(kbEsc);
    });
    run();
    term.command(cmColors);
    bool seen = false;
    then([&] {
        ASSERT_NE(openDialog(), nullptr);
        EXPECT_EQ(openDialog()->groups->focused, 0);
        seen = true;
        term.key(kbEsc);
    });
    run();
    EXPECT_TRUE(seen);
}

class MonochromeEditing : public ColourEditing {
protected:
    // The request has to go through the base constructor, which places it before it creates the
    // application. Set in this body it would come too late for that.
    MonochromeEditing() : ColourEditing(2) {}
};

TEST_F(MonochromeEditing, OffersTheMonochromeChoices) {
    // The constructor's setScreenMode applied the request.
    ASSERT_EQ(TProgram::appPalette, 2);
    // The markers come on with this palette; the base destructor turns them off again.
    ASSERT_TRUE(TView::showMarkers);
    term.command(cmColors);
    bool seen = false;
    then([&] {
        TColorDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        // The reverse of the stored resource, where both colour selectors are visible and the
        // monochrome selector and its label hidden. The switch therefore happens when the dialog
        // is opened under this palette.
        EXPECT_FALSE(dialog->forSel->state & sfVisible);
        EXPECT_FALSE(dialog->bakSel->state & sfVisible);
        EXPECT_TRUE(dialog->monoSel->state & sfVisible);
        TPoint p = dialog->monoSel->makeGlobal({0, 0});
        // The selector is 15 columns by 4 rows in both variants. The "|" after each row keeps a
        // word from being found across two rows.
        std::string shown;
        for (int y = 0; y < 4; ++y)
            shown += MemoryTerminal::text(p.x, p.y + y, 15) + "|";
        for (const char* choice : {"Normal", "Highlight", "Underline", "Inverse"})
            EXPECT_NE(shown.find(choice), std::string::npos) << shown;
        // A label's text starts one column inside its bounds, so the read begins at column 1.
        TPoint label = dialog->monoLabel->makeGlobal({1, 0});
        EXPECT_EQ(MemoryTerminal::text(label.x, label.y, 5), "Color");
        seen = true;
        term.key(kbEsc);
    });
    run();
    EXPECT_TRUE(seen);
}

} // namespace
