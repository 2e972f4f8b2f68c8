/*
 * Checks the object colours dialog in three palettes, either building it directly or sending its
 * command to a demo application that draws on a memory terminal. The parameterised fixture reads
 * characters and attributes back at dialog coordinates, so a cell can be compared with the palette
 * entry expected there. The second fixture opens the gray dialog only, looks up its subviews by
 * insertion order and drives it with keys and commands. Those are queued and take effect when
 * run() hands them to the application. Command enablement is static state, so both fixtures enable
 * the third button's command before opening a dialog.
 */
#include "colour/colortext.h"
#include "framework/controls/button.h"
#include "framework/controls/checkboxes.h"
#include "framework/controls/history.h"
#include "framework/controls/inputline.h"
#include "framework/controls/label.h"
#include "framework/controls/listbox.h"
#include "framework/controls/memo.h"
#include "framework/controls/radiobuttons.h"
#include "framework/dialogs/dialog.h"
#include "framework/streams/stringcollection.h"
#include "framework/views/frame.h"
#include "framework/views/scrollbar.h"
#include "resources/commands.h"
#include "samples/object_colors_dialog.h"
#include "tests/colour/demo_app.h"
#include "tests/support/printers.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Variant {
    const char* name;
    ushort command;
    short palette;
    int left; // the dialog's left column on the desktop
    int base; // dialog entry d is application entry base + d
};
// Each dialog has 32 entries, so the bases lie 32 apart and the ranges join without overlap: gray
// uses application entries 32 to 63, blue 64 to 95, cyan 96 to 127.
constexpr Variant variants[] = {
    {"Gray", cmGrayDialog, dpGrayDialog, 5, 31},
    {"Blue", cmBlueDialog, dpBlueDialog, 3, 63},
    {"Cyan", cmCyanDialog, dpCyanDialog, 4, 95},
};

// The dialog's subviews in insertion order (back to front), the frame first.
std::vector<TView*> insertionOrder(TGroup* g) {
    std::vector<TView*> views;
    // The subviews form a ring, so the walk ends when prev() would lead back to last, not at a
    // null pointer. A group without subviews has a null last and gives an empty vector.
    for (TView* p = g->last; p; p = p->prev()) {
        views.push_back(p);
        if (p->prev() == g->last) break;
    }
    return views;
}

class ObjectColorsDialog : public ::testing::TestWithParam<Variant> {
protected:
    // Building a dialog leaves this command disabled, and the static command set outlives the
    // test. Without the reset, a later test in the same process would start with the third button
    // already disabled.
    ObjectColorsDialog() { TView::enableCommand(cmDisabledButton); }

    // The dialog of the variant, made by its command and shown on the screen.
    TDialog* open(const Variant& v) {
        // The command is only queued here; run() lets the application handle it, and the new
        // dialog is then the desktop's current view. The desktop holds the dialog, so tests that
        // use open() do not destroy it.
        demo.term.command(v.command);
        demo.term.run(*demo.app);
        auto* dialog = dynamic_cast<TDialog*>(TProgram::deskTop->current);
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    void run() { demo.term.run(*demo.app); }
    // The attribute on the screen at a point of the dialog (its own coordinates).
    static uchar attrIn(TView* dialog, int x, int y) {
        // Terminal cells are addressed in screen coordinates. For the gray dialog, point (3, 2)
        // becomes (8, 4): its left column is 5, and its top is row 1 of a desktop that itself
        // starts on screen row 1.
        TPoint at = dialog->makeGlobal({x, y});
        return MemoryTerminal::attrAt(at.x, at.y);
    }
    static std::string textIn(TView* dialog, int x, int y, int width) {
        TPoint at = dialog->makeGlobal({x, y});
        return MemoryTerminal::text(at.x, at.y, width);
    }

    DemoApp demo;
};

TEST_P(ObjectColorsDialog, IsAPlainDialogAtItsColumnInItsPalette) {
    const Variant& v = GetParam();
    // This dialog is never inserted in the desktop, so the test has to destroy it itself.
    TDialog* d = makeObjectColorsDialog(v.palette);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getBounds(), TRect(v.left, 1, v.left + 68, 23));
    EXPECT_STREQ(d->title, "Show Object Colors");
    EXPECT_EQ(d->palette, v.palette);
    EXPECT_EQ(d->number, 0);
    EXPECT_EQ(d->flags, wfMove | wfClose);
    EXPECT_FALSE(d->options & ofTileable);
    // Palette indices start at 1, so the loop covers the whole range of the variant: for blue,
    // entry 1 gives 64 and entry 32 gives 95.
    for (int entry = 1; entry <= 32; ++entry)
        EXPECT_EQ(d->getPalette()[entry], v.base + entry) << entry;
    TObject::destroy(d);
}

TEST_P(ObjectColorsDialog, HoldsTheEighteenControlsInOrder) {
    TDialog* d = makeObjectColorsDialog(GetParam().palette);
    ASSERT_NE(d, nullptr);
    std::vector<TView*> v = insertionOrder(d);
    ASSERT_EQ(v.size(), 19u);
    EXPECT_EQ(v[0], d->frame);
    // One rectangle for each control without the frame, in dialog coordinates, so bounds[i]
    // belongs to v[i + 1]. The right and bottom edges are exclusive: the first text covers columns
    // 3 to 13, just the 11 characters of "Normal Text".
    const TRect bounds[] = {{3, 2, 14, 3},    {3, 4, 19, 5},    {3, 6, 20, 7},    {3, 8, 15, 9},
                            {3, 10, 13, 11},  {38, 2, 50, 3},   {30, 2, 37, 3},   {50, 2, 53, 3},
                            {30, 4, 52, 6},   {30, 7, 52, 9},   {26, 12, 27, 17}, {3, 12, 26, 17},
                            {64, 11, 65, 17}, {30, 17, 64, 18}, {30, 11, 64, 17}, {3, 19, 21, 21},
                            {24, 19, 42, 21}, {45, 19, 64, 21}};
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(v[size_t(i + 1)]->getBounds(), bounds[i]) << "control " << i + 1;

    const char* texts[] = {"Normal Text", "Information Text", "Notification Text", "Warning Text",
                           "Error Text"};
    for (int i = 0; i < 5; ++i) {
        auto* t = dynamic_cast<TColorText*>(v[size_t(i + 1)]);
        ASSERT_NE(t, nullptr) << i + 1;
        EXPECT_STREQ(t->text, texts[i]);
        // Colour 0 is drawn with the dialog's own entry 6, while 1 to 4 use application entries
        // 145 to 148, as the drawing test below shows.
        EXPECT_EQ(t->textColor, i);
    }
    auto* input = dynamic_cast<TInputLine*>(v[6]);
    ASSERT_NE(input, nullptr);
    // A maxLen of 11 leaves room for ten typed characters; TheInputLineTakesTenCharacters relies
    // on this.
    EXPECT_EQ(input->maxLen, 11);
    auto* label = dynamic_cast<TLabel*>(v[7]);
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->text, "~L~abel:");
    // The label and the history both point at the input line, which comes before them in insertion
    // order.
    EXPECT_EQ(label->link, input);
    auto* history = dynamic_cast<THistory*>(v[8]);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->link, input);
    EXPECT_EQ(history->historyId, 10);

    auto itemsOf = [](TCluster* c) {
        std::vector<std::string> items;
        for (int i = 0; i < c->strings->getCount(); ++i)
            items.push_back(static_cast<const char*>(c->strings->at(i)));
        return items;
    };
    auto* boxes = dynamic_cast<TCheckBoxes*>(v[9]);
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(itemsOf(boxes), (std::vector<std::string>{"Checkbox #1", "Checkbox #2"}));
    EXPECT_EQ(boxes->value, 0);
    auto* radios = dynamic_cast<TRadioButtons*>(v[10]);
    ASSERT_NE(radios, nullptr);
    EXPECT_EQ(itemsOf(radios), (std::vector<std::string>{"Radio button #1", "Radio button #2"}));
    EXPECT_EQ(radios->value, 0);

    // The bars come before the views that use them: index 11 serves the list box at 12, and 13 and
    // 14 serve the memo at 15. Changing this order shifts the indices the other tests use too.
    auto* listBar = dynamic_cast<TScrollBar*>(v[11]);
    auto* list = dynamic_cast<TListBox*>(v[12]);
    ASSERT_NE(listBar, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numCols, 2);
    EXPECT_EQ(list->vScrollBar, listBar);
    EXPECT_EQ(list->hScrollBar, nullptr);
    EXPECT_EQ(list->range, 0);

    auto* memoV = dynamic_cast<TScrollBar*>(v[13]);
    auto* memoH = dynamic_cast<TScrollBar*>(v[14]);
    auto* memo = dynamic_cast<TMemo*>(v[15]);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->hScrollBar, memoH);
    EXPECT_EQ(memo->vScrollBar, memoV);
    EXPECT_TRUE(memo->indicator == nullptr);
    EXPECT_EQ(memo->bufSize, 255u);
    EXPECT_EQ(memo->bufLen, 0u);

    struct ButtonArgs {
        const char* title;
        ushort command;
        uchar flags;
    };
    const ButtonArgs buttons[] = {{"~D~efault Button", cmDefaultButton, bfDefault},
                                  {"~E~nabled Button", cmEnabledButton, bfNormal},
                                  {"D~i~sabled Button", cmDisabledButton, bfNormal}};
    for (int i = 0; i < 3; ++i) {
        // The buttons take the last three of the 19 places, 16 to 18, which makes the third one
        // the frontmost subview, the one first() returns.
        auto* b = dynamic_cast<TButton*>(v[size_t(16 + i)]);
        ASSERT_NE(b, nullptr) << buttons[i].title;
        EXPECT_STREQ(b->title, buttons[i].title);
        EXPECT_EQ(b->command, buttons[i].command);
        EXPECT_EQ(b->flags, buttons[i].flags);
    }
    // The input line starts as the current control; the selected label colour and the Tab order
    // tests depend on it.
    EXPECT_EQ(d->current, input);
    TObject::destroy(d);
}

TEST_P(ObjectColorsDialog, ItsCommandInsertsItAtItsPlace) {
    const Variant& v = GetParam();
    TDialog* d = open(v);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getBounds(), TRect(v.left, 1, v.left + 68, 23));
    // On the screen: the desktop starts on row 1.
    EXPECT_NE(textIn(d, 0, 0, 68).find(" Show Object Colors "), std::string::npos);
    EXPECT_EQ(d->makeGlobal({0, 0}), (TPoint{v.left, 2}));
    EXPECT_EQ(textIn(d, 3, 2, 11), "Normal Text");
    EXPECT_EQ(textIn(d, 3, 10, 10), "Error Text");
    // The tildes in "~L~abel:" only mark the shortcut and are not drawn. The text starts one
    // column in, so the L is at column 31.
    EXPECT_EQ(textIn(d, 30, 2, 7), " Label:");
}

// Each control in the colours of its dialog entries; the notice colours the same in all.
TEST_P(ObjectColorsDialog, EachControlDrawsWithItsDialogEntries) {
    const Variant& v = GetParam();
    TDialog* d = open(v);
    ASSERT_NE(d, nullptr);
    // entry() adds the variant's base, so entry(2) is application entry 33 for gray and 65 for
    // blue. global() takes an application entry as it is, for colours that do not change with the
    // variant.
    auto entry = [&](int dialogEntry) { return DemoApp::expectedAttr(v.base + dialogEntry); };
    auto global = [](int index) { return DemoApp::expectedAttr(index); };

    EXPECT_EQ(attrIn(d, 0, 0), entry(2)) << "active frame";
    EXPECT_EQ(attrIn(d, 3, 0), entry(3)) << "close icon";
    EXPECT_EQ(attrIn(d, 3, 2), entry(6)) << "Normal Text";
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(attrIn(d, 3, 2 + 2 * i), global(144 + i)) << "notice colour " << i;
    // The input line is focused: its label is the selected one.
    EXPECT_EQ(attrIn(d, 32, 2), entry(8)) << "selected label";
    EXPECT_EQ(attrIn(d, 40, 2), entry(19)) << "input line";
    EXPECT_EQ(attrIn(d, 51, 2), entry(22)) << "history arrow";
    EXPECT_EQ(attrIn(d, 50, 2), entry(23)) << "history side";
    EXPECT_EQ(attrIn(d, 34, 4), entry(16)) << "check box";
    EXPECT_EQ(attrIn(d, 34, 7), entry(16)) << "radio button";
    // The bar covers rows 12 to 16, so its ends hold the arrows and row 14 lies between them.
    EXPECT_EQ(attrIn(d, 26, 12), entry(5)) << "list scroll bar arrow";
    EXPECT_EQ(attrIn(d, 26, 14), entry(4)) << "list scroll bar page";
    EXPECT_EQ(attrIn(d, 64, 11), entry(5)) << "memo scroll bar arrow";
    EXPECT_EQ(attrIn(d, 40, 17), entry(4)) << "memo horizontal scroll bar page";
    EXPECT_EQ(attrIn(d, 5, 13), entry(26)) << "list box";
    EXPECT_EQ(attrIn(d, 3 + 11, 13), entry(29)) << "list divider";
    // The empty list box is 23 columns wide and has two columns: 11 blanks, the divider, 11
    // blanks. That puts the divider at dialog column 3 + 11 = 14.
    EXPECT_EQ(textIn(d, 3, 12, 23), std::string(11, ' ') + "\xB3" + std::string(11, ' '));
    EXPECT_EQ(attrIn(d, 40, 13), entry(26)) << "memo";
    EXPECT_EQ(attrIn(d, 8, 19), entry(11)) << "default button";
    EXPECT_EQ(attrIn(d, 28, 19), entry(10)) << "enabled button";
    EXPECT_EQ(attrIn(d, 26, 19), entry(14)) << "enabled button shortcut";
    // Column 20 and row 20 are the last ones inside the first button's bounds, where its shadow
    // falls.
    EXPECT_EQ(attrIn(d, 20, 20), entry(15)) << "button shadow";

    // Tab away: the label is a normal one; the check boxes take the focus.
    demo.term.key(kbTab);
    run();
    EXPECT_EQ(attrIn(d, 32, 2), entry(7)) << "normal label";
    EXPECT_EQ(attrIn(d, 31, 2), entry(9)) << "label shortcut";
    EXPECT_EQ(attrIn(d, 34, 4), entry(17)) << "selected check box";
    EXPECT_EQ(attrIn(d, 34, 5), entry(16)) << "the other check box";
}

// The first dialog builds its third button while the command is still enabled; the button
// turns disabled when the idle step announces the changed command set.
TEST_P(ObjectColorsDialog, TheThirdButtonIsDisabledOnceTheCommandSetIsAnnounced) {
    TDialog* d = open(GetParam());
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(TView::commandEnabled(cmDisabledButton));
    auto* third = dynamic_cast<TButton*>(d->first());
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->getState(sfDisabled));
    demo.app->idle();
    // idle() was called directly, not through run(), so its redrawing is flushed by hand before
    // the screen is read.
    TScreen::flush();
    EXPECT_TRUE(third->getState(sfDisabled));
    EXPECT_EQ(attrIn(d, 50, 19), DemoApp::expectedAttr(GetParam().base + 13)) << "disabled button";
    // The next dialog builds it disabled.
    TDialog* next = makeObjectColorsDialog(GetParam().palette);
    EXPECT_TRUE(next->first()->getState(sfDisabled));
    TObject::destroy(next);
}

// The suffix makes each case readable and selectable by palette, for example one ending in /Gray.
// GoogleTest accepts only letters, digits and underscores there, which the variant names respect.
INSTANTIATE_TEST_SUITE_P(Variants, ObjectColorsDialog, ::testing::ValuesIn(variants),
                         [](const auto& info) { return std::string(info.param.name); });

class ObjectColorsDialogUse : public ::testing::Test {
protected:
    ObjectColorsDialogUse() {
        TView::enableCommand(cmDisabledButton);
        demo.term.command(cmGrayDialog);
        run();
        dialog = dynamic_cast<TDialog*>(TProgram::deskTop->current);
        views = insertionOrder(dialog);
        // Without this step the third button would still be enabled, and Tab would stop at it.
        demo.app->idle(); // announces the disabled command to the third button
        TScreen::flush();
    }
    void run() { demo.term.run(*demo.app); }
    void type(const std::string& s) {
        for (char c : s)
            demo.term.key(ushort(uchar(c)));
        run();
    }
    std::string textIn(int x, int y, int width) const {
        TPoint at = dialog->makeGlobal({x, y});
        return MemoryTerminal::text(at.x, at.y, width);
    }

    DemoApp demo;
    TDialog* dialog = nullptr;
    std::vector<TView*> views;
};

TEST_F(ObjectColorsDialogUse, TheInputLineTakesTenCharacters) {
    ASSERT_NE(dialog, nullptr);
    type("abcdefghijkl");
    auto* input = dynamic_cast<TInputLine*>(views[6]);
    ASSERT_NE(input, nullptr);
    EXPECT_STREQ(input->data, "abcdefghij");
}

TEST_F(ObjectColorsDialogUse, TabVisitsTheSelectableControlsInOrderAndSkipsTheDisabledButton) {
    ASSERT_NE(dialog, nullptr);
    // Input line, check boxes, radio buttons, list box, memo, two buttons, input line again.
    const size_t order[] = {9, 10, 12, 15, 16, 17, 6};
    for (size_t i : order) {
        demo.term.key(kbTab);
        run();
        EXPECT_EQ(dialog->current, views[i]) << "control " << i;
    }
}

TEST_F(ObjectColorsDialogUse, ClustersToggleAndTheMemoTakesText) {
    ASSERT_NE(dialog, nullptr);
    auto* boxes = dynamic_cast<TCheckBoxes*>(views[9]);
    auto* radios = dynamic_cast<TRadioButtons*>(views[10]);
    auto* memo = dynamic_cast<TMemo*>(views[15]);
    demo.term.key(kbTab);
    demo.term.key(' ');
    run();
    // Check boxes keep one bit for each item: the first sets 1, the second adds 2, which gives the
    // 3 below. Radio buttons keep the index of the chosen item, and the arrow key alone changes
    // it.
    EXPECT_EQ(boxes->value, 1);
    demo.term.key(kbDown);
    demo.term.key(' ');
    run();
    EXPECT_EQ(boxes->value, 3);
    demo.term.key(kbTab);
    demo.term.key(kbDown);
    run();
    EXPECT_EQ(radios->value, 1);
    demo.term.key(kbTab);
    demo.term.key(kbTab);
    type("Hello");
    // This key waits in the queue until the run() inside the next type() call.
    demo.term.key(kbEnter);
    type("memo");
    // Five characters, one for the line break and four more make 10.
    EXPECT_EQ(memo->bufLen, 10u);
    EXPECT_EQ(textIn(30, 11, 6), "Hello ");
    EXPECT_EQ(textIn(30, 12, 5), "memo ");
}

TEST_F(ObjectColorsDialogUse, CloseAllLeavesItAndTileAndCascadeDoNotMoveIt) {
    ASSERT_NE(dialog, nullptr);
    // Two sample windows give Tile and Cascade something to arrange while the dialog stays put.
    demo.term.command(cmBlueWindow);
    demo.term.command(cmGrayWindow);
    run();
    const TRect before = dialog->getBounds();
    for (ushort command : {cmTile, cmCascade}) {
        dialog->select();
        run();
        demo.term.command(command);
        run();
        EXPECT_EQ(dialog->getBounds(), before) << command;
    }
    demo.term.command(cmCloseAll);
    run();
    std::vector<TView*> left;
    // The ring is walked front to back and stops after last. The cast skips desktop views that are
    // not windows, while a TDialog passes as a TWindow.
    for (TView* p = TProgram::deskTop->first(); p; p = p->next) {
        if (dynamic_cast<TWindow*>(p)) left.push_back(p);
        if (p == TProgram::deskTop->last) break;
    }
    EXPECT_EQ(left, std::vector<TView*>{dialog});
}
} // namespace

namespace {
// Any number may be open; the one in front closes on cmClose and the one behind comes back
// active, its memo's scroll bars shown again.
TEST_F(ObjectColorsDialogUse, AnotherDialogOpensInFrontAndClosesAgain) {
    ASSERT_NE(dialog, nullptr);
    auto* memoH = views[14];
    auto* memoV = views[13];
    demo.term.command(cmBlueDialog);
    run();
    TView* blue = TProgram::deskTop->current;
    ASSERT_NE(blue, dialog);
    // The gray dialog is no longer the active one, so its memo hides both bars.
    EXPECT_FALSE(memoH->getState(sfVisible));
    EXPECT_FALSE(memoV->getState(sfVisible));
    demo.term.command(cmClose);
    run();
    EXPECT_EQ(TProgram::deskTop->current, dialog);
    EXPECT_TRUE(memoH->getState(sfVisible));
    EXPECT_TRUE(memoV->getState(sfVisible));
}
} // namespace
