#pragma once
#include "colour/adapter.h"
#include "colour/colour_dialog_names.h"
#include "persist/configuration_record.h"
#include <optional>
#include <string>
#include <vector>

// The program's own screens, drawn headless: the application object runs on the framework's
// memory backend with the configuration loaded by its own loader, and is driven by the keys
// and commands a user would give it.

enum class TScreenName {
    about,
    windows,
    dialogs,
    grayDialog,
    blueDialog,
    cyanDialog,
    colors,
    menus,
    blueWindow,
    grayWindow,
    cyanWindow,
    windowsMenu,
    grayHistory,
    blueHistory,
    cyanHistory,
    grayCluster,
    blueCluster,
    cyanCluster,
    grayPressed,
    bluePressed,
    cyanPressed,
    stacked,
    fileDialog,
    specimens
};

struct TCaptureRequest {
    TScreenName screen = TScreenName::about;
    std::optional<short> palette; // the palette to request, as the /M switch would
    int rows = 0;                 // 25 or 50; 0: as the configuration's screen mode says
    std::string group, item;      // colors: the colour dialog's group and item (names)
    std::string menu;             // menus: the title of the menu to open
    bool itemsFocused = false;    // colors: the item list focused, not the group list
    TAdapter adapter = TAdapter::color;
};

// A screen's cells: character in the low byte, attribute in the high byte, row by row.
struct TScreenCells {
    int width = 0, height = 0;
    std::vector<ushort> cells;
    ushort mode = 0x0003; // the video mode in force: how the adapter shows the attributes
    // The application palette entry that colours each cell (0: none), when traced, and the
    // palette in effect with the names of its entries.
    std::vector<uchar> entries;
    short palette = 0;
    TEntryNames names{};
    uchar entryAt(int x, int y) const {
        return entries.empty() ? 0 : entries[size_t(y) * size_t(width) + size_t(x)];
    }
    // What colours the cell at (x, y), as describeCell says it.
    std::string describeCellAt(int x, int y) const;
    ushort at(int x, int y) const { return cells[size_t(y) * size_t(width) + size_t(x)]; }
};

// Draws the requested screen with configuration on the request's adapter (the configuration's
// screen mode gives only the screen's size), reading the resources appended to the
// running program file. Throws TInputError for a group, item or menu that the program does
// not have.
TScreenCells captureScreen(const TConfiguration& configuration, const TCaptureRequest& request);
