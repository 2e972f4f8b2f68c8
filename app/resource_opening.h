#pragma once

class TResourceFile;

// The resource file on name, opened for reading only (a running program file cannot be opened
// for writing); null unless it is a regular file whose four resources ("MenuBar",
// "StatusLine", "AboutBox", "ColorDlg") each read as an object of their class.
TResourceFile* openUsableResourceFile(const char* name);

// Opens resourceFileName into resourceFile; when that fails and the name is the program's own
// (whatever its extension), tries the file beside the program with extension RSC instead.
// False when neither is usable; resourceFileName then holds the name last tried.
bool openProgramResources();

// Ends the process with exit state 1: the resource file cannot serve the program.
[[noreturn]] void refuseResourceFile();
