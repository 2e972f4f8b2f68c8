/*
 * Replaces the function that turns a view's colour index into an attribute by one that answers
 * every index with the same byte and notes which view asked. One test redraws a whole application
 * and reads back each cell, the other checks that a null mapping brings the framework's own back.
 * The mapping is shared by all views, so MappingInUse keeps it in place only for the length of a
 * test.
 */
#include "framework/dialogs/dialog.h"
#include "framework/menus/menubar.h"
#include "framework/menus/statusline.h"
#include "framework/program/application.h"
#include "framework/program/desktop.h"
#include "framework/views/background.h"
#include "framework/views/frame.h"
#include "framework/views/scrollbar.h"
#include "framework/views/window.h"
#include "tests/support/memory_terminal.h"
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <typeinfo>

namespace {
constexpr uchar marker = 0x5A;
std::set<const TView*> askedBy;

uchar markingMapping(const TView& view, uchar) {
    askedBy.insert(&view);
    return marker;
}

// Installs the marking mapping for one test and gives the previous one back.
class MappingInUse {
public:
    MappingInUse() : previous(TView::setColorMapping(&markingMapping)) {}
    ~MappingInUse() { TView::setColorMapping(previous); }
    MappingInUse(const MappingInUse&) = delete;
    MappingInUse& operator=(const MappingInUse&) = delete;

private:
    TView::TColorMapping previous;
};

TEST(MapColorReplacement, EveryViewDrawsThroughTheProgramsMapColor) {
    MemoryTerminal term{60, 20, smMono}; // no shadows: every cell is a view's colour
    const MappingInUse mapping;
    auto app = std::make_unique<TApplication>();
    auto* w = new TWindow(TRect(1, 1, 30, 10), "Window", 1);
    TScrollBar* bar = w->standardScrollBar(sbVertical | sbHandleKeyboard);
    app->insertWindow(w);
    auto* d = new TDialog(TRect(30, 5, 58, 15), "Dialog");
    app->insertWindow(d);
    // Forgets the views noted during the set-up, so that the checks at the end hold for the redraw
    // alone.
    askedBy.clear();
    app->setScreenMode(smMono);

    for (int y = 0; y < TScreen::buffer->height(); ++y)
        for (int x = 0; x < TScreen::buffer->width(); ++x)
            ASSERT_EQ(term.attrAt(x, y), marker) << "cell " << x << "," << y;
    // All cells carry the same byte, so they cannot tell which view drew them; the set can.
    for (const TView* v :
         {static_cast<const TView*>(w->frame), static_cast<const TView*>(bar),
          static_cast<const TView*>(d->frame), static_cast<const TView*>(app->deskTop->background)})
        EXPECT_TRUE(askedBy.count(v)) << typeid(*v).name();
    EXPECT_TRUE(askedBy.count(static_cast<const TView*>(TProgram::statusLine)));
    EXPECT_TRUE(askedBy.count(static_cast<const TView*>(TProgram::menuBar)));
}

TEST(MapColorReplacement, NullGivesTheFrameworksMappingBack) {
    const MappingInUse mapping;
    // The return value is the mapping just replaced, here the marking one.
    EXPECT_EQ(TView::setColorMapping(nullptr), &markingMapping);
    TView lone(TRect(0, 0, 1, 1));
    EXPECT_EQ(lone.mapColor(0x3B), 0x3B) << "a view without palettes passes the index on";
    EXPECT_EQ(lone.mapColor(0), TView::errorAttr);
}
} // namespace
