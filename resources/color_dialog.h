#pragma once
#include "framework/streams/streamable.h"

// The "ColorDlg" resource: the framework's colour dialog, centred, with the
// program's ten colour groups. huedemox (the extended variant chosen) widens it and offers
// the three extra shortcut colours in each dialog group.
TStreamable* makeColorDialog();
