/*
 * Runs the application on a memory terminal under a scripted event source. setUpTerminal puts a
 * run context in charge and installs the screen, start constructs the application with its command
 * line, and runToEnd plays the queued steps until the program quits. TScreen takes ownership of
 * the display and the event source, while the fixture keeps plain pointers for scripting and
 * inspection. The queries read the current screen buffer, not the recorded frames.
 */
#include "tests/app/app_fixture.h"
#include "app/resource_opening.h"
#include "colour/variant.h"
#include "framework/program/desktop.h"
#include "framework/screen/screen.h"
#include "framework/streams/resourcefile.h"
#include "framework/views/window.h"
#include "tests/support/deliverable.h"
#include <memory>

void TRecordingDisplay::render(const ushort* cells, int width, int height, const TCursor& cursor,
                               bool whole, const TDamage& damage) {
    // The copy holds the full screen even when whole is false: 80 by 25 gives 2000 cells.
    frames.emplace_back(cells, cells + size_t(width) * size_t(height));
    TMemoryDisplay::render(cells, width, height, cursor, whole, damage);
}

void TRecordingDisplay::acquire() {
    handOvers.push_back("acquire");
    TMemoryDisplay::acquire();
}

void TRecordingDisplay::release(bool clear) {
    handOvers.push_back(clear ? "release cleared" : "release");
    TMemoryDisplay::release(clear);
}

void AppTest::setUpTerminal(int width, int height, ushort mode) {
    // A fresh application for the test, in the variant of the one before: the state a
    // program starts with. Set up again, the terminal changes and the application stays.
    if (!context) {
        // Read before the new context takes charge, because the choice is made again in that
        // context below.
        const TVariant variant = chosenVariant();
        context = std::make_unique<TRunContext>();
        inCharge = std::make_unique<TInCharge>(*context);
        chooseVariant(variant);
    }
    auto d = std::make_unique<TRecordingDisplay>(width, height, mode);
    auto e = std::make_unique<TScriptedEventSource>();
    display = d.get();
    events = e.get();
    TScreen::install(std::move(d), std::move(e));

    TPaletteDemoApp::useResources(openUsableResourceFile(deliverableResourceFile().c_str()));
    ASSERT_NE(TPaletteDemoApp::resources(), nullptr)
        << "the build's resource file " << deliverableResourceFile();
}

void AppTest::TearDown() {
    // The application goes while screen and context still exist, and inCharge goes before the
    // context it was built on.
    TObject::destroy(app);
    app = nullptr;
    TPaletteDemoApp::useResources(nullptr);
    TScreen::suspend();
    TScreen::uninstall();
    inCharge.reset();
    context.reset();
}

void AppTest::start(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "huedemo");
    TPaletteDemoApp::useCommandLine(arguments);
    app = new TPaletteDemoApp;
    constructed = true;
}

void AppTest::runToEnd() {
    // Queue the test's own steps before calling this: the quit step goes behind those already
    // there.
    then([this] { events->command(cmQuit); });
    app->run();
}

std::string AppTest::row(int y) {
    std::string s;
    for (int x = 0; x < TScreen::buffer->width(); ++x)
        s += char(cellChar(TScreen::at(x, y)));
    return s;
}

bool AppTest::screenShows(const std::string& text) {
    for (int y = 0; y < TScreen::buffer->height(); ++y)
        if (row(y).find(text) != std::string::npos) return true;
    return false;
}

uchar AppTest::attrAt(int x, int y) {
    return cellAttr(TScreen::at(x, y));
}

int AppTest::windowCount() const {
    int count = 0;
    // The callback captures nothing, so the counter travels as the void pointer.
    TProgram::deskTop->forEach(
        [](TView* view, void* n) {
            if (dynamic_cast<TWindow*>(view)) ++*static_cast<int*>(n);
        },
        &count);
    return count;
}
