#pragma once
#include <string>
#include <string_view>

// Names of files as the file dialog handles them: full paths of this system, '/' between
// the directories, the extension counted from the last '.' of the file name.

// Room of a name buffer of the file dialog, terminator included.
inline constexpr int maxPath = 4096;

// The absolute form of name: relative to base (an absolute directory) unless it starts with
// '/', with "." and ".." resolved by the name alone and repeated '/' dropped. A trailing '/'
// is kept, so a directory stays recognisable.
std::string expandedPath(std::string_view name, std::string_view base);
// The directory part of path with its trailing '/' ("" when there is none).
std::string_view directoryOf(std::string_view path);
// The file name part of path: what follows the last '/'.
std::string_view fileNameOf(std::string_view path);
// The extension of the file name of path with its '.', or "" ("huedemo.CFG" gives ".CFG",
// ".profile" none).
std::string_view extensionOf(std::string_view path);
// Whether name holds a wildcard character ('*' or '?').
bool isWild(std::string_view name);
// Whether name matches pattern ('*', '?' and [...] as the shell has them), letter case
// ignored as users of file patterns expect; a leading '.' is matched only by a '.'. A pattern
// without '*' or '?' matches that name alone.
bool matchesPattern(std::string_view name, std::string_view pattern);
// Whether path names an existing directory.
bool isDirectory(std::string_view path);
// Whether path can name a file to create or open: not empty, not a directory, no wildcard, a
// file name part of at most 255 bytes, shorter than maxPath, in an existing directory.
bool isValidFileName(std::string_view path);
// Whether path is too long for the system: maxPath or longer, or a part of it longer than 255
// bytes (what the system refuses with ENAMETOOLONG).
bool isTooLongForTheSystem(std::string_view path);
