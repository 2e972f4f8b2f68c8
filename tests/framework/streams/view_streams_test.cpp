/*
 * Writes views to a memory stream, reads them back and compares the copy with the original, field
 * by field and then by what both draw. The fixture keeps an application on a terminal in memory,
 * so that drawn() can put a view on the desktop and return the screen as a string. Pointers cannot
 * be equal between the two trees, so links are compared by the position of their targets. Because
 * drawn() destroys its view, the comparisons of fields come first in each test.
 */
#include "framework/controls/button.h"
#include "framework/controls/label.h"
#include "framework/controls/statictext.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/keys.h"
#include "framework/menus/menubar.h"
#include "framework/menus/statusline.h"
#include "framework/program/application.h"
#include "framework/program/desktop.h"
#include "framework/streams/memstream.h"
#include "framework/views/background.h"
#include "framework/views/frame.h"
#include "framework/views/scrollbar.h"
#include "tests/support/memory_terminal.h"
#include "tests/support/subviews.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
std::string text(const char* s) {
    return s ? s : "(null)";
}

// The index of v in the order of subviews(), or -1 if g does not hold it. A view and its copy
// match when they have the same place in their groups.
int place(TGroup* g, TView* v) {
    auto all = subviews(g);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == v) return int(i);
    return -1;
}

void expectSameView(TView* a, TView* b) {
    EXPECT_EQ(a->getBounds(), b->getBounds());
    EXPECT_EQ(a->cursor, b->cursor);
    EXPECT_EQ(a->growMode, b->growMode);
    EXPECT_EQ(a->dragMode, b->dragMode);
    EXPECT_EQ(a->helpCtx, b->helpCtx);
    // States are compared in full, although a stream does not keep all the bits. A caller whose
    // view is active, focused or exposed must even them out first.
    EXPECT_EQ(a->state, b->state);
    EXPECT_EQ(a->options, b->options);
    EXPECT_EQ(a->eventMask, b->eventMask);
    EXPECT_STREQ(a->streamableName(), b->streamableName());
}

class ViewStreams : public ::testing::Test {
protected:
    // Declared before app, so the terminal exists when the application is built and outlives it
    // when both are destroyed.
    MemoryTerminal term{80, 25};
    std::unique_ptr<TApplication> app = std::make_unique<TApplication>();

    template <class T> T* roundTrip(T* original) {
        TMemoryStream s;
        s.writeObject(original);
        s.seekg(0);
        T* copy = nullptr;
        EXPECT_TRUE(s.readObject(copy, ipstream::Accept::newObject));
        // Bytes left over would mean that the reading side takes less than the writing side puts
        // out.
        EXPECT_EQ(s.remaining(), 0);
        return copy;
    }

    // The whole screen, characters and attributes, with v on the desktop; v is destroyed.
    std::string drawn(TView* v) {
        TProgram::deskTop->insert(v);
        app->redraw();
        std::string screen;
        for (int y = 0; y < 25; ++y) {
            // Each row adds its text and then one byte for the attribute of each of its 80 cells,
            // so a wrong colour shows as well as a wrong character.
            screen += MemoryTerminal::row(y);
            for (int x = 0; x < 80; ++x)
                screen += char(MemoryTerminal::attrAt(x, y));
        }
        // The caller must not touch v after this call.
        TObject::destroy(v);
        return screen;
    }
};

TEST_F(ViewStreams, AViewKeepsItsFieldsButNotItsPlaceOnScreen) {
    TView v(TRect(3, 4, 13, 9));
    v.cursor = {2, 1};
    v.growMode = gfGrowHiX | gfGrowRel;
    v.dragMode = dmDragGrow | dmLimitLoY;
    v.helpCtx = 1234;
    v.options = ofSelectable | ofCentered;
    v.eventMask = 0x1234;
    // The last three flags describe the view's place in a running program, and the copy must come
    // back without them.
    v.state = sfVisible | sfCursorVis | sfShadow | sfDisabled | sfActive | sfFocused | sfExposed;
    TView* copy = roundTrip(&v);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->state, sfVisible | sfCursorVis | sfShadow | sfDisabled);
    // With the difference in state checked above, this evens it out so that expectSameView() can
    // compare the rest.
    copy->state = v.state;
    expectSameView(&v, copy);
    TObject::destroy(copy);
}

TEST_F(ViewStreams, AViewWiderThanAnyScreenIsRefused) {
    // One column beyond the limit, so this is the smallest width to be refused.
    TView v(TRect(0, 0, maxViewWidth + 1, 1));
    TMemoryStream s;
    s.writeObject(&v);
    s.seekg(0);
    EXPECT_EQ(s.readObject(), nullptr);
    EXPECT_TRUE(s.fail());
}

// A dialog with every control, labels linked to views written before and after them, and
// the current view: the copy has the same fields, links into its own subviews, and looks
// the same.
TEST_F(ViewStreams, ADialogComesBackWithItsControlsLinksAndLooks) {
    auto* d = new TDialog(TRect(0, 0, 44, 12), "Streamed");
    d->options |= ofCentered;
    d->helpCtx = 7;
    auto* ok = new TButton(TRect(30, 9, 40, 11), "O~K~", cmOK, bfDefault);
    d->insert(ok);
    auto* okLabel = new TLabel(TRect(2, 9, 12, 10), "~P~ress", ok); // written before ok
    d->insert(okLabel);
    // The literal is split because a hex escape takes in all hex digits that follow: in one piece,
    // the C and the e of "Centred" would become part of the escape.
    d->insert(new TStaticText(TRect(2, 2, 28, 5), "\x03"
                                                  "Centred\nand wrapped text"));
    auto* barLabel = new TLabel(TRect(30, 1, 40, 2), "~S~croll", nullptr);
    d->insert(barLabel);
    auto* bar = new TScrollBar(TRect(41, 2, 42, 9));
    // Value 3, range 0 to 9, page step 5 and arrow step 1: the numbers differ, so fields read in
    // the wrong order would be noticed.
    bar->setParams(3, 0, 9, 5, 1);
    d->insert(bar);
    // The bar is inserted after its label, while ok went in before its own. Whichever way the
    // group is written, one of the two links points to a view whose record comes later.
    barLabel->link = bar; // written after its label
    // Done after the last insert, so that the current view is a known one for the comparison of
    // places below.
    ok->select();

    auto* copy = roundTrip(d);
    ASSERT_NE(copy, nullptr);
    expectSameView(d, copy);
    EXPECT_EQ(text(copy->title), "Streamed");
    EXPECT_EQ(copy->flags, d->flags);
    EXPECT_EQ(copy->palette, d->palette);
    EXPECT_EQ(copy->number, d->number);
    EXPECT_EQ(copy->zoomRect, d->zoomRect);
    ASSERT_NE(copy->frame, nullptr);
    EXPECT_EQ(copy->frame->owner, copy);
    EXPECT_EQ(place(copy, copy->frame), place(d, d->frame));

    auto originals = subviews(d), copies = subviews(copy);
    // Stops the test on a difference, because the loop and the lookups below use one index for
    // both lists.
    ASSERT_EQ(copies.size(), originals.size());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(originals[i]->streamableName());
        expectSameView(originals[i], copies[i]);
        EXPECT_EQ(copies[i]->owner, copy);
    }
    EXPECT_EQ(place(copy, copy->current), place(d, ok));
    // The place of a view in the original finds its copy; the cast then checks that the class came
    // back too.
    auto* okCopy = dynamic_cast<TButton*>(copies[std::size_t(place(d, ok))]);
    ASSERT_NE(okCopy, nullptr);
    EXPECT_EQ(text(okCopy->title), "O~K~");
    EXPECT_EQ(okCopy->command, cmOK);
    EXPECT_EQ(okCopy->flags, bfDefault);
    EXPECT_EQ(okCopy->amDefault, ok->amDefault);
    auto* okLabelCopy = dynamic_cast<TLabel*>(copies[std::size_t(place(d, okLabel))]);
    auto* barLabelCopy = dynamic_cast<TLabel*>(copies[std::size_t(place(d, barLabel))]);
    auto* barCopy = dynamic_cast<TScrollBar*>(copies[std::size_t(place(d, bar))]);
    ASSERT_TRUE(okLabelCopy && barLabelCopy && barCopy);
    // The link must lead to the button inside the copy, not merely to some button with the same
    // fields.
    EXPECT_EQ(okLabelCopy->link, okCopy) << "forward link";
    EXPECT_EQ(barLabelCopy->link, barCopy) << "backward link";
    EXPECT_EQ(text(barLabelCopy->text), "~S~croll");
    EXPECT_EQ(barCopy->value, 3);
    EXPECT_EQ(barCopy->maxVal, 9);
    EXPECT_EQ(barCopy->pageStep, 5);
    EXPECT_EQ(barCopy->arrowStep, 1);
    // The length is given, so the five characters are compared as bytes and need no terminator.
    EXPECT_EQ(std::string(barCopy->chars, 5), std::string(bar->chars, 5));

    std::string screen = drawn(d);
    // Two screens without any dialog would be equal too, so the title is looked for first.
    EXPECT_NE(screen.find("Streamed"), std::string::npos) << "the dialog is on the screen";
    EXPECT_EQ(drawn(copy), screen);
}

TEST_F(ViewStreams, AWindowKeepsItsNumberPaletteZoomRectAndLooks) {
    auto* w = new TWindow(TRect(5, 2, 45, 15), "Window", 3);
    // Palette, zoom rectangle and flags are set after construction, so a copy cannot get them just
    // by being built with the same arguments.
    w->palette = wpCyanWindow;
    w->zoomRect = TRect(1, 2, 30, 12);
    w->flags = wfMove | wfClose;
    w->insert(new TStaticText(TRect(2, 2, 20, 3), "inside"));
    auto* copy = roundTrip(w);
    ASSERT_NE(copy, nullptr);
    expectSameView(w, copy);
    EXPECT_EQ(copy->number, 3);
    EXPECT_EQ(copy->palette, wpCyanWindow);
    EXPECT_EQ(copy->zoomRect, TRect(1, 2, 30, 12));
    EXPECT_EQ(copy->flags, wfMove | wfClose);
    EXPECT_EQ(drawn(copy), drawn(w));
}

TEST_F(ViewStreams, ALabelWrittenOutsideAGroupLosesItsLink) {
    TStaticText target(TRect(0, 0, 5, 1), "x");
    TLabel label(TRect(0, 0, 5, 1), "~L~abel", &target);
    TLabel* copy = roundTrip(&label);
    ASSERT_NE(copy, nullptr);
    // The target is not part of what is written, so the link comes back as null while the text
    // survives.
    EXPECT_EQ(copy->link, nullptr);
    EXPECT_EQ(text(copy->text), "~L~abel");
    TObject::destroy(copy);
}

TEST_F(ViewStreams, ADesktopKeepsItsBackground) {
    auto* desk = new TDeskTop(TRect(0, 0, 80, 23));
    desk->background->pattern = '#';
    auto* copy = roundTrip(desk);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->background, nullptr);
    // The copy's pointer must lead to a background that the copy itself owns.
    EXPECT_EQ(copy->background->owner, copy);
    EXPECT_EQ(copy->background->pattern, '#');
    TObject::destroy(copy);
    TObject::destroy(desk);
}

// Walks both item lists in step and calls itself for submenus. Two null menus are equal, and one
// null menu fails the assertion, which leaves this call before anything is dereferenced.
void expectSameMenu(const TMenu* a, const TMenu* b) {
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (!a) return;
    const TMenuItem *x = a->items, *y = b->items;
    int place = 0;
    for (; x && y; x = x->next, y = y->next, ++place) {
        SCOPED_TRACE(text(x->name));
        EXPECT_EQ(text(y->name), text(x->name));
        EXPECT_EQ(y->command, x->command);
        EXPECT_EQ(y->keyCode, x->keyCode);
        EXPECT_EQ(y->helpCtx, x->helpCtx);
        EXPECT_EQ(y->disabled, x->disabled);
        EXPECT_EQ(text(y->param), text(x->param));
        // The default item is a pointer into the list, so it is compared by position: both lists
        // must reach theirs at the same step.
        EXPECT_EQ(x == a->deflt, y == b->deflt) << "default item at " << place;
        expectSameMenu(x->subMenu, y->subMenu);
    }
    // The loop ends with the shorter list; both pointers are null only if the lengths agree.
    EXPECT_EQ(x, nullptr);
    EXPECT_EQ(y, nullptr);
}

TEST_F(ViewStreams, AMenuBarComesBackWithItsWholeMenuTree) {
    // Built apart from the others because its disabled flag has to be set by hand; the bar's menu
    // takes it in below.
    TMenuItem& disabled = *new TMenuItem("~Z~oom", cmZoom, kbF5, 42, "F5");
    disabled.disabled = True;
    auto* inner = new TMenu(*new TMenuItem("~D~eep", 200, kbNoKey));
    auto* bar =
        new TMenuBar(TRect(0, 0, 80, 1), *new TSubMenu("~F~ile", kbAltF) +
                                             *new TMenuItem("~O~pen", cmOpen, kbF3, 0, "F3") +
                                             newLine() + *new TMenuItem("~M~ore", kbNoKey, inner) +
                                             *new TSubMenu("~W~indow", kbAltW, 9) + disabled +
                                             *new TMenuItem("~N~ext", cmNext, kbF6, 0, "F6"));
    // The third item of the File menu, after Open and the separator, is More, so the default item
    // is one with a submenu.
    bar->menu->items->subMenu->deflt = bar->menu->items->subMenu->items->next->next;
    auto* copy = roundTrip(bar);
    ASSERT_NE(copy, nullptr);
    expectSameView(bar, copy);
    expectSameMenu(bar->menu, copy->menu);
    std::string screen = drawn(bar);
    EXPECT_NE(screen.find("Window"), std::string::npos) << "the bar is on the screen";
    EXPECT_EQ(drawn(copy), screen);
}

TEST_F(ViewStreams, AStatusLineComesBackWithItsDefinitionsAndItems) {
    // Two definitions with ranges that meet at 99 and 100, and a first item without text, so that
    // a null string inside a list is covered too.
    auto* line = new TStatusLine(TRect(0, 22, 80, 23),
                                 *new TStatusDef(0, 99) + *new TStatusItem(nullptr, kbF10, cmMenu) +
                                     *new TStatusItem("~F1~ Help", kbF1, cmHelp) +
                                     *new TStatusDef(100, 0xFFFF) +
                                     *new TStatusItem("~Alt+X~ Exit", kbAltX, cmQuit));
    auto* copy = roundTrip(line);
    ASSERT_NE(copy, nullptr);
    expectSameView(line, copy);
    const TStatusDef *a = line->defs, *b = copy->defs;
    for (; a && b; a = a->next, b = b->next) {
        EXPECT_EQ(b->min, a->min);
        EXPECT_EQ(b->max, a->max);
        const TStatusItem *x = a->items, *y = b->items;
        for (; x && y; x = x->next, y = y->next) {
            EXPECT_EQ(text(y->text), text(x->text));
            EXPECT_EQ(y->keyCode, x->keyCode);
            EXPECT_EQ(y->command, x->command);
        }
        EXPECT_EQ(x == nullptr, y == nullptr);
    }
    EXPECT_EQ(a == nullptr, b == nullptr);
    // Context 0 lies in the range 0 to 99 of the first definition. The pointer must lead into the
    // copy's own list.
    EXPECT_EQ(copy->items, copy->defs->items) << "the items for help context 0";
    EXPECT_EQ(drawn(copy), drawn(line));
}
} // namespace
