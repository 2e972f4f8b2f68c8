#pragma once
#include "framework/streams/streamable.h"
#include <span>

// One resource of the program's resource file: its key and the function that builds it (a
// new object, destroyed by the caller after it has been written).
struct ResourceBuilder {
    const char* key;
    TStreamable* (*build)();
};

// The resources of the chosen variant's deliverable, in the order they are written.
std::span<const ResourceBuilder> programResources();

TStreamable* makeMenuBar();
TStreamable* makeStatusLine();
