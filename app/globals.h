#pragma once
#include "app/file_names.h"
#include "framework/core/types.h"
#include <string>

class TResourceFile;

// Globals of the application module; all live for the whole run.

// Which exit message writeExitMessage writes: 0 normal end, 1 resource file unusable,
// 2 syntax requested, 3 bad parameter. Set at most once, just before the matching exit.
extern ushort exitState;
// Position in argv of the argument that caused exit state 3.
extern short badArgument;
// The resource file's name: the program's path, the /R value, or the RSC fallback.
extern char resourceFileName[fileNameCapacity];
// The configuration file's name: the program's path with extension CFG, or the /C value.
extern char configFileName[fileNameCapacity];
// The opened resource file; open from start-up to the end of main.
extern TResourceFile* resourceFile;
// Whether the command interpreter has left a screen behind: the terminal keeps it as its
// normal screen, so the user screen can show it.
extern Boolean userScreen;

// The application palette that the next screen initialisation puts into effect: -1 for none
// (the palette follows the adapter), else 0-3, a value of TProgram::appPalette. Written by the
// /M switch, the configuration load and the change-palettes command; read only by
// TPaletteDemoApp::initScreen. Once it holds 0-3 it never returns to -1.
extern short requestedPalette;

// The full path of the running program file, which names the resource and configuration
// files and appears in the syntax text.
extern std::string programPath;
// The command line, for the application's parameter report.
extern int commandLineArgc;
extern char** commandLineArgv;
