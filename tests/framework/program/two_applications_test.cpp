// Two applications in one process, each with a context of its own: each draws its own palette
// into its own screen, and nothing one of them changes reaches the other.
#include "framework/core/run_context.h"
#include "framework/events/memory_event_source.h"
#include "framework/program/application.h"
#include "framework/program/desktop.h"
#include "framework/screen/memory_display.h"
#include "framework/screen/screen.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// An application on a memory screen of the given start-up mode, made in context.
struct TMemoryApplication {
    TMemoryApplication(TRunContext& context, ushort mode) : context(context) {
        TInCharge inCharge(context);
        TScreen::install(std::make_unique<TMemoryDisplay>(80, 25, mode),
                         std::make_unique<TMemoryEventSource>());
        app = new TApplication;
        app->redraw();
    }
    ~TMemoryApplication() {
        TInCharge inCharge(context);
        TObject::destroy(app);
        TScreen::uninstall();
    }
    // The attribute of a cell of the desktop's background.
    uchar desktopAttr() const {
        TInCharge inCharge(context);
        return uchar(TScreen::at(0, 1) >> 8);
    }

    TRunContext& context;
    TApplication* app;
};

TEST(TwoApplications, EachDrawsItsOwnPaletteIntoItsOwnScreen) {
    TRunContext colourContext, monoContext;
    TMemoryApplication colour(colourContext, smCO80);
    TMemoryApplication mono(monoContext, smMono);
    EXPECT_EQ(colour.desktopAttr(), 0x71);
    EXPECT_EQ(mono.desktopAttr(), 0x70);
    {
        TInCharge inCharge(colourContext);
        EXPECT_EQ(TProgram::application, colour.app);
        EXPECT_EQ(TProgram::appPalette, apColor);
        EXPECT_EQ(TScreen::shadowSize->x, 2);
        EXPECT_EQ(&colour.app->runContext(), &colourContext);
    }
    {
        TInCharge inCharge(monoContext);
        EXPECT_EQ(TProgram::application, mono.app);
        EXPECT_EQ(TProgram::appPalette, apMonochrome);
        EXPECT_EQ(TScreen::shadowSize->x, 0);
        EXPECT_TRUE(TScreen::showMarkers);
    }

    // A palette entry and a command changed in one application only.
    {
        TInCharge inCharge(colourContext);
        colour.app->getPalette()[1] = 0x4E;
        TView::disableCommand(cmQuit);
        colour.app->redraw();
    }
    EXPECT_EQ(colour.desktopAttr(), 0x4E);
    TInCharge inCharge(monoContext);
    mono.app->redraw();
    EXPECT_EQ(mono.desktopAttr(), 0x70);
    EXPECT_TRUE(TView::commandEnabled(cmQuit));
}

} // namespace
