#pragma once
#include "colour/vision.h"
#include "tools/huepal/arguments.h"
#include "tools/huepal/pictures.h"
#include "tools/huepal/screen_capture.h"
#include <array>
#include <string_view>

// The screens and adapters as the command line names them, and the options that choose them,
// shared by the commands that draw screens.

struct TScreenChoice {
    std::string_view name;
    TScreenName screen;
};
inline constexpr std::array<TScreenChoice, 24> screenChoices = {{
    {"about", TScreenName::about},
    {"windows", TScreenName::windows},
    {"dialogs", TScreenName::dialogs},
    {"gray-dialog", TScreenName::grayDialog},
    {"blue-dialog", TScreenName::blueDialog},
    {"cyan-dialog", TScreenName::cyanDialog},
    {"colors", TScreenName::colors},
    {"menus", TScreenName::menus},
    {"blue-window", TScreenName::blueWindow},
    {"gray-window", TScreenName::grayWindow},
    {"cyan-window", TScreenName::cyanWindow},
    {"windows-menu", TScreenName::windowsMenu},
    {"gray-history", TScreenName::grayHistory},
    {"blue-history", TScreenName::blueHistory},
    {"cyan-history", TScreenName::cyanHistory},
    {"gray-cluster", TScreenName::grayCluster},
    {"blue-cluster", TScreenName::blueCluster},
    {"cyan-cluster", TScreenName::cyanCluster},
    {"gray-pressed", TScreenName::grayPressed},
    {"blue-pressed", TScreenName::bluePressed},
    {"cyan-pressed", TScreenName::cyanPressed},
    {"stacked", TScreenName::stacked},
    {"file-dialog", TScreenName::fileDialog},
    {"specimens", TScreenName::specimens},
}};
std::string_view screenName(TScreenName screen);

inline constexpr std::array<std::string_view, 3> adapterNames = {"color", "bw", "mono"};
inline std::string_view adapterName(TAdapter adapter) {
    return adapterNames[size_t(adapter)];
}

// The screen --screen names; fallback when it is not given (throws TUsageError when there is
// none, or for a name of no screen).
TScreenName screenOption(const TArguments& arguments, std::optional<TScreenName> fallback = {});
// --adapter color|bw|mono, color when not given.
TAdapter adapterOption(const TArguments& arguments);
// --size 80x25|80x50: the rows, or 0 (as the configuration's screen mode says) when not given.
int rowsOption(const TArguments& arguments);
// --focus groups|items for the colour dialog: whether the item list has the focus.
bool itemsFocusedOption(const TArguments& arguments);
// The capture --screen, --palette, --size, --adapter, --group, --item, --menu and --focus ask for.
TCaptureRequest captureRequestOf(const TArguments& arguments,
                                 std::optional<TScreenName> fallback = {});
// The configuration of the command's file; without one the built-in palettes as a program
// finds them without a configuration file: the palette follows the adapter.
TConfiguration screenConfiguration(const TArguments& arguments);
// The picture colours of the VGA colours (or of a terminal palette's) as a user of vision sees
// them: the vision applies after the terminal palette.
TPictureColours coloursSeenBy(Vision vision, const TRgbColours& terminal = vgaColours());
