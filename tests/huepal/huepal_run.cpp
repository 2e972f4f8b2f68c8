/*
 * Runs the huepal executable once in a child process and returns its exit code and what it wrote.
 * runHuepal puts the input in a temporary file and forks; the child sets its streams, folder and
 * limits before execv, while the parent waits and then reads the two output files. The text
 * helpers prepare such output for comparison.
 */
#include "tests/huepal/huepal_run.h"
#include "tests/support/file_bytes.h"
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <regex>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file under /tmp for one output stream, read back and removed with this object; outside
// the run's folder, so that the tests see every file the program writes there.
class TCapturedStream {
public:
    TCapturedStream() {
        char pattern[] = "/tmp/huepal-run-XXXXXX";
        fd = mkstemp(pattern);
        // Copied only now, because mkstemp writes the real name over the X's in pattern.
        path = pattern;
    }
    ~TCapturedStream() {
        close(fd);
        unlink(path.c_str());
    }
    std::string text() const { return readFile(path); }

    int fd;
    std::string path;
};

// In a mount namespace of this process's own, whose mounts go nowhere else: /tmp read-only.
bool makeTmpReadOnly() {
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("/tmp", "/tmp", nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, "/tmp", nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

} // namespace

THuepalRun runHuepal(const std::vector<std::string>& args, const std::filesystem::path& folder,
                     const std::string& input, const THuepalLimits& limits) {
    TCapturedStream in, out, err;
    writeFile(in.path, input);
    std::vector<char*> argv{const_cast<char*>(HUEPAL_PATH)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int inputFd = open(in.path.c_str(), O_RDONLY);
        if (inputFd < 0 || chdir(folder.c_str()) != 0) _exit(127);
        dup2(inputFd, 0);
        int pipeEnds[2];
        if (limits.outputReaderGone && pipe(pipeEnds) == 0) {
            // The pipe is made after the fork, so this was its only read end and writing to it
            // fails.
            close(pipeEnds[0]);
            dup2(pipeEnds[1], 1);
        } else {
            dup2(out.fd, 1);
        }
        dup2(err.fd, 2);
        // This comes after the streams and the folder are set: what is already open stays on the
        // old mount and can still be written. Code 126 tells this failure from the other set-up
        // failures.
        if (limits.tmpReadOnly && !makeTmpReadOnly()) _exit(126);
        const rlimit fileSize{limits.fileSize, limits.fileSize};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    THuepalRun run;
    int status = 0;
    // A failed fork or wait leaves status at -1. Signal 9 gives 128 + 9 = 137.
    if (pid > 0 && waitpid(pid, &status, 0) == pid)
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = out.text();
    run.err = err.text();
    return run;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string withoutSightings(const std::string& output) {
    // The text form runs to the end of its line; the JSON form ends at the first closing brace, so
    // its object must hold no other.
    static const std::regex sighting(R"(; seen on [^\n]*|, "seenOn": (null|\{[^}]*\}))");
    return std::regex_replace(output, sighting, "");
}
