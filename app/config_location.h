#pragma once
#include <string>

// Where a program keeps its configuration file when the command line names none. Run from its
// build folder, or from a folder that already holds the file (a portable copy), it keeps it
// beside itself; installed (in a bin folder beside share/huedemo), it keeps it in the user's
// own configuration folder, since the installed tree is not the user's to write.

// The user's configuration folder of the programs: xdgConfigHome/huedemo, or
// home/.config/huedemo when xdgConfigHome is null, empty or relative (such a value is to be
// ignored); empty when home is no absolute path either.
std::string perUserConfigFolder(const char* xdgConfigHome, const char* home);
// The same from XDG_CONFIG_HOME and HOME (the password database's home when HOME is unset or
// empty).
std::string perUserConfigFolder();

// Whether the program at programPath lies in an installed tree: its folder is named bin and
// the data folder share/huedemo stands beside that folder.
bool isInstalledProgram(const std::string& programPath);

// The configuration file to use by default, where besideProgram is the file's name beside the
// program file (/usr/bin/huedemo.CFG for /usr/bin/huedemo): that name unless the program is
// installed and no such file exists, else the file of the same name in the per-user folder.
std::string defaultConfigurationFile(const std::string& besideProgram);

// Creates the per-user configuration folder (its parents too, each for the user alone) when path
// names a file in it and the folder is missing, so that the first save finds it. Leaves any
// other folder alone: a name chosen by the user is never given folders it lacked.
void makePerUserConfigFolderFor(const std::string& path);
