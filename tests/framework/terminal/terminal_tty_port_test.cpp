// The status request that confirms the terminal has read the program's last bytes when it is
// given back: asked while the terminal answers, and not again once it has left one unanswered,
// so that an exit on a terminal that never answers waits for nothing.
#include "framework/terminal/terminal_tty_port.h"
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <unistd.h>

namespace {
class TtyPortStatus : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        termios modes{};
        tcgetattr(slave, &modes);
        termios raw = rawModes(modes);
        tcsetattr(slave, TCSANOW, &raw); // the answer comes without a line's end
        port.open(slave, slave, modes);
    }
    void TearDown() override {
        close(slave);
        close(master);
    }
    // What the port wrote to the terminal since the last call.
    std::string written() {
        std::string bytes;
        char buf[256];
        pollfd p{master, POLLIN, 0};
        while (::poll(&p, 1, 0) > 0) {
            ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0) break;
            bytes.append(buf, size_t(n));
        }
        return bytes;
    }
    void answer() { ASSERT_EQ(::write(master, "\x1b[0n", 4), 4); }

    int master = -1, slave = -1;
    TTtyPort port;
};

TEST_F(TtyPortStatus, IsAskedWhileAnsweredAndNotAgainOnceLeftUnanswered) {
    answer(); // ready before the request, as a terminal's quick answer would be
    port.confirmWritten();
    EXPECT_EQ(written(), "\x1b[5n");
    answer();
    port.confirmWritten();
    EXPECT_EQ(written(), "\x1b[5n") << "answered: asked again";
    port.confirmWritten(); // no answer comes
    EXPECT_EQ(written(), "\x1b[5n");
    port.confirmWritten();
    port.confirmWritten();
    EXPECT_EQ(written(), "") << "left unanswered: neither asked nor waited for again";
}

TEST_F(TtyPortStatus, KeysBeforeTheAnswerAreDroppedWithIt) {
    ASSERT_EQ(::write(master, "ab\x1b[0n", 6), 6);
    port.confirmWritten();
    written();
    pollfd p{slave, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0) << "nothing left for the shell to read";
}
} // namespace
