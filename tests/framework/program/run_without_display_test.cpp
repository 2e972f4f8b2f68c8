#include "framework/program/application.h"
#include "framework/screen/screen.h"
#include "tests/support/memory_terminal.h"
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// A program that forgets installTerminalPlatform() is built (it draws nowhere) but does not
// run: run stops at once, saying what is missing, instead of spinning unseen.
TEST(RunWithoutDisplay, StopsAtOnceNamingInstallTerminalPlatform) {
    ASSERT_FALSE(TScreen::installed());
    auto app = std::make_unique<TApplication>();
    try {
        app->run();
        FAIL() << "run returned";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("installTerminalPlatform()"), std::string::npos)
            << error.what();
    }
    app.reset();

    // With a display the same program runs until cmQuit.
    MemoryTerminal term;
    app = std::make_unique<TApplication>();
    term.input().push(commandEvent(cmQuit));
    EXPECT_NO_THROW(app->run());
    app.reset(); // before the terminal's application it lives in
}

} // namespace
