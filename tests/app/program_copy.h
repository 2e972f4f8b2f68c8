#pragma once
#include <filesystem>
#include <string>
#include <vector>

// A copy of a built program in a folder of its own: the program looks for its configuration
// file beside itself, so tests never run the build folder's own file.
class ProgramCopy {
public:
    enum Resources { attached, stripped };
    // fileName: where the copy goes inside its folder (directories made as needed); the built
    // program's own file name when empty.
    explicit ProgramCopy(const std::string& builtProgram, Resources resources = attached,
                         const std::filesystem::path& fileName = {});
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    const std::filesystem::path& folder() const { return dir; }
    std::string path() const { return program.string(); }

    // Runs the copy with these arguments (argv[0] as given), standard input from /dev/null and
    // standard output into a pipe; its exit code and output.
    struct Result {
        int exitCode;
        std::string output;
    };
    Result run(const std::vector<std::string>& arguments, const std::string& argv0 = "") const;

private:
    std::filesystem::path dir;
    std::filesystem::path program;
};
