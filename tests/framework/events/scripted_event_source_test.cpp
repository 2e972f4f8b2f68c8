// The scripted event source: steps that run while the program waits with nothing queued.
#include "framework/events/commands.h"
#include "framework/events/scripted_event_source.h"
#include <gtest/gtest.h>
#include <string>

namespace {

ushort nextKey(TScriptedEventSource& source) {
    TEvent event;
    return source.poll(event) ? event.keyDown.keyCode : ushort(0);
}

TEST(ScriptedEventSource, AStepRunsOnlyWhenTheProgramWaitsWithNothingQueued) {
    TScriptedEventSource source;
    std::string ran;
    source.key(kbEnter);
    source.then([&] {
        ran += "1";
        source.key(kbEsc, 2);
    });
    source.then([&] { ran += "2"; });
    source.wait(-1);
    EXPECT_EQ(ran, "") << "the queued key comes first";
    EXPECT_EQ(nextKey(source), kbEnter);
    source.wait(-1);
    EXPECT_EQ(ran, "1");
    EXPECT_EQ(nextKey(source), kbEsc);
    EXPECT_EQ(nextKey(source), kbEsc);
    EXPECT_EQ(nextKey(source), 0);
    // A step that queues nothing is followed by the next one in the same wait; with none
    // left the wait fails instead of hanging.
    source.then([&] { source.command(cmQuit); });
    source.wait(-1);
    EXPECT_EQ(ran, "12");
    TEvent quit;
    ASSERT_TRUE(source.poll(quit));
    EXPECT_EQ(quit.what, evCommand);
    EXPECT_EQ(quit.message.command, cmQuit);
    EXPECT_THROW(source.wait(-1), std::runtime_error);
}

TEST(ScriptedEventSource, OneEventPerWaitHandsOutAnEventOnlyAfterAWait) {
    TScriptedEventSource source;
    source.oneEventPerWait = true;
    source.key(kbUp, 2);
    EXPECT_EQ(nextKey(source), 0);
    source.wait(-1);
    EXPECT_EQ(nextKey(source), kbUp);
    EXPECT_EQ(nextKey(source), 0) << "the program draws before the next one";
    source.wait(-1);
    EXPECT_EQ(nextKey(source), kbUp);
}

} // namespace
