#include "framework/controls/listviewer.h"
#include "framework/controls/memo.h"
#include "framework/controls/statictext.h"
#include "framework/dialogs/dialog.h"
#include "framework/views/scrollbar.h"
#include "framework/views/window.h"
#include "tests/framework/controls/scripted_app.h"
#include <functional>
#include <string>
#include <vector>

namespace {
// A window with both standard scroll bars round a plain interior, and in front of it a
// dialog with every kind of view the wheel meets: a list with a vertical bar, a two-column
// list whose one bar lies below it (as the file list's does), a list without bars, a memo
// with both bars, a static text and two bars of their own. Every bar and list starts in the
// middle of its range, so that a notch either way shows.
class WheelTest : public ScriptedAppTest {
protected:
    WheelTest() {
        window = new TWindow(TRect(0, 0, 24, 10), "Window", wnNoNumber);
        windowV = window->standardScrollBar(sbVertical);
        windowH = window->standardScrollBar(sbHorizontal);
        window->insert(interior = new TView(TRect(1, 1, 23, 9)));
        app.insertWindow(window);

        dialog = new TDialog(TRect(25, 0, 80, 22), "Views");
        listV = bar(TRect(17, 2, 18, 7));
        dialog->insert(list = new TListViewer(TRect(2, 2, 17, 7), 1, nullptr, listV));
        columnsBar = bar(TRect(2, 12, 32, 13));
        dialog->insert(columns = new TListViewer(TRect(2, 8, 32, 12), 2, nullptr, columnsBar));
        dialog->insert(bare = new TListViewer(TRect(20, 2, 30, 7), 1, nullptr, nullptr));
        memoV = bar(TRect(52, 2, 53, 7));
        memoH = bar(TRect(33, 7, 52, 8));
        dialog->insert(memo = new TMemo(TRect(33, 2, 52, 7), memoH, memoV, nullptr, 4096));
        dialog->insert(text = new TStaticText(TRect(33, 9, 50, 10), "Plain text"));
        loneV = bar(TRect(40, 12, 41, 18));
        loneH = bar(TRect(2, 14, 32, 15));
        app.insertWindow(dialog);

        std::string lines;
        for (int i = 0; i < 30; ++i)
            lines += std::string(60, char('a' + i % 26)) + "\n";
        memo->insertText(lines.data(), uint(lines.size()), False);
        list->setRange(30);
        columns->setRange(40);
        bare->setRange(30);
        run();
    }
    TScrollBar* bar(const TRect& r) {
        auto* b = new TScrollBar(r);
        dialog->insert(b);
        return b;
    }
    // Puts everything back in the middle.
    void centre() {
        for (TScrollBar* b : {windowV, windowH, loneV, loneH})
            b->setParams(10, 0, 20, 5, 1);
        list->focusItemNum(10);
        columns->focusItemNum(20);
        bare->focusItemNum(10);
        memo->scrollTo(10, 10);
    }

    TWindow* window;
    TScrollBar *windowV, *windowH, *listV, *columnsBar, *memoV, *memoH, *loneV, *loneH;
    TView* interior;
    TDialog* dialog;
    TListViewer *list, *columns, *bare;
    TMemo* memo;
    TStaticText* text;
};

// A notch over a list moves its focus as three clicks on its bar's arrow (one row, or in
// two columns one column) would; over a view with bars or a bar it moves the bar three arrow
// steps, sideways for a sideways notch, with Shift or on a horizontal bar; elsewhere nothing.
TEST_F(WheelTest, ANotchMovesWhatThreeArrowClicksWould) {
    struct Probe {
        const char* name;
        std::function<int()> read;
    };
    const std::vector<Probe> probes = {
        {"list", [&] { return list->focused; }},
        {"columns", [&] { return columns->focused; }},
        {"bare list", [&] { return bare->focused; }},
        {"memo rows", [&] { return memo->delta.y; }},
        {"memo columns", [&] { return memo->delta.x; }},
        {"window bar", [&] { return windowV->value; }},
        {"window bottom bar", [&] { return windowH->value; }},
        {"lone bar", [&] { return loneV->value; }},
        {"lone bottom bar", [&] { return loneH->value; }},
    };
    const struct Case {
        const char* name;
        TView* over;
        TPoint at; // in the view
        uchar wheel;
        ushort shift;
        const char* moved; // a probe, or null for none
        int by;
    } cases[] = {
        {"list down", list, {3, 1}, mwDown, 0, "list", 3},
        {"list up", list, {3, 1}, mwUp, 0, "list", -3},
        {"list with Shift: no bar sideways", list, {3, 1}, mwDown, kbShift, nullptr, 0},
        {"the list's bar", listV, {0, 2}, mwDown, 0, "list", 3},
        {"two columns: a column a click", columns, {20, 1}, mwDown, 0, "columns", 12},
        {"two columns sideways", columns, {20, 1}, mwLeft, 0, "columns", -12},
        {"a list without bars", bare, {1, 1}, mwDown, 0, "bare list", 3},
        {"memo down", memo, {2, 2}, mwDown, 0, "memo rows", 3},
        {"memo with Shift", memo, {2, 2}, mwUp, kbShift, "memo columns", -3},
        {"memo sideways", memo, {2, 2}, mwRight, 0, "memo columns", 3},
        {"the memo's bottom bar", memoH, {5, 0}, mwDown, 0, "memo columns", 3},
        {"window inside", interior, {4, 4}, mwDown, 0, "window bar", 3},
        {"window inside with Shift", interior, {4, 4}, mwDown, kbShift, "window bottom bar", 3},
        {"window inside sideways", interior, {4, 4}, mwLeft, 0, "window bottom bar", -3},
        {"the window's bar", windowV, {0, 3}, mwUp, 0, "window bar", -3},
        {"lone bar", loneV, {0, 2}, mwUp, 0, "lone bar", -3},
        {"lone bar with Shift", loneV, {0, 2}, mwUp, kbShift, nullptr, 0},
        {"lone bottom bar", loneH, {4, 0}, mwUp, 0, "lone bottom bar", -3},
        {"window frame", window, {5, 0}, mwDown, 0, nullptr, 0},
        {"static text", text, {2, 0}, mwDown, 0, nullptr, 0},
        {"dialog background", dialog, {45, 19}, mwDown, 0, nullptr, 0},
        {"desktop", app.deskTop, {10, 20}, mwDown, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        centre();
        std::vector<int> before;
        for (const Probe& p : probes)
            before.push_back(p.read());
        const TPoint at = c.over->makeGlobal(c.at);
        term.wheel(at.x, at.y, c.wheel, c.shift);
        run();
        for (size_t i = 0; i < probes.size(); ++i) {
            const bool moved = c.moved != nullptr && std::string(c.moved) == probes[i].name;
            EXPECT_EQ(probes[i].read() - before[i], moved ? c.by : 0) << probes[i].name;
        }
    }
}

// The bar shows the move: three notches from the top take the thumb of the window's bar
// (range 0-20 over 6 cells between its arrows) from the first cell to the third.
TEST_F(WheelTest, TheBarDrawsItsNewPlace) {
    windowV->setParams(0, 0, 20, 5, 1);
    const TPoint top = windowV->makeGlobal({0, 1});
    EXPECT_EQ(MemoryTerminal::charAt(top.x, top.y), 0xFE);
    const TPoint at = interior->makeGlobal({4, 4});
    for (int i = 0; i < 3; ++i)
        term.wheel(at.x, at.y, mwDown);
    run();
    EXPECT_EQ(windowV->value, 9);
    EXPECT_EQ(MemoryTerminal::charAt(top.x, top.y), 0xB1);
    EXPECT_EQ(MemoryTerminal::charAt(top.x, top.y + 2), 0xFE);
}
} // namespace
