#pragma once
#include "app/palette_demo_app.h"
#include "framework/core/run_context.h"
#include "framework/events/scripted_event_source.h"
#include "framework/screen/memory_display.h"
#include "framework/screen/user_screen.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A memory display that keeps a copy of every frame it is asked to show, and records how the
// program hands the console over and back.
class TRecordingDisplay : public TMemoryDisplay, public TUserScreenControl {
public:
    using TMemoryDisplay::TMemoryDisplay;
    void render(const ushort* cells, int width, int height, const TCursor& cursor, bool whole,
                const TDamage& damage) override;
    void acquire() override;
    void release(bool clear) override;
    void showBlankScreen() override { handOvers.push_back("blank"); }
    void waitForKey() override { handOvers.push_back("key"); }

    std::vector<std::vector<ushort>> frames;
    // "acquire", "release", "release cleared", "blank", "key"
    std::vector<std::string> handOvers;
};

// The program on a memory terminal, with the resource file of the build. The application is
// built by start() with the given command line, so that a test can set the stage first.
class AppTest : public testing::Test {
protected:
    void SetUp() override { setUpTerminal(80, 25, smCO80); }
    void TearDown() override;

    void setUpTerminal(int width, int height, ushort mode);
    void start(std::vector<std::string> arguments = {});
    // Runs the event loop until the script queues cmQuit (added as the last step).
    void runToEnd();
    // Steps that run while the program waits.
    void then(std::function<void()> step) { events->steps.push_back(std::move(step)); }

    // Screen queries on the current frame.
    static std::string row(int y);
    static bool screenShows(const std::string& text);
    static uchar attrAt(int x, int y);
    int windowCount() const;

    // The application's context, fresh for each test.
    std::unique_ptr<TRunContext> context;
    std::unique_ptr<TInCharge> inCharge;
    TPaletteDemoApp* app = nullptr;
    TScriptedEventSource* events = nullptr;
    TRecordingDisplay* display = nullptr;
    bool constructed = false;
};
