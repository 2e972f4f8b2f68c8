#include "framework/events/keys.h"
#include "framework/menus/statusline.h"
#include "resources/resource_builders.h"

TStreamable* makeStatusLine() {
    // The first item has no text: F10 works without taking room on the line.
    TStatusDef& defs = *new TStatusDef(0, 0xFFFF) + *new TStatusItem(nullptr, kbF10, cmMenu) +
                       *new TStatusItem("~F1~ Help", kbF1, cmHelp) +
                       *new TStatusItem("~Alt+X~ Exit", kbAltX, cmQuit) +
                       *new TStatusItem("~Alt+F3~ Close", kbAltF3, cmClose);
    auto* line = new TStatusLine(TRect(0, 24, 80, 25), defs);
    line->growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    return line;
}
