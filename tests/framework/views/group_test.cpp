/*
 * Drives groups and scroll bars in a real application on a memory terminal: keys and mouse events
 * are queued on the terminal, term.run or a modal execView hands them to the application, and the
 * result is read from a log, from the views' state or from the screen. The Routing fixture puts
 * four recording views with one common log into a window, so the order of names in the log is the
 * order of delivery. Tests with a TGroup on the stack empty it with shutDown themselves. The
 * scroll bar tests run tables of steps on one bar, each step starting from the value the last one
 * left.
 */
#include "framework/dialogs/dialog.h"
#include "framework/program/application.h"
#include "framework/program/desktop.h"
#include "framework/views/scrollbar.h"
#include "framework/views/window.h"
#include "tests/support/memory_terminal.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {
// Records, in a shared log, which events reach it; takes them when told to.
class Recorder : public TView {
public:
    Recorder(const TRect& r, std::string n, std::string& log, ushort opts = 0)
        : TView(r), name(std::move(n)), log(log) {
        options |= opts;
        // Asked for on top of what TView sets: the mouse test expects the release in the log as
        // well as the press.
        eventMask |= evBroadcast | evMouseUp;
    }
    void handleEvent(TEvent& event) override {
        // The base class goes first; an event it clears is not logged.
        TView::handleEvent(event);
        // 1000 is the command the broadcast test sends; other broadcasts come with changes of
        // focus and would only clutter the log.
        bool focusNews = event.what == evBroadcast && event.message.command != 1000;
        if (event.what != evNothing && !focusNews) log += name;
        // Logged before it is cleared, so a view that takes the event still shows in the log, and
        // the views after it do not.
        if (takes && event.what != evNothing) clearEvent(event);
    }
    std::string name;
    std::string& log;
    bool takes = false;
};

class Routing : public ::testing::Test {
protected:
    std::string log; // outlives the views that write to it
    MemoryTerminal term{40, 14};
    std::unique_ptr<TApplication> app = std::make_unique<TApplication>();
    TWindow* w = nullptr;
    Recorder *pre, *post, *focused, *other;

    void SetUp() override {
        w = new TWindow(TRect(0, 0, 30, 10), "W", wnNoNumber);
        w->insert(pre = new Recorder(TRect(1, 1, 5, 2), "pre ", log, ofPreProcess));
        w->insert(post = new Recorder(TRect(1, 2, 5, 3), "post ", log, ofPostProcess));
        w->insert(other = new Recorder(TRect(1, 3, 5, 4), "other ", log, ofSelectable));
        // Inserted last, it lies in front of the others, and the tests count on it having the
        // focus.
        w->insert(focused = new Recorder(TRect(10, 3, 20, 6), "focused ", log, ofSelectable));
        app->insertWindow(w);
        log.clear(); // the focus broadcasts of the set-up
    }
};

TEST_F(Routing, FocusedEventsGoThroughPreProcessFocusedAndPostProcessViews) {
    // The name of other stays out of the log: it is selectable but has neither the focus nor a
    // processing option.
    term.key('x');
    term.run(*app);
    EXPECT_EQ(log, "pre focused post ");
    log.clear();
    focused->takes = true;
    term.key('x');
    term.run(*app);
    EXPECT_EQ(log, "pre focused ");
}

TEST_F(Routing, BroadcastsReachEveryView) {
    message(w, evBroadcast, 1000, nullptr);
    EXPECT_EQ(log, "focused other post pre "); // front to back
}

TEST_F(Routing, MouseEventsGoToTheFrontmostViewUnderThePointer) {
    term.click(12, 5); // inside focused (window row 4, column 12)
    term.run(*app);
    EXPECT_EQ(log, "focused focused "); // down and up
    log.clear();
    term.click(2, 4); // other: the click selects it first
    term.run(*app);
    EXPECT_TRUE(other->getState(sfFocused));
    EXPECT_FALSE(focused->getState(sfFocused));
}

TEST_F(Routing, EventsOutsideAModalViewAreIgnored) {
    auto* d = new TDialog(TRect(20, 5, 40, 11), "D");
    // Both events are queued beforehand, because execView returns only once the dialog has ended,
    // which the Esc brings about.
    term.click(12, 5); // on the window behind the dialog
    term.key(kbEsc);
    EXPECT_EQ(app->deskTop->execView(d), cmCancel);
    EXPECT_EQ(log, "");
    EXPECT_EQ(app->deskTop->current, w);
    // execView leaves the dialog to its caller, who has to destroy it.
    TObject::destroy(d);
}

TEST_F(Routing, CursorShowsOnlyForTheFocusedVisibleUncoveredView) {
    focused->setCursor(2, 1);
    focused->showCursor();
    EXPECT_TRUE(TScreen::cursor->visible);
    // Cursor (2,1) in a view at (10,3) is (12,4) in the window, and the desktop starts one row
    // down the screen: (12,5).
    EXPECT_EQ(TScreen::cursor->pos, (TPoint{12, 5}));
    focused->blockCursor();
    EXPECT_TRUE(TScreen::cursor->insert);

    // Covered by a view in front (one that takes no focus): hidden while it is there.
    auto* cover = new TView(TRect(10, 2, 30, 8));
    // The cursor's cell is (12,4) on the desktop, inside the cover's columns 10 to 29 and rows 2
    // to 7.
    app->deskTop->insert(cover);
    focused->resetCursor();
    EXPECT_FALSE(TScreen::cursor->visible);
    TObject::destroy(cover);
    focused->resetCursor();
    EXPECT_TRUE(TScreen::cursor->visible);

    other->select(); // focus moves on: the cursor goes
    EXPECT_FALSE(TScreen::cursor->visible);
    focused->select();
    EXPECT_TRUE(TScreen::cursor->visible);
    focused->hideCursor();
    EXPECT_FALSE(TScreen::cursor->visible);
}

TEST_F(Routing, ZOrderOperations) {
    TGroup g(TRect(0, 0, 20, 10));
    TView* v[3];
    // Each insert goes in front, so from front to back the order is v[2], v[1], v[0]; last is the
    // backmost view and indexOf counts from 1 at the front.
    for (auto& p : v)
        g.insert(p = new TView(TRect(0, 0, 1, 1)));
    EXPECT_EQ(g.first(), v[2]);
    EXPECT_EQ(g.last, v[0]);
    EXPECT_EQ(g.indexOf(v[2]), 1);
    EXPECT_EQ(g.indexOf(v[0]), 3);
    // Now v[0], v[2], v[1].
    v[0]->makeFirst();
    EXPECT_EQ(g.first(), v[0]);
    EXPECT_EQ(g.last, v[1]);
    // Now v[2], v[0], v[1].
    v[0]->putInFrontOf(v[1]);
    EXPECT_EQ(g.first(), v[2]);
    EXPECT_EQ(v[2]->next, v[0]);
    auto* w2 = new TView(TRect(0, 0, 1, 1));
    g.insertBefore(w2, nullptr); // at the back
    EXPECT_EQ(g.last, w2);
    // A removed view is no longer the group's to destroy, hence the delete below; indexOf gives 0
    // for a view that is not in the group.
    g.remove(v[0]);
    EXPECT_EQ(v[0]->owner, nullptr);
    EXPECT_EQ(g.indexOf(v[0]), 0);
    delete v[0];
    g.shutDown();
    EXPECT_EQ(g.last, nullptr);
}

TEST_F(Routing, InsertCentresWithOfCenteredNoFurtherOutThanTheTopLeftCorner) {
    // The origin is half the space left over: (20 - 6) / 2 = 7 and (10 - 4) / 2 = 3. A width of 30
    // would give -5 and a height of 16 would give -3, and both become 0.
    struct Case {
        TPoint size, origin;
    };
    // In a 20x10 group; a view wider or taller than it starts at its left or top edge.
    for (Case c : {Case{{6, 4}, {7, 3}}, Case{{30, 4}, {0, 3}}, Case{{6, 16}, {7, 0}}}) {
        TGroup g(TRect(0, 0, 20, 10));
        auto* v = new TView(TRect(TPoint{}, c.size));
        v->options |= ofCentered;
        g.insert(v);
        EXPECT_EQ(v->origin, c.origin) << c.size.x << "x" << c.size.y;
        g.shutDown();
    }
}

TEST_F(Routing, GroupIsValidOnlyWhenEverySubviewIs) {
    struct Refusing : TView {
        using TView::TView;
        Boolean valid(ushort) override { return False; }
    };
    TGroup g(TRect(0, 0, 20, 10));
    g.insert(new TView(TRect(0, 0, 1, 1)));
    EXPECT_TRUE(g.valid(cmClose));
    // One refusal is enough, although the plain view beside it still agrees.
    g.insert(new Refusing(TRect(0, 0, 1, 1)));
    EXPECT_FALSE(g.valid(cmClose));
    g.shutDown();
}

TEST_F(Routing, ShutDownHidesEveryViewBeforeDestroyingAny) {
    // A view that looks at a peer behind it when it is hidden, as a list viewer does with its
    // scroll bars.
    struct Peer : TView {
        Peer(bool& alive) : TView(TRect(0, 0, 1, 1)), alive(alive) { alive = true; }
        ~Peer() override { alive = false; }
        // Refers to a flag outside the view, which can still be read when the view is gone.
        bool& alive;
    };
    struct Watcher : TView {
        Watcher(bool& peerAlive, std::string& log)
            : TView(TRect(1, 0, 2, 1)), peerAlive(peerAlive), log(log) {}
        void setState(ushort aState, Boolean enable) override {
            // If each view were hidden and destroyed in turn, the peer would be gone by the time
            // the watcher is hidden, and the log would say so.
            if (aState == sfVisible && !enable) log += peerAlive ? "peer alive " : "peer gone ";
            TView::setState(aState, enable);
        }
        bool& peerAlive;
        std::string& log;
    };
    bool peerAlive = false;
    auto* g = new TGroup(TRect(0, 0, 20, 10));
    g->insert(new Peer(peerAlive)); // inserted first: the backmost, destroyed first
    g->insert(new Watcher(peerAlive, log));
    log.clear(); // insertion hides and shows
    TObject::destroy(g);
    EXPECT_EQ(log, "peer alive ");
    EXPECT_FALSE(peerAlive);
}

class ScrollBars : public ::testing::Test {
protected:
    MemoryTerminal term{40, 14};
    std::unique_ptr<TApplication> app = std::make_unique<TApplication>();
};

TEST_F(ScrollBars, MouseAndKeysChangeTheValueAndTellTheOwner) {
    struct Counting : TWindow {
        using TWindow::TWindow;
        void handleEvent(TEvent& e) override {
            // Counted before the window handles the event, so nothing the base class does with it
            // can hide a broadcast.
            if (e.what == evBroadcast && e.message.command == cmScrollBarChanged) ++changes;
            TWindow::handleEvent(e);
        }
        int changes = 0;
    };
    auto* w = new Counting(TRect(0, 0, 20, 12), "S", wnNoNumber);
    TScrollBar* bar = w->standardScrollBar(sbVertical | sbHandleKeyboard);
    // Value 0 in a range of 0 to 100, with a page step of 10 and an arrow step of 1.
    bar->setParams(0, 0, 100, 10, 1);
    app->insertWindow(w);
    // The bar runs from screen row 2 (up arrow) to row 11 (down arrow), in column 19.
    struct Step {
        const char* name;
        std::function<void()> act;
        int value;
        int changes; // broadcasts of cmScrollBarChanged
    };
    const Step steps[] = {
        {"down arrow", [&] { term.click(19, 11); }, 1, 1},
        {"held down arrow",
         [&] {
             // The press and two repeats make three steps, 1 to 4, with a broadcast for each; the
             // release adds none.
             term.mouseDown(19, 11);
             term.mouseAuto(19, 11);
             term.mouseAuto(19, 11);
             term.mouseUp(19, 11);
         },
         4, 3},
        {"page down", [&] { term.click(19, 8); }, 14, 1},
        {"up arrow", [&] { term.click(19, 2); }, 13, 1},
        {"key down", [&] { term.key(kbDown); }, 14, 1},
        {"page key", [&] { term.key(kbPgDn); }, 24, 1},
        {"to the end", [&] { term.key(kbCtrlPgDn); }, 100, 1},
        {"past the end", [&] { term.key(kbDown); }, 100, 0},
        {"thumb dragged to the top",
         [&] {
             // At 100 the thumb stands on row 10, just above the down arrow; row 3, just below the
             // up arrow, means 0.
             term.drag({19, 10}, {19, 3});
         },
         0, 1},
    };
    // The window's counter is never reset, so it is compared with a running total; the step past
    // the end adds 0, as a value that stays at its limit must not be broadcast.
    int changes = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        term.run(*app);
        EXPECT_EQ(bar->value, s.value);
        changes += s.changes;
        EXPECT_EQ(w->changes, changes);
    }
    EXPECT_EQ(term.charAt(19, 3), 0xFE); // the thumb at the top
}

TEST_F(ScrollBars, AWideBarIsHorizontalWithLeftAndRightKeys) {
    auto* w = new TWindow(TRect(0, 0, 20, 12), "S", wnNoNumber);
    TScrollBar* bar = w->standardScrollBar(sbHorizontal | sbHandleKeyboard);
    bar->setParams(0, 0, 100, 10, 1);
    app->insertWindow(w);
    // The bar runs along screen row 12 from column 2 (left arrow) to 17 (right arrow).
    EXPECT_EQ(term.charAt(2, 12), 0x11);
    // At value 0 the thumb is right beside the left arrow, with the page area after it.
    EXPECT_EQ(term.charAt(3, 12), 0xFE);
    EXPECT_EQ(term.charAt(4, 12), 0xB1);
    EXPECT_EQ(term.charAt(17, 12), 0x10);
    struct Step {
        const char* name;
        std::function<void()> act;
        int value;
    };
    // The click on column 12 lies right of the thumb, which is still near the left end at value 1,
    // so it adds a page: 11.
    const Step steps[] = {
        {"right arrow", [&] { term.click(17, 12); }, 1},
        {"page area right of the thumb", [&] { term.click(12, 12); }, 11},
        {"left arrow", [&] { term.click(2, 12); }, 10},
        {"Right", [&] { term.key(kbRight); }, 11},
        {"Ctrl+Right pages", [&] { term.key(kbCtrlRight); }, 21},
        {"Ctrl+Left pages back", [&] { term.key(kbCtrlLeft); }, 11},
        {"End", [&] { term.key(kbEnd); }, 100},
        {"Home", [&] { term.key(kbHome); }, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        term.run(*app);
        EXPECT_EQ(bar->value, s.value);
    }
    // The last step left the value at 0, so the thumb has to cross the whole bar, from column 3 to
    // column 16.
    term.key(kbEnd);
    term.run(*app);
    EXPECT_EQ(term.charAt(16, 12), 0xFE); // the thumb at the right end
}
} // namespace
