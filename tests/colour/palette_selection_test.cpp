// The palette in effect: getPalette's selector table, the request applied at every screen
// initialisation, and the change-palettes cycle, on the application object.
#include "colour/application_palettes.h"
#include "resources/commands.h"
#include "tests/colour/demo_app.h"
#include <gtest/gtest.h>

namespace {

// Takes length() + 1 bytes so that the length byte comes along as element 0 and entry n stays at
// element n, the layout palette_text::expected() uses.
std::vector<uchar> entriesOf(const TPalette& p) {
    return std::vector<uchar>(p.data, p.data + p.length() + 1);
}

// A desktop background cell, drawn in application entry 1.
uchar desktopAttr() {
    // Column 79 of row 12 exists on the 25-row and the 50-row screens alike. AllBlackWhite and
    // AllMonochrome both hold 0x70 in entry 1, so this cell cannot tell them apart and the tests
    // check appPalette as well.
    return MemoryTerminal::attrAt(79, 12);
}

TEST(GetPalette, AnswersTheFourPalettesBySelector) {
    DemoApp demo;
    for (short selector = 0; selector < 4; ++selector) {
        TProgram::appPalette = selector;
        std::vector<uchar> expected = palette_text::expected(selector);
        expected[0] = 158; // the length byte
        EXPECT_EQ(entriesOf(demo.app->getPalette()), expected) << selector;
    }
}

TEST(GetPalette, ThePaletteObjectsPersistAndADamagedSelectorGivesAllColor) {
    DemoApp demo;
    TProgram::appPalette = apAllOther3;
    TPalette& other = demo.app->getPalette();
    other[145] = 0x5A; // as colour editing changes it in place
    TProgram::appPalette = apAllColor;
    TPalette& colour = demo.app->getPalette();
    // One past the last selector, one below the first and one far outside. Addresses are compared
    // because a copy with equal entries would pass a comparison of contents.
    for (short damaged : {short(4), short(-1), short(300)}) {
        TProgram::appPalette = damaged;
        EXPECT_EQ(&demo.app->getPalette(), &colour) << damaged;
    }
    TProgram::appPalette = apAllOther3;
    EXPECT_EQ(demo.app->getPalette()[145], 0x5A);
    // Puts back the design value, 0x1B, so that the edit cannot reach a later test reading the
    // same object.
    other[145] = uchar(palette_text::expected(apAllOther3)[145]);
}

struct ScreenCase {
    ushort mode;
    short request;
    short palette;
    // Depends on adapter and palette together: a monochrome adapter or palette 2 means no shadow,
    // with markers on. Otherwise the shadow is {1, 1} with the 8x8 font and {2, 1} without it.
    TPoint shadow;
    Boolean markers;
};

TEST(InitScreen, EachAdapterWithEachRequest) {
    constexpr ushort co8x8 = smCO80 | smFont8x8, bw8x8 = smBW80 | smFont8x8;
    const ScreenCase cases[] = {
        {smCO80, -1, 0, {2, 1}, False}, {smCO80, 0, 0, {2, 1}, False},
        {smCO80, 1, 1, {2, 1}, False},  {smCO80, 2, 2, {0, 0}, True},
        {smCO80, 3, 3, {2, 1}, False},  {co8x8, -1, 0, {1, 1}, False},
        {co8x8, 1, 1, {1, 1}, False},   {co8x8, 2, 2, {0, 0}, True},
        {co8x8, 3, 3, {1, 1}, False},   {smBW80, -1, 1, {2, 1}, False},
        {smBW80, 0, 0, {2, 1}, False},  {smBW80, 1, 1, {2, 1}, False},
        {smBW80, 2, 2, {0, 0}, True},   {smBW80, 3, 3, {2, 1}, False},
        {bw8x8, -1, 1, {1, 1}, False},  {bw8x8, 2, 2, {0, 0}, True},
        {smMono, -1, 2, {0, 0}, True},  {smMono, 0, 0, {0, 0}, True},
        {smMono, 1, 1, {0, 0}, True},   {smMono, 2, 2, {0, 0}, True},
        {smMono, 3, 3, {0, 0}, True},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " request " << c.request);
        // Each case needs a new application, because the request must be set before the
        // application is constructed.
        DemoApp demo(80, 50, c.mode, c.request);
        EXPECT_EQ(TProgram::appPalette, c.palette);
        EXPECT_EQ(TScreen::shadowSize, c.shadow);
        EXPECT_EQ(TScreen::showMarkers, c.markers);
        // The first screen is already drawn in the palette in effect.
        EXPECT_EQ(desktopAttr(), palette_text::expected(c.palette)[1]);
    }
}

TEST(InitScreen, TheRequestSurvivesTogglingTheScreenSize) {
    // On a colour adapter a lost request would show as palette 0, the adapter's own choice. Two
    // toggles cover the change of size and the way back.
    DemoApp demo(80, 50, smCO80, apAllMonochrome);
    for (int toggle = 0; toggle < 2; ++toggle) {
        demo.term.command(cmToggleScreen);
        demo.term.run(*demo.app);
        EXPECT_EQ(TProgram::appPalette, apAllMonochrome);
        EXPECT_EQ(TScreen::shadowSize, (TPoint{0, 0}));
        EXPECT_EQ(TScreen::showMarkers, True);
    }
}

TEST(ChangePalette, FourStepsReturnToTheStart) {
    struct {
        ushort mode;
        // Each cycle begins one past the adapter's own palette, since the step is taken from the
        // palette in effect and not from the request, which is still -1. Monochrome is in palette
        // 2, hence 3, 0, 1, 2.
        std::vector<short> cycle;
    } adapters[] = {{smCO80, {1, 2, 3, 0}}, {smBW80, {2, 3, 0, 1}}, {smMono, {3, 0, 1, 2}}};
    for (const auto& adapter : adapters) {
        DemoApp demo(80, 25, adapter.mode);
        for (short next : adapter.cycle) {
            demo.term.command(cmChangePalette);
            demo.term.run(*demo.app);
            EXPECT_EQ(TPaletteDemoApp::paletteRequest(), next);
            EXPECT_EQ(TProgram::appPalette, next);
            EXPECT_EQ(desktopAttr(), palette_text::expected(next)[1]) << "redrawn";
        }
    }
}

TEST(ChangePalette, TheMonochromePresentationComesAndGoesWithAllMonochrome) {
    DemoApp demo(80, 25, smCO80, apAllBlackWhite);
    demo.app->changePalette();
    EXPECT_EQ(TScreen::shadowSize, (TPoint{0, 0}));
    EXPECT_EQ(TScreen::showMarkers, True);
    demo.app->changePalette();
    EXPECT_EQ(TProgram::appPalette, apAllOther3);
    EXPECT_EQ(TScreen::shadowSize, (TPoint{2, 1}));
    EXPECT_EQ(TScreen::showMarkers, False);
}

TEST(ChangePalette, ADamagedSelectorRestartsAtAllColor) {
    DemoApp demo;
    // With 9 a restart differs from plain wrapping: (9 + 1) % 4 would give 2, not 0.
    TProgram::appPalette = 9;
    demo.app->changePalette();
    EXPECT_EQ(TPaletteDemoApp::paletteRequest(), apAllColor);
    EXPECT_EQ(TProgram::appPalette, apAllColor);
}

} // namespace
