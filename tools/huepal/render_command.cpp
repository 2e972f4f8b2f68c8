/*
 * Carries out the render command: the arguments become a captured screen, which is written in the
 * chosen format. runRender calls picture twice, first on an empty screen just to have the format
 * options checked, then on the captured one. The terminal palette is read and the screen captured
 * between the two calls, so a wrong combination of options ends the command before that work. The
 * rules on which options go together are kept in picture and its helpers, which throw TUsageError
 * when one is broken.
 */
#include "tools/huepal/cell_stream.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/pictures.h"
#include "tools/huepal/screen_options.h"
#include "tools/huepal/terminal_palette_option.h"

namespace {

// Without --colors the depth is trueColor. picture gets here only for ansi, having refused
// --colors with any other format, so an unknown value is reported for ansi alone.
TAnsiColours ansiColoursOption(const TArguments& arguments) {
    const std::string colours = arguments.option("--colors").value_or("24bit");
    if (colours == "16") return TAnsiColours::ansi16;
    if (colours == "256") return TAnsiColours::ansi256;
    if (colours == "24bit") return TAnsiColours::trueColor;
    throw TUsageError("--colors takes 16, 256 or 24bit, not '" + colours + "'");
}

// A terminal palette shows only where colours are given by their RGB values: sixteen colours
// are the terminal's own, and the cells carry none.
void checkTerminalPaletteFits(const TArguments& arguments, const std::string& format) {
    if (!arguments.option("--terminal-palette")) return;
    if (format == "cells")
        throw TUsageError("--terminal-palette is for svg, html and ansi, not cells");
    // Only a depth of 16 conflicts: --format ansi --terminal-palette tango passes, because the
    // depth defaults to 24bit, and fails once --colors 16 is added.
    if (format == "ansi" && ansiColoursOption(arguments) == TAnsiColours::ansi16)
        throw TUsageError("--terminal-palette is for --colors 256 or 24bit: with 16 colours "
                          "the terminal shows its own palette");
}

// Checking and drawing share one function, so that the trial call and the real one follow the same
// rules. An unknown format is noticed only when no branch has matched; a new format needs its
// branch before the final throw, and its name in that message and in the usage text.
std::string picture(const TArguments& arguments, const TScreenCells& screen,
                    const TRgbColours& terminal) {
    const std::string format = arguments.option("--format").value_or("svg");
    // What counts is that --colors was given, not its value: even --colors 24bit is refused with
    // svg, although it names the default.
    if (arguments.option("--colors") && format != "ansi")
        throw TUsageError("--colors is for --format ansi");
    checkTerminalPaletteFits(arguments, format);
    // The vision is applied to the terminal's colours, not the other way round: --terminal-palette
    // linux with --vision tritanopia shows that palette as such a user sees it.
    const TPictureColours colours = coloursSeenBy(visionOption(arguments), terminal);
    if (format == "svg") return svgPicture(screen, colours);
    if (format == "html") return htmlPicture(screen, colours);
    if (format == "ansi") return ansiPicture(screen, ansiColoursOption(arguments), colours);
    // The bytes of the screen hold no RGB values, so colours has no part in this format.
    if (format == "cells") return cellBytes(screen);
    throw TUsageError("--format takes svg, html, ansi or cells, not '" + format + "'");
}

// The order of the steps matters: the request and the options are checked first, then the palette
// is read, then the screen is captured, and output comes last.
int runRender(const TArguments& arguments) {
    const TCaptureRequest request = captureRequestOf(arguments);
    // The options are checked before anything is drawn or read.
    picture(arguments, TScreenCells{}, vgaColours());
    // Comes after the trial call because the palette may have to be read from a file. The name
    // "vga" only completes the default pair; rgb alone is used.
    const TRgbColours terminal =
        terminalPaletteOption(arguments).value_or(TTerminalPalette{"vga", vgaColours()}).rgb;
    const TScreenCells screen = captureScreen(screenConfiguration(arguments), request);
    // The picture is complete before writeOutput is called, so a failure while drawing leaves an
    // existing output file as it was. Without -o the result goes to standard output.
    writeOutput(arguments.option("-o").value_or("-"), picture(arguments, screen, terminal));
    return 0;
}

} // namespace

// The options are looked up by their spelling, so --format, --colors, --terminal-palette and -o
// must read the same in the code above, in the usage text and in the list after it.
const TCommand renderCommand = {
    "render",
    "draw one of the program's screens as SVG, HTML or ANSI text",
    "usage: huepal render [CFG] --screen NAME [--palette N] [--adapter A] [--vision V]\n"
    "                     [--variant x] [--size 80x25|80x50] [--format svg|html|ansi|cells]\n"
    "                     [--colors C] [--terminal-palette NAME|FILE] [-o FILE]\n"
    "\n"
    "Runs the program headless with CFG (a configuration file or its text form; without CFG\n"
    "the program's own configuration file, else the built-in palettes) and draws one of its\n"
    "screens:\n"
    "\n"
    "  about        the start-up screen with the About box\n"
    "  windows      the three sample windows and the help sample, cascaded\n"
    "  dialogs      the three object-colours dialogs, the cyan one in front\n"
    "  gray-dialog  the gray object-colours dialog alone (blue-dialog, cyan-dialog likewise)\n"
    "  colors       the colour dialog as the Colors command opens it, on --group NAME and\n"
    "               --item NAME (default the first), the group list focused (--focus items:\n"
    "               the item list)\n"
    "  menus        a menu opened, --menu TITLE (default Demo; the first menu is \"system\")\n"
    "  blue-window  the blue sample window focused, tiled beside the help sample\n"
    "               (gray-window, cyan-window likewise)\n"
    "  windows-menu the Windows menu opened on its first item, disabled\n"
    "  gray-history the gray dialog's history list opened on the text typed into its input\n"
    "               line (blue-history, cyan-history likewise)\n"
    "  gray-cluster the gray dialog with its check boxes focused and the memo's text\n"
    "               selected (blue-cluster, cyan-cluster likewise)\n"
    "  gray-pressed the gray dialog's Enabled Button held down with the mouse\n"
    "               (blue-pressed, cyan-pressed likewise)\n"
    "  stacked      inactive frames: the cyan dialog behind the gray one, two help samples\n"
    "  file-dialog  Load configuration's file dialog, on the folder huepal runs in\n"
    "  specimens    a gray, a blue and a cyan dialog with what the others leave out: check\n"
    "               boxes with shortcut letters, a list box's selected item (the list not\n"
    "               focused) and a file information pane\n"
    "\n"
    "  --palette N   the palette in effect: 0-3 or its name, as the /M switch chooses it\n"
    "  --adapter A   the display adapter the program finds, as HUEDEMO_ADAPTER forces it:\n"
    "                color (default), bw (the greys) or mono (bold, underline, reverse only)\n"
    "  --vision V    the colours as users with protanopia, deuteranopia, tritanopia or\n"
    "                achromatopsia see them (default normal)\n"
    "  --variant x   the screens of huedemox\n"
    "  --size S      80x25 or 80x50 (default: the screen mode of CFG)\n"
    "  --format F    svg (default; the VGA colours, 9 x 16 pixels a cell), html, ansi, or\n"
    "                cells (the screen's bytes, as huepal watch reads them)\n"
    "  --colors C    for ansi: 16, 256 or 24bit (default) colours\n"
    "  --terminal-palette P\n"
    "                the colours of a terminal's palette instead of the VGA's, as users of\n"
    "                that terminal see the scheme: vga (default), xterm, tango, linux,\n"
    "                windows, macos, solarized-dark, or a file of 16 lines #RRGGBB in the\n"
    "                PC's order (or NAME #RRGGBB); for svg, html and ansi of 256 or 24bit\n"
    "                colours; --vision applies after it\n"
    "  -o FILE       write FILE instead of standard output\n",
    {"--screen", "--palette", "--adapter", "--vision", "--variant", "--size", "--format",
     "--colors", "--terminal-palette", "-o", "--group", "--item", "--menu", "--focus"},
    0,
    1,
    runRender,
};
