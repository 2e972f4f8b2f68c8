#pragma once
// Everything a program of the framework uses, in one include.

#include "framework/core/commandset.h"
#include "framework/core/drawbuffer.h"
#include "framework/core/object.h"
#include "framework/core/palette.h"
#include "framework/core/point.h"
#include "framework/core/rect.h"
#include "framework/core/types.h"

#include "framework/events/event.h"
#include "framework/events/event_source.h"
#include "framework/events/keys.h"

#include "framework/screen/display.h"
#include "framework/screen/screen.h"
#include "framework/terminal/terminal_platform.h"

#include "framework/views/application.h"
#include "framework/views/background.h"
#include "framework/views/desktop.h"
#include "framework/views/frame.h"
#include "framework/views/group.h"
#include "framework/views/program.h"
#include "framework/views/scrollbar.h"
#include "framework/views/view.h"
#include "framework/views/view_constants.h"
#include "framework/views/window.h"

#include "framework/dialogs/dialog.h"
#include "framework/dialogs/msgbox.h"

#include "framework/controls/button.h"
#include "framework/controls/histlist.h"
#include "framework/controls/history.h"
#include "framework/controls/historyviewer.h"
#include "framework/controls/historywindow.h"
#include "framework/controls/inputline.h"
#include "framework/controls/label.h"
#include "framework/controls/listbox.h"
#include "framework/controls/listviewer.h"
#include "framework/controls/sortedlistbox.h"
#include "framework/controls/statictext.h"
#include "framework/controls/textutil.h"

#include "framework/menus/menu.h"
#include "framework/menus/menubar.h"
#include "framework/menus/menubox.h"
#include "framework/menus/menuview.h"
#include "framework/menus/statusline.h"

#include "framework/collections/collection.h"
#include "framework/collections/resourcecollection.h"
#include "framework/collections/sortedcollection.h"
#include "framework/collections/stringcollection.h"

#include "framework/streams/objstrm.h"
#include "framework/streams/resourcefile.h"
