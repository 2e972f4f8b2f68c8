/*
 * Gives the run's shared state its start values, before the command line is read.
 */
#include "app/globals.h"

ushort exitState = 0;
short badArgument = 0;
char resourceFileName[fileNameCapacity] = "";
char configFileName[fileNameCapacity] = "";
TResourceFile* resourceFile = nullptr;
Boolean userScreen = False;
// Not 0, which would already request a palette.
short requestedPalette = -1;

std::string programPath;
int commandLineArgc = 0;
char** commandLineArgv = nullptr;
