/*
 * Turns the arguments of the render command into a TCaptureRequest and a picture function, lets
 * captureScreen run the program headless, and writes the picture. The small option readers each
 * map one option to a value and throw TUsageError for a word they do not know. main reaches all
 * this through the TCommand at the end.
 */
#include "tools/huepal/commands.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/pictures.h"
#include "tools/huepal/screen_capture.h"
#include <array>
#include <utility>

namespace {

// Screen names as typed after --screen; a name added here also belongs in the error message of
// screenOption and in the help text.
constexpr std::array<std::pair<std::string_view, TScreenName>, 5> screens = {{
    {"about", TScreenName::about},
    {"windows", TScreenName::windows},
    {"dialogs", TScreenName::dialogs},
    {"colors", TScreenName::colors},
    {"menus", TScreenName::menus},
}};

TScreenName screenOption(const TArguments& arguments) {
    const auto name = arguments.option("--screen");
    if (!name) throw TUsageError("--screen is missing");
    for (const auto& [screenName, screen] : screens)
        if (*name == screenName) return screen;
    throw TUsageError("--screen takes about, windows, dialogs, colors or menus, not '" + *name +
                      "'");
}

// 0 stands for no --size: captureScreen then leaves the screen in the mode the configuration gives
// it.
int rowsOption(const TArguments& arguments) {
    const auto size = arguments.option("--size");
    if (!size) return 0;
    if (*size == "80x25") return 25;
    if (*size == "80x50") return 50;
    throw TUsageError("--size takes 80x25 or 80x50, not '" + *size + "'");
}

using TPictureWriter = std::string (*)(const TScreenCells&);

// The three writers share one signature, so the choice is a plain function pointer that runRender
// calls once the screen is captured.
TPictureWriter formatOption(const TArguments& arguments) {
    const std::string format = arguments.option("--format").value_or("svg");
    if (format == "svg") return svgPicture;
    if (format == "html") return htmlPicture;
    if (format == "ansi") return ansiPicture;
    throw TUsageError("--format takes svg, html or ansi, not '" + format + "'");
}

int runRender(const TArguments& arguments) {
    TCaptureRequest request;
    request.screen = screenOption(arguments);
    request.palette = paletteOption(arguments);
    request.rows = rowsOption(arguments);
    // Empty names select defaults in the capture: the first group, the first item and the menu
    // Demo. An item without a group is looked for in the first group only.
    request.group = arguments.option("--group").value_or("");
    request.item = arguments.option("--item").value_or("");
    request.menu = arguments.option("--menu").value_or("");
    // The format is checked before the capture, so a wrong word is reported without running the
    // program first.
    const TPictureWriter picture = formatOption(arguments);
    // The picture is complete before writeOutput is called; a capture that throws leaves the
    // output file untouched.
    writeOutput(arguments.option("-o").value_or("-"),
                picture(captureScreen(configurationOrBuiltIn(arguments), request)));
    return 0;
}

} // namespace

const TCommand renderCommand = {
    "render",
    "draw one of the program's screens as SVG, HTML or ANSI text",
    "usage: huepal render [CFG] --screen NAME [--palette N] [--variant x] [--size 80x25|80x50]\n"
    "                     [--format svg|html|ansi] [-o FILE]\n"
    "\n"
    "Runs the program headless with CFG (a configuration file or its text form; without CFG\n"
    "the built-in palettes) and draws one of its screens:\n"
    "\n"
    "  about     the start-up screen with the About box\n"
    "  windows   the three sample windows and the help sample, cascaded\n"
    "  dialogs   the three object-colours dialogs\n"
    "  colors    the colour dialog, on --group NAME and --item NAME (default the first)\n"
    "  menus     a menu opened, --menu TITLE (default Demo; the first menu is \"system\")\n"
    "\n"
    "  --palette N   the palette in effect: 0-3 or its name, as the /M switch chooses it\n"
    "  --variant x   the screens of huedemox\n"
    "  --size S      80x25 or 80x50 (default: the screen mode of CFG)\n"
    "  --format F    svg (default; the VGA colours, 9 x 16 pixels a cell), html or ansi\n"
    "  -o FILE       write FILE instead of standard output\n",
    {"--screen", "--palette", "--variant", "--size", "--format", "-o", "--group", "--item",
     "--menu"},
    0,
    1,
    runRender,
};
