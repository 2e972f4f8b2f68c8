/*
 * Decides where the configuration file lives and makes its folder when needed. The default stays
 * beside the program unless the program is installed and has no file there; then the environment,
 * or the password database, supplies the per-user folder. Folder creation derives that folder
 * again, so both follow the same environment.
 */
#include "app/config_location.h"
#include "app/file_names.h"
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool isAbsolute(const char* path) {
    return path && path[0] == '/';
}

const char* homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* entry = getpwuid(getuid());
    return entry ? entry->pw_dir : nullptr;
}

// The error_code overload makes a missing or unreadable path count as no folder instead of
// throwing.
bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

} // namespace

std::string perUserConfigFolder(const char* xdgConfigHome, const char* home) {
    if (isAbsolute(xdgConfigHome)) return (fs::path(xdgConfigHome) / "huedemo").string();
    if (isAbsolute(home)) return (fs::path(home) / ".config" / "huedemo").string();
    return {};
}

std::string perUserConfigFolder() {
    return perUserConfigFolder(std::getenv("XDG_CONFIG_HOME"), homeFolder());
}

bool isInstalledProgram(const std::string& programPath) {
    const fs::path folder = fs::path(programPath).parent_path();
    // For /usr/bin/huedemo the folder is /usr/bin and /usr/share/huedemo must exist. Only the
    // folder matters, so a configuration name beside the program serves as well.
    return folder.filename() == "bin" && isFolder(installedDataFolder(programPath));
}

std::string defaultConfigurationFile(const std::string& besideProgram) {
    std::error_code error;
    // A portable copy: the file beside the program is the one to use, installed or not.
    if (fs::exists(besideProgram, error) || !isInstalledProgram(besideProgram))
        return besideProgram;
    const std::string folder = perUserConfigFolder();
    if (folder.empty()) return besideProgram;
    return (fs::path(folder) / fs::path(besideProgram).filename()).string();
}

void makePerUserConfigFolderFor(const std::string& path) {
    const std::string folder = perUserConfigFolder();
    if (folder.empty() || fs::path(path).parent_path() != fs::path(folder) || isFolder(folder))
        return;
    // Each missing folder on the way for the user alone, as a configuration folder should be.
    fs::path made;
    // mkdir makes one level at a time, so the path grows from the root: /, /home and so on.
    for (const fs::path& part : fs::path(folder)) {
        made /= part;
        if (!isFolder(made)) mkdir(made.c_str(), 0700);
    }
}
