// Which application entry colours each cell, traced on a small view tree under the program's
// colour mapping: the chain through view, owner and application palettes, the global colours,
// a group without a palette, and cells that no entry colours.
#include "colour/application_palettes.h"
#include "colour/colortext.h"
#include "framework/controls/button.h"
#include "framework/controls/statictext.h"
#include "framework/dialogs/dialog.h"
#include "framework/views/group.h"
#include "framework/views/palette_trace.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// The top of the tree, holding AllColor as the application object does, on a screen of its own.
class Top : public TGroup {
public:
    Top() : TGroup(TRect(0, 0, 80, 25)), palette(applicationPaletteEntries(apAllColor)) {
        setScreen(std::make_unique<TScreenBuffer>(80, 25));
        state |= sfVisible | sfExposed;
    }
    TPalette& getPalette() const override { return palette; }
    mutable TPalette palette;
};

// Writes its cells with an attribute of its own, past every palette.
class DirectView : public TView {
public:
    using TView::TView;
    void draw() override {
        TDrawBuffer b;
        b.moveChar(0, 'D', 0x1E, size.x);
        writeLine(0, 0, size.x, 1, b);
    }
};

struct Tree {
    Tree() {
        auto* dialog = new TDialog(TRect(0, 0, 40, 12), "Blue");
        dialog->palette = dpBlueDialog;
        dialog->insert(new TButton(TRect(2, 2, 12, 4), "~O~K", cmOK, bfNormal));
        auto* plain = new TGroup(TRect(14, 2, 34, 3)); // no palette of its own
        plain->insert(new TStaticText(TRect(0, 0, 20, 1), "Through"));
        dialog->insert(plain);
        dialog->insert(new TStaticText(TRect(2, 5, 20, 6), "Static"));
        dialog->insert(new TColorText(TRect(2, 7, 30, 8), "Noticed", 1));
        dialog->insert(new TColorText(TRect(2, 8, 30, 9), "Warned", 4));
        top.insert(dialog);

        auto* window = new TWindow(TRect(42, 0, 80, 12), "Gray", wnNoNumber);
        window->palette = wpGrayWindow;
        auto* inner = new TDialog(TRect(1, 1, 30, 8), "Inner");
        inner->insert(new TStaticText(TRect(2, 2, 20, 3), "Nested"));
        window->insert(inner);
        top.insert(window);

        top.insert(new DirectView(TRect(0, 20, 10, 21)));
        top.redraw();
    }
    ~Tree() { top.shutDown(); }
    // The cell where text first shows on the screen.
    TPoint find(const std::string& text) const {
        const TScreenBuffer& screen = top.screen();
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x + int(text.size()) <= screen.width(); ++x) {
                int k = 0;
                while (k < int(text.size()) && char(screen.at(x + k, y)) == text[size_t(k)])
                    ++k;
                if (k == int(text.size())) return {x, y};
            }
        ADD_FAILURE() << text << " is not on the screen";
        return {0, 0};
    }
    Top top;
};

TEST(PaletteTrace, EachCellNamesTheEntryItsChainEndsIn) {
    Tree tree;
    const TPaletteEntries entries = tracePaletteEntries(tree.top);
    struct Case {
        const char* what;
        std::string text;
        int entry;
    };
    const Case cases[] = {
        {"a button's shortcut letter: button 5, blue dialog 14", "OK", 77},
        {"the button's title after it: button 1, blue dialog 10", "K", 73},
        {"static text: 6 in the dialog's palette", "Static", 69},
        {"a group with no palette passes the index on", "Through", 69},
        {"colour text 1, a global colour past the dialog", "Noticed", 145},
        {"colour text 4", "Warned", 148},
        {"a dialog inside a window: the window's palette has no entry 6, the error attribute",
         "Nested", 0},
        {"an attribute written directly", "DDDD", 0},
    };
    for (const Case& c : cases) {
        const TPoint at = tree.find(c.text);
        EXPECT_EQ(entries.at(at.x, at.y), c.entry) << c.what;
        if (c.entry) {
            EXPECT_EQ(uchar(tree.top.screen().at(at.x, at.y) >> 8), tree.top.palette[c.entry])
                << c.what;
        }
    }
    // The dialog's shadow is drawn in the shadow attribute.
    EXPECT_EQ(entries.at(41, 5), 0);
}

TEST(PaletteTrace, LeavesTheScreenAndThePaletteAsTheyWere) {
    Tree tree;
    const std::vector<ushort> cells = tree.top.screen().cells();
    const TPalette palette = tree.top.palette;
    tree.top.screen().damage().clear();
    tracePaletteEntries(tree.top);
    EXPECT_EQ(tree.top.screen().cells(), cells);
    const TDamage& damage = tree.top.screen().damage();
    for (int y = 0; y < damage.rows(); ++y)
        EXPECT_GE(damage.row(y).begin, damage.row(y).end) << "row " << y << " marked";
    EXPECT_TRUE(
        std::equal(palette.data, palette.data + palette.length() + 1, tree.top.palette.data));
}

} // namespace
