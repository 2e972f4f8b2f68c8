/*
 * Checks input history on two levels: the store of entries, called directly, and the icon and
 * pop-up list through which an input line uses it in a dialog. The store tests need just a run
 * context, while the dialog tests run a scripted application. The pop-up list is modal, so a test
 * queues the input that opens it, adds a stage with thenAtIdle, and only then calls run(); the
 * stage looks at the open list and queues the keys that close it.
 */
#include "framework/controls/histlist.h"
#include "framework/controls/history.h"
#include "framework/controls/historyviewer.h"
#include "framework/controls/historywindow.h"
#include "framework/controls/inputline.h"
#include "framework/dialogs/dialog.h"
#include "framework/streams/memstream.h"
#include "tests/framework/controls/scripted_app.h"
#include <string>
#include <vector>

namespace {
// Copies each entry into a string, so the result stays valid when later calls change the store.
std::vector<std::string> entries(uchar id) {
    std::vector<std::string> v;
    for (int i = 0; i < historyCount(id); ++i)
        v.push_back(historyStr(id, i));
    return v;
}

// On a fresh application: its lists start empty.
class HistoryLists : public ::testing::Test {
protected:
    TRunContext application;
    // Declared after the context it refers to, so it is built later and destroyed earlier.
    TInCharge inCharge{application};
};

TEST_F(HistoryLists, MostRecentFirstWithoutDuplicatesPerId) {
    // The empty string is not stored, and the second "one" moves the existing entry to the front
    // instead of adding another.
    for (const char* s : {"one", "two", "", "one", "three"})
        historyAdd(5, s);
    historyAdd(6, "other");
    historyAdd(6, "two");
    EXPECT_EQ(entries(5), (std::vector<std::string>{"three", "one", "two"}));
    EXPECT_EQ(entries(6), (std::vector<std::string>{"two", "other"}));
    // Three entries have indexes 0 to 2; an index outside them gives a null pointer.
    EXPECT_EQ(historyStr(5, 3), nullptr);
    EXPECT_EQ(historyStr(5, -1), nullptr);
    EXPECT_EQ(historyCount(7), 0);
}

TEST_F(HistoryLists, AFullStoreDropsTheOldestOfAnyList) {
    historySize = 20; // each entry below costs 3 + 3 bytes
    historyAdd(1, "aaa");
    historyAdd(2, "bbb");
    historyAdd(1, "ccc");
    EXPECT_EQ(historyCount(1) + historyCount(2), 3);
    // Three entries take 18 of the 20 bytes, so the fourth needs one to go. The oldest is "aaa",
    // which is dropped although it belongs to the other list.
    historyAdd(2, "ddd");
    EXPECT_EQ(entries(1), std::vector<std::string>{"ccc"});
    EXPECT_EQ(entries(2), (std::vector<std::string>{"ddd", "bbb"}));
    // By the same count this one takes 30 + 3 = 33 bytes.
    historyAdd(1, std::string(30, 'x').c_str());
    EXPECT_EQ(historyCount(1), 1) << "an entry larger than the store is not kept";
}

// A gray dialog at screen (0, 1): an input line (maxLen 11) at dialog (2, 2)-(14, 3) with its
// history icon (list 10) at (14, 2), and a second input line; application entry = 31 +
// dialog entry.
class HistoryTest : public ScriptedAppTest {
protected:
    HistoryTest() : ScriptedAppTest(true) {
        clearHistory();
        dialog = new TDialog(TRect(0, 0, 40, 14), "History");
        dialog->insert(line = new TInputLine(TRect(2, 2, 14, 3), 11));
        // The icon takes the input line as an argument, so the line must be created before it.
        dialog->insert(icon = new THistory(TRect(14, 2, 17, 3), line, 10));
        dialog->insert(other = new TInputLine(TRect(2, 4, 14, 5), 11));
        app.insertWindow(dialog);
        // The keys a test types go to the current view, which has to be the line linked to the
        // icon.
        line->select();
    }
    // Runs before the base destructor shuts the application down, and leaves no entries behind.
    ~HistoryTest() override { clearHistory(); }
    // Only queues the keys. The caller runs the loop, which leaves time to add further keys or a
    // stage first.
    void type(const std::string& s) {
        for (char c : s)
            term.key(ushort(uchar(c)));
    }

    TDialog* dialog;
    TInputLine* line;
    THistory* icon;
    TInputLine* other;
};

TEST_F(HistoryTest, IconDrawsTheArrowAndTheSidesWithItsEntries) {
    TPoint p = icon->makeGlobal({0, 0});
    EXPECT_EQ(MemoryTerminal::text(p.x, p.y, 3), "\xDE\x19\xDD");
    EXPECT_EQ(MemoryTerminal::attrAt(p.x, p.y), 54) << "sides: dialog entry 23";
    EXPECT_EQ(MemoryTerminal::attrAt(p.x + 1, p.y), 53) << "arrow: dialog entry 22";
    EXPECT_EQ(MemoryTerminal::attrAt(p.x + 2, p.y), 54);
}

TEST_F(HistoryTest, RecordsWhenTheLineLosesTheFocusOrOnRecordHistory) {
    type("first");
    term.key(kbTab);
    run();
    EXPECT_EQ(entries(10), std::vector<std::string>{"first"});
    line->select();
    type("second");
    run();
    // Sent straight to the dialog, so the entry is recorded at once without a run of the loop.
    message(dialog, evBroadcast, cmRecordHistory, nullptr);
    EXPECT_EQ(entries(10), (std::vector<std::string>{"second", "first"}));
    // The line loses the focus again here, but "second" is already the latest entry, so the list
    // does not grow.
    other->select();
    type("not mine");
    term.key(kbTab);
    run();
    EXPECT_EQ(historyCount(10), 2) << "only its own line is recorded";
}

TEST_F(HistoryTest, DownOpensTheListAndEnterTakesTheFocusedEntry) {
    for (const char* s : {"alpha", "beta"})
        historyAdd(10, s);
    type("gamma");
    term.key(kbDown);
    // Opening the list records "gamma" first, which makes the order gamma, beta, alpha. The focus
    // starts on the second entry, so one Down reaches "alpha".
    thenAtIdle([&] {
        // Over the line from one row above, one column wider on each side.
        TPoint p = dialog->makeGlobal({1, 1});
        EXPECT_EQ(MemoryTerminal::charAt(p.x, p.y), 0xC9) << "the active window's frame";
        EXPECT_EQ(MemoryTerminal::text(p.x + 1, p.y + 1, 7), " gamma ");
        EXPECT_EQ(MemoryTerminal::text(p.x + 1, p.y + 2, 7), " beta  ");
        EXPECT_EQ(MemoryTerminal::attrAt(p.x + 2, p.y + 1), 50) << "entries: dialog entry 19";
        EXPECT_EQ(MemoryTerminal::attrAt(p.x + 2, p.y + 2), 51) << "focused: dialog entry 20";
        EXPECT_EQ(MemoryTerminal::attrAt(p.x, p.y), 50) << "frame: dialog entry 19";
        term.key(kbDown);
        term.key(kbEnter);
    });
    run();
    EXPECT_STREQ(line->data, "alpha");
    EXPECT_EQ(line->selEnd, 5) << "the new text is selected";
    // Taking an entry does not record it again; otherwise "alpha" would have moved to the front.
    EXPECT_EQ(entries(10), (std::vector<std::string>{"gamma", "beta", "alpha"}));
}

TEST_F(HistoryTest, TheWheelOverTheListMovesTheFocusThreeEntriesANotch) {
    for (const char* s : {"e1", "e2", "e3", "e4", "e5", "e6"})
        historyAdd(10, s);
    type("gamma");
    term.key(kbDown);
    thenAtIdle([&] {
        // "gamma", then "e6" focused, down to "e3".
        TPoint list = dialog->makeGlobal({3, 3});
        term.wheel(list.x, list.y, mwDown);
        term.key(kbEnter);
    });
    run();
    EXPECT_STREQ(line->data, "e3");
}

TEST_F(HistoryTest, AClickOpensAndEscLeavesTheLineAlone) {
    historyAdd(10, "a much longer entry than fits");
    type("mine");
    TPoint p = icon->makeGlobal({1, 0});
    term.click(p.x, p.y);
    thenAtIdle([&] { term.key(kbEsc); });
    run();
    EXPECT_STREQ(line->data, "mine");
    // Moves the focus away, so that the next click has to bring it back to the linked line.
    other->select();
    term.click(p.x, p.y);
    thenAtIdle([&] { term.key(kbEnter); });
    run();
    EXPECT_TRUE(line->getState(sfFocused)) << "the click focused the linked line";
    // The maxLen of 11 includes the terminating null, which leaves 10 characters.
    EXPECT_STREQ(line->data, "a much lon") << "cut to the line's maxLen";
}

TEST_F(HistoryTest, StreamsWithItsLineAsAPeer) {
    TMemoryStream s;
    s.writeObject(dialog);
    s.seekg(0);
    TDialog* copy = nullptr;
    ASSERT_TRUE(s.readObject(copy, ipstream::Accept::newObject));
    THistory* h = nullptr;
    // The views form a ring, so the walk ends when the next one is the first again.
    for (TView* v = copy->first(); v && !h; v = v->next == copy->first() ? nullptr : v->next)
        h = dynamic_cast<THistory*>(v);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->link, nullptr);
    // The link must point to the line inside the copy, not to the original's line.
    EXPECT_EQ(h->link->owner, copy);
    EXPECT_EQ(h->link->getBounds(), line->getBounds());
    EXPECT_EQ(h->historyId, 10);
    // The copy was not inserted anywhere, so the test has to destroy it itself.
    TObject::destroy(copy);
}
} // namespace
