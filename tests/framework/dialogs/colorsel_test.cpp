/*
 * Exercises the colour dialog from its parts up to the whole: chains of groups and items, the
 * selectors, the display, then TColorDialog and its streaming. The parts talk by broadcasts within
 * their dialog: a selector announces a new foreground or background, the display writes that half
 * through its pointer into the attribute being edited, and setColor tells the selectors which
 * attribute is now shown. The fixtures queue input in the memory terminal, run the event loop and
 * read cells back from the screen. Palette entries count from 1, while groups, items and subviews
 * count from 0.
 */
#include "framework/controls/label.h"
#include "framework/dialogs/colorsel.h"
#include "framework/streams/memstream.h"
#include "framework/views/scrollbar.h"
#include "tests/framework/controls/scripted_app.h"
#include "tests/support/subviews.h"
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Groups small enough to reason about: palette index = what each item edits.
TColorGroup* sampleGroups() {
    // An item joins the group added last before it, so the three groups get 1, 3 and 1 items. The
    // result is the first group, the head of the chain. The chain test frees it with
    // destroyColorGroups; the other users hand it to a list or a dialog.
    return &(*new TColorGroup("Desktop") + *new TColorItem("Background", 1) +
             *new TColorGroup("Menus") + *new TColorItem("Normal text", 2) +
             *new TColorItem("Disabled text", 3) + *new TColorItem("Shortcut key", 4) +
             *new TColorGroup("Notice Text") + *new TColorItem("Information text", 12));
}

// Twelve entries with distinct attributes: entry i is 0x10 * (i % 8) + i.
TPalette samplePalette() {
    char entries[12];
    // Entry i goes to entries[i - 1]. Entry 4 becomes 0x44 and entry 12 becomes 0x4C; i % 8 keeps
    // the background below 8, so the top bit stays clear.
    for (int i = 1; i <= 12; ++i)
        entries[i - 1] = char(0x10 * (i % 8) + i);
    return TPalette(entries, 12);
}

std::string listText(TListViewer* list, short item) {
    char buf[64];
    list->getText(buf, item, sizeof buf);
    return buf;
}

// Records the colour broadcasts that reach the group it sits in.
class ColorLog : public TView {
public:
    // It takes up no cells. Without evBroadcast in its mask the group would not pass it the
    // broadcasts it is there to record.
    ColorLog() : TView(TRect(0, 0, 0, 0)) { eventMask |= evBroadcast; }
    // The event is not cleared, so logging does not stop it from reaching the other views.
    void handleEvent(TEvent& e) override {
        if (e.what == evBroadcast && (e.message.command == cmColorForegroundChanged ||
                                      e.message.command == cmColorBackgroundChanged))
            seen.push_back({e.message.command, e.message.infoByte});
    }
    struct Seen {
        ushort command;
        uchar color;
        // Lets the tests compare a whole log with an expected vector, which checks the number and
        // order of the broadcasts too.
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
};

TEST(ColorChains, AppendInOrderItemsGoingToTheLastGroup) {
    TColorGroup* groups = sampleGroups();
    ASSERT_EQ(countColorGroups(groups), 3);
    EXPECT_STREQ(colorGroupAt(groups, 1)->name, "Menus");
    // An index past the end or below zero gives null, so callers can probe without counting first.
    EXPECT_EQ(colorGroupAt(groups, 3), nullptr);
    EXPECT_EQ(colorGroupAt(groups, -1), nullptr);
    const TColorGroup* menus = colorGroupAt(groups, 1);
    ASSERT_EQ(countColorItems(menus->items), 3);
    const char* names[] = {"Normal text", "Disabled text", "Shortcut key"};
    for (int i = 0; i < 3; ++i) {
        const TColorItem* item = colorItemAt(menus->items, i);
        EXPECT_STREQ(item->name, names[i]);
        EXPECT_EQ(item->index, 2 + i);
    }
    EXPECT_EQ(countColorItems(groups->items), 1);
    EXPECT_EQ(colorGroupAt(groups, 2)->items->index, 12);
    destroyColorGroups(groups);
}

// A plain gray dialog holding the view under test at (2, 2), selected, with a
// ColorLog.
class InDialog : public ScriptedAppTest {
protected:
    // Meant for the member initializers of derived fixtures. The dialog and log pointers belong to
    // this base, so their own initializers have already run and cannot overwrite what is stored
    // here. The view is selected once its dialog is in the application, so that keys reach it.
    template <class V> V* host(V* view) {
        dialog = new TDialog(TRect(0, 0, 40, 14), "Host");
        dialog->insert(log = new ColorLog);
        dialog->insert(view);
        app.insertWindow(dialog);
        view->select();
        app.redraw();
        return view;
    }
    void key(ushort k) {
        term.key(k);
        run();
    }
    TDialog* dialog = nullptr;
    ColorLog* log = nullptr;
};

class ColorSelectorTest : public InDialog {
protected:
    // 12 columns by 4 rows hold 16 swatches, each 3 columns wide and one row high.
    TColorSelector* fore =
        host(new TColorSelector(TRect(2, 2, 14, 6), TColorSelector::csForeground));
    // Turns a position within the selector into a screen position, which the terminal's functions
    // expect.
    TPoint at(int x, int y) { return fore->makeGlobal({x, y}); }
    uchar charAt(int x, int y) { return MemoryTerminal::charAt(at(x, y).x, at(x, y).y); }
    uchar attrAt(int x, int y) { return MemoryTerminal::attrAt(at(x, y).x, at(x, y).y); }
};

TEST_F(ColorSelectorTest, DrawsEachColourAsThreeBlocksWithTheChosenOneMarked) {
    fore->color = 9;
    // Assigning the field does not draw anything, so the view has to be drawn by hand.
    fore->drawView();
    for (int c = 0; c < 16; ++c) {
        // Four swatches to a row: colour 9 starts at column 3 of row 2, and its mark sits in the
        // middle cell, column 4.
        const int x = (c % 4) * 3, y = c / 4;
        for (int dx = 0; dx < 3; ++dx) {
            const bool mark = c == 9 && dx == 1;
            EXPECT_EQ(charAt(x + dx, y), mark ? 0x08 : 0xDB) << c;
            EXPECT_EQ(attrAt(x + dx, y), c) << c;
        }
    }
    // On black the mark is drawn black on grey, or it would not show.
    fore->color = 0;
    fore->drawView();
    EXPECT_EQ(charAt(1, 0), 0x08);
    EXPECT_EQ(attrAt(1, 0), 0x70);
}

TEST_F(ColorSelectorTest, ArrowsMoveTheChoiceWrappingAndBroadcastIt) {
    // Left and Right step by 1, Up and Down by a row of 4, wrapping at 16: Down from 14 gives 18,
    // which is 2, and Up from 1 gives -3, which is 13. Ctrl+D acts as Right and Ctrl+X as Down.
    const struct {
        uchar from;
        ushort key;
        uchar to;
    } cases[] = {
        {5, kbRight, 6}, {15, kbRight, 0}, {0, kbLeft, 15}, {6, kbLeft, 5},  {2, kbDown, 6},
        {14, kbDown, 2}, {1, kbUp, 13},    {9, kbUp, 5},    {4, kbCtrlD, 5}, {4, kbCtrlX, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.from));
        fore->color = c.from;
        // Emptied before each key, so the comparison below demands exactly one broadcast per key
        // press.
        log->seen.clear();
        key(c.key);
        EXPECT_EQ(fore->color, c.to);
        EXPECT_EQ(log->seen, (std::vector<ColorLog::Seen>{{cmColorForegroundChanged, c.to}}));
        EXPECT_EQ(charAt((c.to % 4) * 3 + 1, c.to / 4), 0x08);
    }
}

TEST_F(ColorSelectorTest, BackgroundOffersEightColoursInTwoRows) {
    auto* back = new TColorSelector(TRect(20, 2, 32, 4), TColorSelector::csBackground);
    dialog->insert(back);
    back->select();
    // The same steps wrap at 8 here: Down from 5 gives 9, which is 1, and Up from 2 gives -2,
    // which is 6.
    const struct {
        uchar from;
        ushort key;
        uchar to;
    } cases[] = {{7, kbRight, 0}, {0, kbLeft, 7}, {1, kbDown, 5}, {5, kbDown, 1}, {2, kbUp, 6}};
    for (const auto& c : cases) {
        back->color = c.from;
        log->seen.clear();
        key(c.key);
        EXPECT_EQ(back->color, c.to) << int(c.from);
        EXPECT_EQ(log->seen, (std::vector<ColorLog::Seen>{{cmColorBackgroundChanged, c.to}}));
    }
}

TEST_F(ColorSelectorTest, SpaceAndTheMouseChoose) {
    fore->color = 3;
    key(' ');
    // Space announces the present colour again without changing it.
    EXPECT_EQ(log->seen, (std::vector<ColorLog::Seen>{{cmColorForegroundChanged, 3}}));
    log->seen.clear();
    // Row 2, third swatch: colour 10; the drag ends on colour 13 (row 3, second
    // swatch).
    term.drag(at(7, 2), at(4, 3));
    run();
    EXPECT_EQ(fore->color, 13);
    ASSERT_FALSE(log->seen.empty());
    EXPECT_EQ(log->seen.front(), (ColorLog::Seen{cmColorForegroundChanged, 10}));
    EXPECT_EQ(log->seen.back(), (ColorLog::Seen{cmColorForegroundChanged, 13}));
    // Released outside, the choice goes back to where it was.
    log->seen.clear();
    term.drag(at(1, 0), at(20, 0));
    run();
    EXPECT_EQ(fore->color, 13);
    // Pressing at (1, 0) had picked colour 0. Going back to 13 is broadcast as well, since a
    // display that had followed the 0 would otherwise keep it.
    EXPECT_EQ(log->seen.back(), (ColorLog::Seen{cmColorForegroundChanged, 13}));
}

TEST_F(ColorSelectorTest, ColorSetShowsItsHalfOfTheAttribute) {
    auto* back = new TColorSelector(TRect(20, 2, 32, 4), TColorSelector::csBackground);
    dialog->insert(back);
    // 0xDE splits into 0xE for the foreground and 0xD for the background, and 0xD & 7 is 5.
    message(dialog, evBroadcast, cmColorSet, colorInfo(0xDE));
    EXPECT_EQ(fore->color, 0x0E);
    EXPECT_EQ(back->color, 0x05); // the blink bit is no colour
}

class ColorDisplayTest : public InDialog {
protected:
    // Five characters repeated over 14 columns give two whole copies and "Text" without its space.
    TColorDisplay* display = host(new TColorDisplay(TRect(2, 2, 16, 4), "Text "));
    // The attribute being edited: after setColor the display writes to it through the pointer.
    uchar attribute = 0x1E;
};

TEST_F(ColorDisplayTest, RepeatsItsTextInTheAttributeAndEditsItByHalves) {
    display->setColor(&attribute);
    TPoint p = display->makeGlobal({0, 0});
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(MemoryTerminal::text(p.x, p.y + y, 14), "Text Text Text");
        for (int x = 0; x < 14; ++x)
            ASSERT_EQ(MemoryTerminal::attrAt(p.x + x, p.y + y), 0x1E);
    }
    message(dialog, evBroadcast, cmColorForegroundChanged, colorInfo(0x04));
    // Each broadcast replaces one half: 0x1E becomes 0x14 with foreground 4, then 0x74 with
    // background 7.
    EXPECT_EQ(attribute, 0x14);
    message(dialog, evBroadcast, cmColorBackgroundChanged, colorInfo(0x07));
    EXPECT_EQ(attribute, 0x74);
    EXPECT_EQ(MemoryTerminal::attrAt(p.x, p.y), 0x74);
    // Black on black is shown as it is, like any other attribute.
    message(dialog, evBroadcast, cmColorForegroundChanged, colorInfo(0));
    message(dialog, evBroadcast, cmColorBackgroundChanged, colorInfo(0));
    EXPECT_EQ(attribute, 0x00);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(MemoryTerminal::text(p.x, p.y + y, 14), "Text Text Text");
        for (int x = 0; x < 14; ++x)
            ASSERT_EQ(MemoryTerminal::attrAt(p.x + x, p.y + y), 0x00) << x << "," << y;
    }
}

TEST_F(ColorDisplayTest, SetColorTellsTheSelectors) {
    auto* fore = new TColorSelector(TRect(20, 2, 32, 6), TColorSelector::csForeground);
    dialog->insert(fore);
    // The selector sits in the same dialog, so it receives the attribute and takes the low half of
    // 0x1E.
    display->setColor(&attribute);
    EXPECT_EQ(fore->color, 0x0E);
}

// The standard colour dialog on the desktop, editing samplePalette().
class ColorDialogTest : public ScriptedAppTest {
protected:
    ColorDialogTest() {
        dialog = new TColorDialog(nullptr, sampleGroups());
        // The item list is reached by its place: going back from the group list come its label,
        // the item list's scroll bar and then the item list. A change in the order of the dialog's
        // subviews breaks this.
        items = dynamic_cast<TColorItemList*>(dialog->groups->prev()->prev()->prev());
    }
    ~ColorDialogTest() override {
        // The desktop owns the dialog once it is open.
        if (dialog != nullptr && dialog->owner == nullptr) TObject::destroy(dialog);
        // A static setting that some tests turn on; left on, it would change the layout for the
        // tests that follow.
        TView::showMarkers = False;
    }
    void open() {
        // The palette goes in before the dialog is inserted, so there are colours to show from the
        // first drawing on.
        dialog->setData(&original);
        app.insertWindow(dialog);
        app.redraw();
    }
    void key(ushort k, ushort shift = 0) {
        term.key(k, shift);
        run();
    }
    // data[0] is the length, so index i is entry i without an offset.
    uchar entry(int i) const { return dialog->pal->data[i]; }
    uchar displayAttr() {
        TPoint p = dialog->display->makeGlobal({1, 0});
        return MemoryTerminal::attrAt(p.x, p.y);
    }

    TPalette original = samplePalette();
    TColorDialog* dialog;
    TColorItemList* items;
};

TEST_F(ColorDialogTest, StandardLayoutFrontToBack) {
    EXPECT_EQ(dialog->getBounds(), TRect(0, 0, 61, 18));
    EXPECT_STREQ(dialog->title, "Colors");
    EXPECT_EQ(dialog->options & ofCentered, ofCentered);
    // The order matters as much as the bounds, since other tests find views by their index here.
    // The monochrome selector and its label are hidden because markers are off, and the scroll
    // bars because the dialog is not active yet.
    const struct {
        const char* cls;
        TRect bounds;
        bool visible;
    } expected[] = {
        {"TButton", {48, 15, 58, 17}, true},
        {"TButton", {36, 15, 46, 17}, true},
        {"TLabel", {43, 2, 49, 3}, false},
        {"TMonoSelector", {44, 3, 59, 7}, false},
        {"TColorDisplay", {44, 12, 58, 14}, true},
        {"TLabel", {45, 8, 57, 9}, true},
        {"TColorSelector", {45, 9, 57, 11}, true},
        {"TLabel", {45, 2, 57, 3}, true},
        {"TColorSelector", {45, 3, 57, 7}, true},
        {"TLabel", {20, 2, 25, 3}, true},
        {"TColorItemList", {21, 3, 41, 14}, true},
        {"TScrollBar", {41, 3, 42, 14}, false},
        {"TLabel", {2, 2, 8, 3}, true},
        {"TColorGroupList", {3, 3, 18, 14}, true},
        {"TScrollBar", {18, 3, 19, 14}, false},
        {"TFrame", {0, 0, 61, 18}, true},
    };
    auto views = subviews(dialog);
    // Stops the test on a different count, as the loop below would otherwise index past the end of
    // the table.
    ASSERT_EQ(views.size(), std::size(expected));
    for (size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(views[i]->streamableName(), expected[i].cls);
        EXPECT_EQ(views[i]->getBounds(), expected[i].bounds);
        EXPECT_EQ(bool(views[i]->state & sfVisible), expected[i].visible);
    }
    EXPECT_EQ(dialog->current, dialog->groups);
    EXPECT_EQ(dialog->display, views[4]);
    EXPECT_EQ(dialog->monoLabel, views[2]);
    EXPECT_EQ(dialog->monoSel, views[3]);
    EXPECT_EQ(dialog->bakLabel, views[5]);
    EXPECT_EQ(dialog->bakSel, views[6]);
    EXPECT_EQ(dialog->forLabel, views[7]);
    EXPECT_EQ(dialog->forSel, views[8]);
    EXPECT_EQ(dialog->bakSel->selType, TColorSelector::csBackground);
    EXPECT_EQ(dialog->forSel->selType, TColorSelector::csForeground);
    EXPECT_EQ(static_cast<TLabel*>(views[9])->link, items);
    EXPECT_EQ(static_cast<TLabel*>(views[12])->link, dialog->groups);
    EXPECT_EQ(dialog->forLabel->link, dialog->forSel);
    EXPECT_EQ(dialog->monoLabel->link, dialog->monoSel);
    EXPECT_EQ(dialog->groups->vScrollBar, views[14]);
    EXPECT_EQ(items->vScrollBar, views[11]);
    EXPECT_EQ(dialog->groups->range, 3);
    auto* bar = static_cast<TScrollBar*>(views[14]);
    // Three groups have the positions 0 to 2. The list is 11 rows high and a page is one row less.
    EXPECT_EQ(bar->maxVal, 2);
    EXPECT_EQ(bar->pageStep, 10);
    EXPECT_EQ(bar->arrowStep, 1);
}

TEST_F(ColorDialogTest, SetDataCopiesThePaletteAndShowsTheFirstItem) {
    open();
    ASSERT_NE(dialog->pal, nullptr);
    // The dialog edits a copy of its own, so the caller's palette changes only when the caller
    // asks for the result with getData.
    EXPECT_NE(dialog->pal, &original);
    EXPECT_EQ(dialog->pal->length(), 12);
    EXPECT_EQ(displayAttr(), original[1]);
    EXPECT_EQ(dialog->forSel->color, original[1] & 0x0F);
    EXPECT_EQ(dialog->bakSel->color, (original[1] >> 4) & 7);
    EXPECT_EQ(items->range, 1);
    EXPECT_EQ(listText(items, 0), "Background");
    EXPECT_EQ(dialog->current, dialog->groups);
    // Only the scroll bars of the active dialog are on screen.
    EXPECT_TRUE(dialog->groups->vScrollBar->state & sfVisible);
}

TEST_F(ColorDialogTest, PickingAGroupAndAnItemShowsAndEditsThatEntryOnly) {
    open();
    // Moving the focus in the group list is enough to refill the item list and show the group's
    // item; no Enter is needed.
    key(kbDown); // "Menus"
    EXPECT_EQ(dialog->groupIndex, 1);
    EXPECT_EQ(items->range, 3);
    EXPECT_EQ(listText(items, 2), "Shortcut key");
    EXPECT_EQ(displayAttr(), original[2]);
    key(kbTab);
    key(kbDown);
    key(kbDown); // "Shortcut key", entry 4 = 0x44
    EXPECT_EQ(displayAttr(), original[4]);
    key(kbTab); // foreground selector
    ASSERT_EQ(dialog->current, dialog->forSel);
    // Foreground 4 becomes 5 and the background half stays, so 0x44 turns into 0x45.
    key(kbRight);
    EXPECT_EQ(entry(4), 0x45);
    key(kbTab); // background selector
    ASSERT_EQ(dialog->current, dialog->bakSel);
    key(kbDown);
    EXPECT_EQ(entry(4), 0x05); // 4 + 4 wraps to background 0
    EXPECT_EQ(displayAttr(), 0x05);
    // An edit must reach the chosen entry alone, so the other eleven are compared with the
    // original as well.
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(entry(i), i == 4 ? 0x05 : original[i]) << i;
    EXPECT_EQ(original[4], 0x44) << "the caller's palette is not touched";

    TPalette back;
    dialog->getData(&back);
    EXPECT_EQ(back.length(), 12);
    EXPECT_EQ(back[4], 0x05);
}

TEST_F(ColorDialogTest, EachGroupRemembersItsItem) {
    open();
    key(kbDown); // "Menus"
    key(kbTab);
    key(kbDown);
    key(kbDown); // "Shortcut key"
    // Back to the group list, so that the next Down changes the group and not the item.
    key(kbShiftTab);
    key(kbDown); // "Notice Text"
    EXPECT_EQ(items->focused, 0);
    EXPECT_EQ(displayAttr(), original[12]);
    key(kbUp); // back to "Menus": its third item again
    EXPECT_EQ(items->focused, 2);
    EXPECT_EQ(displayAttr(), original[4]);

    TColorIndex* indexes = nullptr;
    // Takes the pointer by reference and, given null, makes it point to an index record, which the
    // test deletes at the end.
    dialog->getIndexes(indexes);
    ASSERT_NE(indexes, nullptr);
    EXPECT_EQ(indexes->groupIndex, 1);
    EXPECT_EQ(indexes->colorSize, 3);
    // The remembered item of group 1, "Menus": position 2 is its third item, "Shortcut key".
    EXPECT_EQ(indexes->colorIndex[1], 2);
    auto* next = new TColorDialog(nullptr, sampleGroups());
    // With the positions set before the data, the new dialog starts on group 1 and its third item,
    // so its display points at entry 4.
    next->setIndexes(indexes);
    next->setData(&original);
    EXPECT_EQ(next->groups->focused, 1);
    EXPECT_EQ(next->display->color, &next->pal->data[4]);
    // This dialog was never inserted, so no owner will destroy it.
    TObject::destroy(next);
    delete indexes;
}

TEST_F(ColorDialogTest, TheMouseChoosesGroupItemAndColour) {
    open();
    TPoint group = dialog->groups->makeGlobal({2, 2}); // "Notice Text"
    term.click(group.x, group.y);
    run();
    EXPECT_EQ(listText(items, 0), "Information text");
    // Column 10 falls in the fourth swatch, and row 3 adds 12, which makes 3 + 12 = 15.
    TPoint swatch = dialog->forSel->makeGlobal({10, 3}); // colour 15
    term.click(swatch.x, swatch.y);
    run();
    // The background half of 0x4C is kept, so the entry becomes 0x4F.
    EXPECT_EQ(entry(12), (original[12] & 0xF0) | 0x0F);
}

TEST_F(ColorDialogTest, WithMarkersTheMonochromeChoicesReplaceTheSelectors) {
    // The fixture built the dialog while markers were still off, so the switch must take effect by
    // the time open() returns, not just in the constructor.
    TView::showMarkers = True;
    open();
    // The casts give the selectors and labels one common pointer type, which the braced list
    // needs.
    for (TView* v : {static_cast<TView*>(dialog->forSel), static_cast<TView*>(dialog->bakSel),
                     static_cast<TView*>(dialog->forLabel), static_cast<TView*>(dialog->bakLabel)})
        EXPECT_FALSE(v->state & sfVisible) << v->streamableName();
    EXPECT_TRUE(dialog->monoSel->state & sfVisible);
    EXPECT_TRUE(dialog->monoLabel->state & sfVisible);
    TPoint label = dialog->monoLabel->makeGlobal({1, 0});
    EXPECT_EQ(MemoryTerminal::text(label.x, label.y, 5), "Color");
    TPoint first = dialog->monoSel->makeGlobal({0, 0});
    const char* choices[] = {"Normal", "Highlight", "Underline", "Inverse"};
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(MemoryTerminal::text(first.x, first.y + i, 15).find(choices[i]),
                  std::string::npos)
            << i;
    // "Highlight", then "Inverse", for the background entry.
    TPoint highlight = dialog->monoSel->makeGlobal({2, 1});
    term.click(highlight.x, highlight.y);
    run();
    // The first item, "Background", is entry 1, so the monochrome choices are written there.
    EXPECT_EQ(entry(1), 0x0F);
    TPoint inverse = dialog->monoSel->makeGlobal({2, 3});
    term.click(inverse.x, inverse.y);
    run();
    EXPECT_EQ(entry(1), 0x70);
    EXPECT_EQ(displayAttr(), 0x70);
}

// With the monochrome choices shown the hidden colour selectors are out of reach: their
// shortcuts, Tab and clicks on their places leave every entry one of the four choices.
TEST_F(ColorDialogTest, WithMarkersKeysAndClicksWriteOnlyTheMonochromeChoices) {
    TView::showMarkers = True;
    const std::vector<uchar> choices(std::begin(TMonoSelector::monoColors),
                                     std::end(TMonoSelector::monoColors));
    char entries[12];
    // Repeats the choices through all 12 entries, so each one is valid at the start. The sample
    // palette would fail at once, with 0x22 in entry 2 for example.
    for (int i = 0; i < 12; ++i)
        entries[i] = char(choices[size_t(i) % choices.size()]);
    original = TPalette(entries, 12);
    open();
    // Run after every single input, so a failure names the key or click that caused it. It looks
    // at the whole palette, because a hidden selector might write to whichever entry is being
    // shown.
    auto check = [&](const std::string& after) {
        for (int i = 1; i <= 12; ++i)
            ASSERT_TRUE(std::find(choices.begin(), choices.end(), entry(i)) != choices.end())
                << after << ": entry " << i << " is " << int(entry(i));
        // The focus must not land on a hidden view, where it would take keys unseen.
        ASSERT_TRUE(dialog->current->getState(sfVisible)) << after;
    };
    const ushort keys[] = {kbAltF, kbUp,   kbRight, kbAltB, kbDown, kbLeft,
                           'f',    kbDown, 'b',     kbUp,   ' ',    kbShiftTab};
    for (int stop = 0; stop < 6; ++stop) {
        for (ushort k : keys) {
            key(k);
            check("key " + std::to_string(k) + " at Tab stop " + std::to_string(stop));
        }
        // The key list ends with Shift+Tab, which goes one stop back. The first Tab makes up for
        // that and the second moves on to the next stop.
        key(kbTab);
        key(kbTab);
    }
    // Where the selectors would be, and the choices themselves.
    for (int y = 2; y < 12; ++y)
        for (int x = 43; x < 60; ++x) {
            // The loops cover columns 43 to 59 and rows 2 to 11 of the dialog, which takes in both
            // hidden selectors, their labels and a margin around them.
            TPoint p = dialog->makeGlobal({x, y});
            term.click(p.x, p.y);
            run();
            check("a click at " + std::to_string(x) + "," + std::to_string(y));
        }
}

TEST_F(ColorDialogTest, MonoSelectorMarksTheChoiceOfTheAttribute) {
    // -1 means that no item may be marked: 0x1E is none of the four choices.
    const struct {
        uchar attr;
        int marked;
    } cases[] = {{0x07, 0}, {0x0F, 1}, {0x01, 2}, {0x70, 3}, {0x1E, -1}};
    for (const auto& c : cases)
        for (int item = 0; item < 4; ++item) {
            // Sent to a dialog that has not been opened: the broadcast reaches the selector all
            // the same.
            message(dialog, evBroadcast, cmColorSet, colorInfo(c.attr));
            EXPECT_EQ(bool(dialog->monoSel->mark(item)), item == c.marked)
                << int(c.attr) << " " << item;
        }
}

TEST_F(ColorDialogTest, MonoSelectorKeysStartFromTheMarkedChoice) {
    message(dialog, evBroadcast, cmColorSet, colorInfo(0x70));
    // The position for the keys follows the attribute, so the next arrow starts from the marked
    // item and not from an old one.
    EXPECT_EQ(dialog->monoSel->sel, 3);
    message(dialog, evBroadcast, cmColorSet, colorInfo(0x0F));
    EXPECT_EQ(dialog->monoSel->sel, 1);
    message(dialog, evBroadcast, cmColorSet, colorInfo(0x1E)); // no choice: stays put
    EXPECT_EQ(dialog->monoSel->sel, 1);
}

TEST_F(ColorDialogTest, StreamsWithItsLayoutReferencesGroupsAndItems) {
    TMemoryStream s;
    s.writeObject(dialog);
    // Writing left the position at the end; reading has to start from the first byte.
    s.seekg(0);
    TColorDialog* copy = nullptr;
    ASSERT_TRUE(s.readObject(copy, ipstream::Accept::newObject));
    EXPECT_EQ(s.remaining(), 0);
    ASSERT_NE(copy, nullptr);
    auto a = subviews(dialog), b = subviews(copy);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(a[i]->streamableName(), b[i]->streamableName());
        EXPECT_EQ(a[i]->getBounds(), b[i]->getBounds());
        EXPECT_EQ(a[i]->state, b[i]->state);
        EXPECT_EQ(a[i]->options, b[i]->options);
    }
    // Pointers differ between the two dialogs, so a member is compared by its place among the
    // subviews. A pointer that is not in the list gives the size of the list, which matches no
    // real place.
    auto placeOf = [](std::vector<TView*>& v, TView* p) {
        return std::find(v.begin(), v.end(), p) - v.begin();
    };
    for (auto member : {&TColorDialog::forLabel, &TColorDialog::bakLabel, &TColorDialog::monoLabel})
        EXPECT_EQ(placeOf(b, copy->*member), placeOf(a, dialog->*member));
    EXPECT_EQ(placeOf(b, copy->display), placeOf(a, dialog->display));
    EXPECT_EQ(placeOf(b, copy->groups), placeOf(a, dialog->groups));
    EXPECT_EQ(placeOf(b, copy->forSel), placeOf(a, dialog->forSel));
    EXPECT_EQ(placeOf(b, copy->bakSel), placeOf(a, dialog->bakSel));
    EXPECT_EQ(placeOf(b, copy->monoSel), placeOf(a, dialog->monoSel));
    // The palette is not part of the stream; a dialog read back needs setData before it can edit.
    EXPECT_EQ(copy->pal, nullptr);
    EXPECT_EQ(copy->current, copy->groups);
    EXPECT_EQ(copy->forSel->selType, TColorSelector::csForeground);
    EXPECT_EQ(copy->bakSel->selType, TColorSelector::csBackground);
    EXPECT_STREQ(copy->display->text, "Text ");

    TColorGroup* g = copy->groups->groups;
    // Walks both chains in step. The check inside catches a copy that is too short, and the one
    // after the loop a copy with extra groups.
    for (TColorGroup* o = dialog->groups->groups; o != nullptr; o = o->next, g = g->next) {
        ASSERT_NE(g, nullptr);
        EXPECT_STREQ(g->name, o->name);
        ASSERT_EQ(countColorItems(g->items), countColorItems(o->items));
        for (TColorItem *i = g->items, *j = o->items; j != nullptr; i = i->next, j = j->next) {
            EXPECT_STREQ(i->name, j->name);
            EXPECT_EQ(i->index, j->index);
        }
    }
    EXPECT_EQ(g, nullptr);

    // The copy works as the original: data in, the item list filled, colours
    // edited.
    TObject::destroy(dialog);
    // The fixture now looks after the copy, so its destructor and helpers work on that one. The
    // item list pointer must be renewed too, since the old one belonged to the destroyed dialog;
    // 10 is its index in the standard layout.
    dialog = copy;
    items = dynamic_cast<TColorItemList*>(subviews(copy)[10]);
    open();
    key(kbDown);
    EXPECT_EQ(listText(items, 1), "Disabled text");
    EXPECT_EQ(displayAttr(), original[2]);
}

TEST(ColorStreams, DamagedGroupCountsFailTheStreamWithoutLeaks) {
    MemoryTerminal term;
    auto* list = new TColorGroupList(TRect(0, 0, 10, 5), nullptr, sampleGroups());
    TMemoryStream s;
    s.writeObject(list);
    TObject::destroy(list);
    // A copy of the written bytes, from which each shortened stream below is cut.
    std::string bytes(s.view());
    // Cut short inside the chains: the reader fails instead of reading past the
    // end.
    for (size_t cut : {bytes.size() - 1, bytes.size() - 10, bytes.size() / 2}) {
        // Cuts off one byte, ten bytes and half of the data, so reading stops at different depths
        // of the chains. Each time the read must report failure and leave the pointer null instead
        // of handing out a partly built list.
        TMemoryStream damaged(std::string_view(bytes).substr(0, cut));
        TColorGroupList* copy = nullptr;
        EXPECT_FALSE(damaged.readObject(copy, ipstream::Accept::newObject)) << cut;
        EXPECT_EQ(copy, nullptr);
    }
}

} // namespace
