// The mapping rule on chains of views with palettes chosen by the test, up to a top view that
// holds an application palette, as the application object would.
#include "colour/application_palettes.h"
#include "colour/colortext.h"
#include "colour/variant.h"
#include "framework/dialogs/dialog.h"
#include "framework/views/group.h"
#include "tests/colour/palette_text.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// A group whose palette the test sets, and which counts the lookups of it.
class PaletteGroup : public TGroup {
public:
    explicit PaletteGroup(std::string entries)
        : TGroup(TRect(0, 0, 80, 25)), palette(entries.data(), ushort(entries.size())) {}
    TPalette& getPalette() const override {
        ++lookups;
        return palette;
    }
    mutable TPalette palette;
    mutable int lookups = 0;
};

// Frees a top view as its owner would: the views inserted into it go with it.
struct Destroy {
    void operator()(TObject* o) const { TObject::destroy(o); }
};
template <class T> using Owned = std::unique_ptr<T, Destroy>;

std::string applicationEntries(short selector) {
    return std::string(applicationPaletteEntries(selector));
}

// A palette of n entries, entry k holding k (passes indices through), with some replaced.
std::string identity(int n) {
    std::string s;
    for (int k = 1; k <= n; ++k)
        s += char(k);
    return s;
}

struct Chain {
    // top (application palette) <- middle <- view; the view is the one asked.
    Chain(std::string top, std::string middle, std::string view)
        : top(new PaletteGroup(std::move(top))), middle(new PaletteGroup(std::move(middle))),
          view(new PaletteGroup(std::move(view))) {
        this->top->insert(this->middle);
        this->middle->insert(this->view);
    }
    ~Chain() { TObject::destroy(top); }
    PaletteGroup* top;
    PaletteGroup* middle;
    PaletteGroup* view;
};

// AllColor's entries in the variant the tests run as, which is chosen after static
// initialisation: looked up when a test asks.
struct {
    uchar operator[](size_t index) const { return palette_text::expected(apAllColor)[index]; }
} const allColor;

struct Case {
    const char* what;
    std::string top, middle, view;
    uchar asked;
    uchar expected;
};

TEST(MapColor, CasesOfTheRule) {
    std::string app = applicationEntries(apAllColor);
    std::string appWithGlobalValue = app;
    appWithGlobalValue[0] = char(0xCF); // entry 1 holds a value above 144
    std::string shortTop = app.substr(0, 150);
    std::string window = "\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"; // a blue window's palette
    std::string passThrough150 = identity(150);
    passThrough150[144 - 1] = 1; // 144 is ordinary: this palette maps it on to entry 1
    const Case cases[] = {
        {"ordinary walk through every level", app, window, "\x06", 1, allColor[13]},
        {"an empty palette passes the index on", app, "", "\x0D", 1, allColor[13]},
        {"a global value jumps past a palette too short for it", app, window, "\x91", 1,
         allColor[145]},
        {"the global test is made on the value the middle level produced", app,
         "\x01\x02\x03\x04\x05\x95", "\x06", 1, allColor[149]},
        {"144 takes the ordinary path", app, passThrough150, "\x90", 1, allColor[1]},
        {"145 skips the middle palette that would map it", app, passThrough150, "\x91", 1,
         allColor[145]},
        {"the last global colour", app, "", "\x9E", 1, allColor[158]},
        {"an index beyond the view's palette", app, window, "\x01\x02\x03\x04\x05", 6, 0xCF},
        {"an index beyond a middle palette", app, window, "\x09", 1, 0xCF},
        {"index 0", app, window, "\x06", 0, 0xCF},
        {"a palette on the way producing 0", app, window, std::string(1, 0), 1, 0xCF},
        {"a global index beyond the top palette", shortTop, "", "\x97", 1, 0xCF},
        {"a global index when the top has no palette", "", window, "\x91", 1, 0xCF},
        {"an application entry above 144 is the attribute", appWithGlobalValue, "", "\x01", 1,
         0xCF},
        {"an application entry 0 is attribute 0", app, "", "\x3F", 1, 0x00},
    };
    for (const Case& c : cases) {
        Chain chain(c.top, c.middle, c.view);
        EXPECT_EQ(chain.view->mapColor(c.asked), c.expected) << c.what;
    }
}

TEST(MapColor, AnIndexBeyondTheViewsPaletteConsultsNoOwner) {
    Chain chain(applicationEntries(apAllColor), "\x08", "\x01\x02\x03\x04\x05");
    EXPECT_EQ(chain.view->mapColor(6), 0xCF);
    EXPECT_EQ(chain.middle->lookups, 0);
    EXPECT_EQ(chain.top->lookups, 0);
}

TEST(MapColor, AViewWithoutOwnerReturnsItsGlobalValueAsTheAttribute) {
    PaletteGroup lone("\x91");
    EXPECT_EQ(lone.mapColor(1), 0x91);
}

TEST(MapColor, ColorTextReachesTheNoticeColoursFromAnyContainer) {
    Owned<PaletteGroup> top(new PaletteGroup(applicationEntries(apAllColor)));
    auto* dialog = new TDialog(TRect(0, 0, 40, 10), "D");
    dialog->palette = dpGrayDialog;
    auto* window = new TWindow(TRect(0, 0, 40, 10), "W", wnNoNumber);
    window->palette = wpBlueWindow;
    top->insert(dialog);
    top->insert(window);
    for (TGroup* container : {static_cast<TGroup*>(dialog), static_cast<TGroup*>(window)}) {
        for (int colour = 1; colour <= 4; ++colour) {
            auto* text = new TColorText(TRect(1, 1, 20, 2), "x", colour);
            container->insert(text);
            EXPECT_EQ(uchar(text->getColor(ushort(colour + 1))), allColor[size_t(144 + colour)]);
        }
    }
    // Colour 0 is the container's normal text: a gray dialog's entry 6 is 37, a blue
    // window's is 13.
    auto* inDialog = new TColorText(TRect(1, 1, 20, 2), "x", 0);
    dialog->insert(inDialog);
    EXPECT_EQ(uchar(inDialog->getColor(1)), allColor[37]);
    auto* inWindow = new TColorText(TRect(1, 1, 20, 2), "x", 0);
    window->insert(inWindow);
    EXPECT_EQ(uchar(inWindow->getColor(1)), allColor[13]);
}

TEST(MapColor, ExtendedDialogEntriesTravelTheOrdinaryWay) {
    // huedemox's chain for a default button's shortcut letter in a gray dialog: button entry
    // 6 -> 0x21, dialog entry 33 -> 0x88 (136), the desktop passes it on.
    std::string grayDialog = identity(35);
    for (int k = 1; k <= 32; ++k)
        grayDialog[size_t(k - 1)] = char(0x1F + k);
    grayDialog[32] = char(0x88);
    Owned<PaletteGroup> top(new PaletteGroup(applicationEntries(apAllColor)));
    auto* desktop = new PaletteGroup("");
    auto* dialog = new PaletteGroup(grayDialog);
    auto* button = new PaletteGroup("\x0A\x0B\x0C\x0D\x0E\x21\x22\x0F");
    top->insert(desktop);
    desktop->insert(dialog);
    dialog->insert(button);
    EXPECT_EQ(button->mapColor(6), allColor[136]);
    EXPECT_EQ(button->mapColor(6), extendedVariant() ? 0x1D : 0x07);
}

TEST(MapColor, GetColorMapsBothBytesOfAPair) {
    Chain chain(applicationEntries(apAllColor), "", identity(20));
    EXPECT_EQ(chain.view->getColor(0x0706), ushort(allColor[7] << 8 | allColor[6]));
}

} // namespace
