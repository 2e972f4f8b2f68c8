#pragma once
// What the application shell's tests set up around the program: a folder of their own and a
// stand-in command interpreter named by SHELL.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>

// A new folder under /tmp, removed with everything in it when the object goes.
class TScratchFolder {
public:
    explicit TScratchFolder(const std::string& prefix) {
        std::string pattern = "/tmp/" + prefix + "-XXXXXX";
        folder = mkdtemp(pattern.data());
    }
    ~TScratchFolder() { std::filesystem::remove_all(folder); }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const std::string& name) const { return folder / name; }

    // Writes an executable /bin/sh script with this body; its path.
    std::string script(const std::string& name, const std::string& body) const {
        std::filesystem::path file = folder / name;
        std::ofstream(file) << "#!/bin/sh\n" << body;
        chmod(file.c_str(), 0755);
        return file.string();
    }

private:
    std::filesystem::path folder;
};

// An environment variable as the test found it (set, empty or unset) is back when the object
// goes.
class TSavedVariable {
public:
    explicit TSavedVariable(const char* variable) : name(variable) {
        if (const char* value = std::getenv(name)) saved = value;
    }
    ~TSavedVariable() {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }
    TSavedVariable(const TSavedVariable&) = delete;
    TSavedVariable& operator=(const TSavedVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> saved;
};

// SHELL as the test found it is back when the object goes.
class TSavedShell : public TSavedVariable {
public:
    TSavedShell() : TSavedVariable("SHELL") {}
};
