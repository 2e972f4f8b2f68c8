#pragma once
// A copy of a built deliverable in a folder of its own, for end-to-end runs: the programs look
// for their configuration file beside themselves and write PALETTE.DEF where they run, so a
// test never runs the build folder's own files.
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

class ProgramScratch {
public:
    // Copies builtProgram (and the RSC file beside it, when wanted) into a new /tmp folder.
    explicit ProgramScratch(const std::string& builtProgram, bool withRsc = true) {
        char pattern[] = "/tmp/huedemo-e2e-XXXXXX";
        folder = mkdtemp(pattern);
        std::filesystem::path built(builtProgram);
        name = built.filename().string();
        std::filesystem::copy_file(built, folder / name);
        if (withRsc)
            std::filesystem::copy_file(built.parent_path() / (name + ".RSC"),
                                       folder / (name + ".RSC"));
    }
    // A program still ending may write into the folder meanwhile: what stays is left.
    ~ProgramScratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ProgramScratch(const ProgramScratch&) = delete;
    ProgramScratch& operator=(const ProgramScratch&) = delete;

    std::string program() const { return (folder / name).string(); }

    // Writes an executable /bin/sh script into the folder; its path.
    std::string script(const std::string& fileName, const std::string& body) const {
        std::filesystem::path path = folder / fileName;
        std::ofstream(path) << "#!/bin/sh\n" << body;
        chmod(path.c_str(), 0755);
        return path.string();
    }

    std::filesystem::path folder;
    std::string name; // the program's file name in the folder
};
