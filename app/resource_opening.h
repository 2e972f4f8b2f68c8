#pragma once

class TResourceFile;

// The resource file on name, opened for reading only (a running program file cannot be opened
// for writing); null unless it holds resources, a menu bar and a status line among them.
TResourceFile* openUsableResourceFile(const char* name);

// Opens resourceFileName into resourceFile; when that fails and the name is the program's own
// (whatever its extension), tries the file beside the program with extension RSC instead.
// False when neither is usable; resourceFileName then holds the name last tried.
bool openProgramResources();

// Ends the process with exit state 1: the resource file cannot serve the program.
[[noreturn]] void refuseResourceFile();
