/*
 * Takes file paths apart and builds related names from them, as text except where the running
 * program's path is read from the system. The extension helpers share one rule for where an
 * extension starts, so replacing, removing and comparing agree with each other.
 */
#include "app/file_names.h"
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <unistd.h>

namespace {

// Where the file name of path starts: after the last '/'.
std::size_t fileNameStart(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// Position of the '.' that starts the extension, or npos.
std::size_t extensionDot(std::string_view path) {
    std::size_t dot = path.rfind('.');
    // A dot in a folder name starts no extension: /opt/v1.2/tool has none.
    if (dot == std::string_view::npos || dot < fileNameStart(path)) return std::string_view::npos;
    return dot;
}

bool sameLetters(char a, char b) {
    // toupper is undefined for negative values, which a plain char may hold.
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
}

} // namespace

bool fitsNameBuffer(std::string_view name) {
    // Strictly less, to leave room for the closing null.
    return name.size() < fileNameCapacity;
}

std::string runningProgramPath(const char* argv0) {
    std::string path(fileNameCapacity, '\0');
    ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    // A result that fills the whole buffer may have been cut: not to be trusted.
    if (length <= 0 || std::size_t(length) >= path.size()) return argv0 ? argv0 : "";
    path.resize(std::size_t(length));
    return path;
}

std::string withExtension(std::string_view path, std::string_view extension) {
    std::size_t dot = extensionDot(path);
    // Without a dot, npos keeps the whole path: tool becomes tool.CFG, and tool.bin does too.
    std::string result(path.substr(0, dot));
    result += '.';
    result += extension;
    return result;
}

std::string_view withoutExtension(std::string_view path) {
    return path.substr(0, extensionDot(path));
}

bool namesProgramFile(std::string_view resourceName, std::string_view programPath) {
    std::string_view a = withoutExtension(resourceName);
    std::string_view b = withoutExtension(programPath);
    // The sizes are compared first because equal reads as many characters from b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), sameLetters);
}

std::string installedDataFolder(std::string_view programPath) {
    const std::filesystem::path program(programPath);
    return (program.parent_path().parent_path() / "share" / "huedemo").string();
}
