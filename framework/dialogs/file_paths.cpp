/*
 * Resolves, splits and checks path names for the file dialog. The splitting functions work on the
 * text alone and return views into their argument, so the caller must keep that text alive. Only
 * isDirectory asks the file system, and isValidFileName relies on it after its checks of the text.
 */
#include "framework/dialogs/file_paths.h"
#include <algorithm>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr std::size_t maxFileNameLength = 255;

// The parts are views into path. A ".." removes the part before it and is dropped at the root, so
// "/a/../../b" gives just "b".
std::vector<std::string_view> components(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // A start equal to the size is still allowed: after a final '/' it yields one empty part,
    // which is skipped.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

bool endsAsDirectory(std::string_view path) {
    return path.ends_with('/') || path == "." || path == ".." || path.ends_with("/.") ||
           path.ends_with("/..");
}

} // namespace

std::string expandedPath(std::string_view name, std::string_view base) {
    // An empty name joins to base plus '/', and so yields the base directory itself.
    std::string joined =
        name.starts_with('/') ? std::string(name) : std::string(base) + "/" + std::string(name);
    std::string result;
    for (std::string_view part : components(joined))
        result += "/" + std::string(part);
    // The joined text is tested because the parts have lost their ending: ".." on base "/home/x"
    // gives "/home/", not "/home". An empty result is the root.
    if (result.empty() || endsAsDirectory(joined)) result += '/';
    return result;
}

std::string_view directoryOf(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

std::string_view fileNameOf(std::string_view path) {
    return path.substr(directoryOf(path).size());
}

std::string_view extensionOf(std::string_view path) {
    std::string_view name = fileNameOf(path);
    std::size_t dot = name.rfind('.');
    // A dot in first place marks a hidden file, not an extension.
    return dot == std::string_view::npos || dot == 0 ? std::string_view() : name.substr(dot);
}

bool isWild(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    // A name without * or ? is no pattern: its brackets are characters of it.
    if (!isWild(pattern))
        return name.size() == pattern.size() &&
               strncasecmp(name.data(), pattern.data(), name.size()) == 0;
    return fnmatch(std::string(pattern).c_str(), std::string(name).c_str(),
                   FNM_PERIOD | FNM_CASEFOLD) == 0;
}

bool isDirectory(std::string_view path) {
    struct stat info;
    return !path.empty() && stat(std::string(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isValidFileName(std::string_view path) {
    std::string_view name = fileNameOf(path);
    if (name.empty() || name.size() > maxFileNameLength || isWild(name)) return false;
    // A view may hold a zero byte, at which the system would stop and see a shorter name.
    if (path.size() >= std::size_t(maxPath) || path.find('\0') != std::string_view::npos)
        return false;
    if (isDirectory(path)) return false;
    std::string_view directory = directoryOf(path);
    // A bare name has no directory part to check and passes.
    return directory.empty() || isDirectory(directory);
}

bool isTooLongForTheSystem(std::string_view path) {
    if (path.size() >= std::size_t(maxPath)) return true;
    for (std::size_t start = 0; start <= path.size();) {
        // Without another '/', find returns npos, the largest value, and min turns it into the end
        // of path.
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end - start > maxFileNameLength) return true;
        start = end + 1;
    }
    return false;
}
