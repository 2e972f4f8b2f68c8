#pragma once
#include "framework/core/types.h"
#include <ctime>

// Attribute bit of a directory entry that is itself a directory.
enum : uchar { FA_DIREC = 0x10 };

// One entry of a directory as the file dialog lists it.
struct TSearchRec {
    uchar attr = 0;       // FA_DIREC for a directory
    std::time_t time = 0; // last modification
    long long size = 0;   // in bytes
    char name[256] = {};  // the file name, without directory
};
