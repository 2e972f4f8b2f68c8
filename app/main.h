#pragma once
#include "colour/variant.h"

// The whole program as variant: the command line, the resource file, the application's run
// and the exit message. It never returns: the process ends with its exit state.
[[noreturn]] void programMain(int argc, char** argv, TVariant variant);
