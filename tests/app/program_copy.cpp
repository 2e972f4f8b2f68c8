/*
 * Copies a built program into a new temporary folder, cuts off its resources if asked to, and runs
 * it as a child process whose output and exit code are collected. Each copy keeps its folder until
 * it is destroyed, so files a test puts beside the program serve several runs.
 */
#include "tests/app/program_copy.h"
#include "framework/streams/elf_image.h"
#include "framework/streams/fpstream.h"
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The program file cut back to its executable image: the resources behind it are gone.
void stripResources(const fs::path& program) {
    long imageEnd = -1;
    {
        // The block closes the stream before the file is resized below.
        ifpstream stream(program.c_str());
        imageEnd = elfImageEnd(stream);
    }
    if (imageEnd <= 0) throw std::runtime_error("no executable image in " + program.string());
    fs::resize_file(program, std::uintmax_t(imageEnd));
}

} // namespace

ProgramCopy::ProgramCopy(const std::string& builtProgram, Resources resources,
                         const fs::path& fileName) {
    // mkdtemp writes the unique name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/huedemo-run-XXXXXX";
    dir = mkdtemp(pattern);
    program = dir / (fileName.empty() ? fs::path(builtProgram).filename() : fileName);
    // fileName may contain folders of its own, and copy_file does not create them.
    fs::create_directories(program.parent_path());
    fs::copy_file(builtProgram, program);
    if (resources == stripped) stripResources(program);
}

ProgramCopy::~ProgramCopy() {
    fs::remove_all(dir);
}

ProgramCopy::Result ProgramCopy::run(const std::vector<std::string>& arguments,
                                     const std::string& argv0) const {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> words{argv0.empty() ? path() : argv0};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into words, which must not change from here on; execv needs the closing null
    // pointer.
    for (auto& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    pid_t child = fork();
    if (child == 0) {
        int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, 0);
        dup2(out[1], 1);
        close(out[0]);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers
        // inherited from the test process.
        _exit(127);
    }
    // While the parent holds this end open, the read loop below would never see the end of the
    // output.
    close(out[1]);
    Result result{-1, {}};
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    // Waiting comes after reading: a child blocked on a full pipe would never exit.
    waitpid(child, &status, 0);
    // A child killed by a signal gives 128 plus its number, so signal 11 gives 139.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}
