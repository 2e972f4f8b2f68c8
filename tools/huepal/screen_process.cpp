/*
 * Forks, runs this program again as a render and takes its standard output and error back through
 * two pipes. The parent drains both pipes until they end or the deadline passes, then reaps the
 * child, and only then decides between an error text and the decoded screen.
 */
#include "tools/huepal/screen_process.h"
#include "tools/huepal/cell_stream.h"
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr auto longestRender = std::chrono::seconds(10);

// Runs in the forked child. Failures leave by _exit, which skips the exit handlers and stdio
// buffers copied from the parent.
[[noreturn]] void runRender(const std::vector<std::string>& renderArguments, int out, int err) {
    std::vector<std::string> args = {"huepal", "render"};
    args.insert(args.end(), renderArguments.begin(), renderArguments.end());
    for (const char* extra : {"--format", "cells", "-o", "-"})
        args.push_back(extra);
    // The pointers lead into args, so args must be complete before this loop and outlive it.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int none = open("/dev/null", O_RDONLY);
    // The copies dup2 makes stay open across execv, while the pipe ends themselves, opened with
    // O_CLOEXEC, close there.
    if (none < 0 || dup2(none, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    // The render starts as a program does: nothing blocked, nothing of the watcher's terminal.
    sigset_t all;
    sigemptyset(&all);
    sigprocmask(SIG_SETMASK, &all, nullptr);
    execv("/proc/self/exe", argv.data());
    _exit(127);
}

// Reads both pipes to their ends; false when the deadline passes first.
bool readBoth(int out, int err, std::string& outBytes, std::string& errBytes) {
    // One deadline for the whole render, not for each read. Both pipes are polled together because
    // a render blocked on a full error pipe would never finish its output.
    const auto deadline = std::chrono::steady_clock::now() + longestRender;
    pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* into[2] = {&outBytes, &errBytes};
    int open = 2;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Must come before poll, which takes a negative timeout as waiting without end.
        if (left.count() <= 0) return false;
        if (poll(fds, 2, int(left.count())) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !fds[i].revents) continue;
            char buffer[8192];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, size_t(n));
            } else if (n == 0 || errno != EINTR) {
                // poll skips a negative descriptor; the pipe itself is left for the caller to
                // close.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    return true;
}

// render's first line of error, without "huepal render: ".
std::string renderError(const std::string& err, int status) {
    std::string line = err.substr(0, err.find('\n'));
    const std::string prefix = "huepal render: ";
    if (line.rfind(prefix, 0) == 0) line.erase(0, prefix.size());
    if (line.empty()) line = "the render ended with status " + std::to_string(status);
    return line;
}

} // namespace

TDrawnScreen drawInOwnProcess(const std::vector<std::string>& renderArguments) {
    TDrawnScreen result;
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        result.error = std::string("cannot start a render: ") + std::strerror(errno);
        return result;
    }
    if (pipe2(err, O_CLOEXEC) != 0) {
        result.error = std::string("cannot start a render: ") + std::strerror(errno);
        close(out[0]);
        close(out[1]);
        return result;
    }
    const pid_t pid = fork();
    if (pid == 0) runRender(renderArguments, out[1], err[1]);
    // With a write end still open here, the reads would never see the end of the pipe.
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        result.error = std::string("cannot start a render: ") + std::strerror(errno);
        close(out[0]);
        close(err[0]);
        return result;
    }
    std::string outBytes, errBytes;
    const bool ended = readBoth(out[0], err[0], outBytes, errBytes);
    close(out[0]);
    close(err[0]);
    // Before waitpid, which would otherwise block for as long as the render runs.
    if (!ended) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A render ended by a signal counts as 128 plus its number: signal 11 gives 139.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (!ended)
        result.error = "the render took longer than ten seconds";
    else if (code != 0)
        result.error = renderError(errBytes, code);
    else if (!readCellBytes(outBytes, result.screen))
        result.error = "the render gave no screen";
    else
        result.drawn = true;
    return result;
}
