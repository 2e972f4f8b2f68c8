#pragma once
// The program's application object on the memory screen of a fresh application, with the
// deliverable's own resource file as the build step wrote it.
#include "app/palette_demo_app.h"
#include "framework/program/desktop.h"
#include "framework/screen/screen.h"
#include "framework/streams/fpstream.h"
#include "framework/streams/resourcefile.h"
#include "tests/colour/palette_text.h"
#include "tests/support/deliverable.h"
#include "tests/support/memory_terminal.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// Opens the resource file and sets the palette request before the application is made, as
// main does; the application is made by start().
class DemoApp {
public:
    explicit DemoApp(int width = 80, int height = 25, ushort mode = smCO80, short request = -1,
                     std::unique_ptr<TMemoryEventSource> source = nullptr)
        : term(width, height, mode, std::move(source)) {
        TPaletteDemoApp::requestPalette(request);
        TPaletteDemoApp::useResources(
            new TResourceFile(new ifpstream(deliverableResourceFile().c_str())));
        app = std::make_unique<TPaletteDemoApp>();
        // The About box that the constructor queued would run modally at the first run();
        // the tests that want it queue it themselves.
        startupEvent = TProgram::pending;
        TProgram::pending->what = evNothing;
    }
    ~DemoApp() {
        app.reset();
        TPaletteDemoApp::useResources(nullptr);
    }
    DemoApp(const DemoApp&) = delete;
    DemoApp& operator=(const DemoApp&) = delete;

    // The attribute that the palette in effect gives index, by the design tables.
    static uchar expectedAttr(int index) {
        return palette_text::expected(TProgram::appPalette)[size_t(index)];
    }

    MemoryTerminal term;
    std::unique_ptr<TPaletteDemoApp> app;
    TEvent startupEvent; // what the constructor left pending
};
