#pragma once
// The application of the deliverable on the memory screen, for the sample views' tests.
#include "framework/views/window.h"
#include "tests/colour/demo_app.h"
#include <gtest/gtest.h>

class SampleViewTest : public ::testing::Test {
protected:
    // Inserts w at a fixed place of the desktop and draws the screen.
    TWindow* show(TWindow* w, int x, int y) {
        demo.app->insertWindow(w);
        w->moveTo(x, y);
        TScreen::flush();
        return w;
    }

    DemoApp demo;
};
