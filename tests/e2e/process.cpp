/*
 * Starts child programs with posix_spawnp, either running one to its end and collecting its
 * standard output, or keeping one in the background for the lifetime of an object. Both ways build
 * null-terminated argument and environment arrays with pointers and reap the child with waitFor.
 */
#include "tests/e2e/process.h"
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
// The result borrows the strings' buffers, so the vector passed in must outlive it unchanged. The
// final null ends the array for posix_spawnp.
std::vector<char*> pointers(const std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (const std::string& s : strings)
        out.push_back(const_cast<char*>(s.c_str()));
    out.push_back(nullptr);
    return out;
}

// Follows the shell's convention: an exit gives its own code, a signal 128 plus its number, so
// SIGTERM (15) gives 143.
int waitFor(pid_t pid) {
    int ws = 0;
    while (waitpid(pid, &ws, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
}
} // namespace

// A name with a value replaces or adds that variable; a name with nullopt removes it. Changed
// names are first left out of the copy, so none appears twice.
std::vector<std::string>
environmentWith(const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (!changes.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (value) env.push_back(name + "=" + *value);
    return env;
}

// Standard error is not captured. A failed spawn is reported as status 127 with empty output, and
// status may be null.
std::string runCapture(const std::vector<std::string>& argv, int* status,
                       const std::vector<std::string>& env) {
    int fds[2];
    // Close-on-exec keeps the child from inheriting the raw pipe ends; the copy made by dup2 stays
    // open.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> args = pointers(argv);
    std::vector<char*> envp = pointers(env);
    pid_t pid;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(),
                          env.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end before reading, or read would never see end of file.
    close(fds[1]);
    std::string out;
    if (rc == 0) {
        char buf[4096];
        ssize_t n;
        while ((n = read(fds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) out.append(buf, size_t(n));
    }
    close(fds[0]);
    // Waiting comes after the output is drained, since a child blocked on a full pipe would never
    // exit.
    int code = rc == 0 ? waitFor(pid) : 127;
    if (status) *status = code;
    return out;
}

// Unlike in runCapture, an empty env gives the child an empty environment. The caller's passFd
// stays open in this process.
BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv,
                                     const std::vector<std::string>& env, int passFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Dup'ed onto itself, a descriptor loses its close-on-exec flag in the child.
    if (passFd >= 0) posix_spawn_file_actions_adddup2(&actions, passFd, passFd);
    std::vector<char*> args = pointers(argv);
    std::vector<char*> envp = pointers(env);
    int rc = posix_spawnp(&id, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // Throwing here means the destructor does not run, so no signal goes to an id that was never
    // set.
    if (rc != 0) throw std::runtime_error("could not start " + argv[0] + ": " + strerror(rc));
}

// Blocks until the child has ended, so one that ignores SIGTERM holds up the caller.
BackgroundProcess::~BackgroundProcess() {
    kill(id, SIGTERM);
    waitFor(id);
}
