#pragma once
// The colour dialog and its parts, in one include.
#include "framework/dialogs/color_commands.h"
#include "framework/dialogs/colordialog.h"
#include "framework/dialogs/colordisplay.h"
#include "framework/dialogs/colorgrouplist.h"
#include "framework/dialogs/coloritem.h"
#include "framework/dialogs/coloritemlist.h"
#include "framework/dialogs/colorselector.h"
#include "framework/dialogs/monoselector.h"
