#pragma once

#include <string>
#include <vector>

class TResourceFile;

// Whether the file's four resources ("MenuBar", "StatusLine", "AboutBox", "ColorDlg") each
// read as an object of their class, the two dialogs visible when shown.
bool servesTheProgram(TResourceFile& file);

// The resource file on name, opened for reading only (a running program file cannot be opened
// for writing); null unless it is a regular file whose four resources ("MenuBar",
// "StatusLine", "AboutBox", "ColorDlg") each read as an object of their class, the two
// dialogs visible when shown (sfVisible, an extent that is not empty).
TResourceFile* openUsableResourceFile(const char* name);

// The files tried, in order, when the program file named resourceName holds no usable
// resources: the RSC file beside it, then the one in the installed data folder found from
// programPath (../share/huedemo/).
std::vector<std::string> resourceFallbacks(const std::string& resourceName,
                                           const std::string& programPath);

// What opening the program's resources gave: the file (null when none serves) and the name
// of the file it came from, or of the last one tried; every name tried, in order.
struct TProgramResources {
    TResourceFile* file = nullptr;
    std::string name;
    std::vector<std::string> tried;
};

// Opens resourceName; when that fails and the name is the program's own (whatever its
// extension, programPath being the program file), tries resourceFallbacks instead. A name
// that would not fit a name buffer is not tried, nor any after it.
TProgramResources openProgramResources(const std::string& resourceName,
                                       const std::string& programPath);

// Ends the process with exit state 1: the resource file cannot serve the program.
[[noreturn]] void refuseResourceFile();
