#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The name rules of the program's files: the resource and configuration files are named after
// the program file, with the extension of the file name replaced.

// Room of a name buffer, terminator included: a full path of this system.
inline constexpr std::size_t fileNameCapacity = 4096;

// Whether name fits a name buffer with its terminator.
bool fitsNameBuffer(std::string_view name);

// The full path of the running program file; argv0 when the system cannot tell it.
std::string runningProgramPath(const char* argv0);

// path with everything after the last '.' of its file name replaced by extension; a file name
// without '.' gets one added. Directories are never touched.
std::string withExtension(std::string_view path, std::string_view extension);

// path without the extension of its file name (and without the '.' before it).
std::string_view withoutExtension(std::string_view path);

// Whether a resource file name that failed to open names the program file itself, whatever its
// extension letters: then the file beside the program with extension RSC is the fallback.
bool namesProgramFile(std::string_view resourceName, std::string_view programPath);

// The data folder of an installed tree, found from the program's real path: share/huedemo
// beside the folder that holds the program (bin/ in an installed tree).
std::string installedDataFolder(std::string_view programPath);
