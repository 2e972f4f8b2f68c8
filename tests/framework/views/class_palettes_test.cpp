// The class palettes belong to the application in charge: what one writes into a palette that
// getPalette hands out shows in no other.
#include "framework/controls/button.h"
#include "framework/core/run_context.h"
#include "framework/dialogs/dialog.h"
#include "framework/views/frame.h"
#include "framework/views/window.h"
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

TEST(ClassPalettes, EachApplicationHandsOutItsOwn) {
    TRunContext first, second;
    auto* frame = new TFrame(TRect(0, 0, 10, 5));
    auto* window = new TWindow(TRect(0, 0, 10, 5), "W", 1);
    auto* button = new TButton(TRect(0, 0, 10, 2), "~O~K", cmOK, bfNormal);
    const std::initializer_list<TView*> views = {frame, window, button};
    auto paletteEntry = [&](TRunContext& context, TView& view) {
        TInCharge inCharge(context);
        return &view.getPalette();
    };
    for (TView* view : views) {
        EXPECT_NE(paletteEntry(first, *view), paletteEntry(second, *view));
        EXPECT_EQ(paletteEntry(first, *view), paletteEntry(first, *view)) << "made once";
    }
    {
        TInCharge inCharge(first);
        frame->getPalette()[1] = 0x7F;
    }
    TInCharge inCharge(second);
    EXPECT_EQ(frame->getPalette()[1], 0x01);
    for (TView* view : views)
        TObject::destroy(view);
}

} // namespace
