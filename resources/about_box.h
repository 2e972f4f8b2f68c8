#pragma once
#include "framework/streams/streamable.h"

// The "AboutBox" resource: a gray dialog, centred wherever it is inserted, with the About
// text in the information colour and an OK button that has the focus. The same in both
// deliverables.
TStreamable* makeAboutBox();
