// which and map: the palette entry that colours a cell of a screen, or every cell's.
#include "colour/colour_words.h"
#include "colour/palette_names.h"
#include "framework/core/point.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/json_text.h"
#include "tools/huepal/screen_options.h"
#include "tools/huepal/screen_runs.h"
#include <charconv>
#include <cstdio>

namespace {

// The options that which and map share. It has to stand above the two commands, since their
// initialisers read it through withOptions and objects of one source file are initialised in
// order.
const std::vector<std::string> screenOptions = {"--screen",  "--palette", "--adapter",
                                                "--variant", "--size",    "--group",
                                                "--item",    "--menu",    "--focus"};

// Returns a fresh list, the shared options first and the command's own after them; screenOptions
// itself stays as it is.
std::vector<std::string> withOptions(std::vector<std::string> more) {
    std::vector<std::string> all = screenOptions;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// "COL,ROW", counted from 0 at the screen's top-left corner.
TPoint cellOption(const TArguments& arguments) {
    const auto text = arguments.option("--at");
    if (!text) throw TUsageError("--at is missing");
    TPoint at{};
    // from_chars works on a range and needs no terminating zero. It takes no leading blank or plus
    // sign, so "34, 7" is refused.
    const char* end = text->data() + text->size();
    auto [afterCol, colFault] = std::from_chars(text->data(), end, at.x);
    // The first number must stop at a comma. Testing afterCol against end first keeps "34" alone
    // from being read past its last character.
    if (colFault == std::errc() && afterCol < end && *afterCol == ',') {
        auto [afterRow, rowFault] = std::from_chars(afterCol + 1, end, at.y);
        // The second number has to use up the rest: "34,7" returns 34 and 7, while "34,7x" falls
        // through to the error. A minus sign parses, so negative values are turned away here.
        if (rowFault == std::errc() && afterRow == end && at.x >= 0 && at.y >= 0) return at;
    }
    throw TUsageError("--at takes COL,ROW (from 0,0 at the top left), not '" + *text + "'");
}

// The options are read before the screen is drawn, so a malformed --at is reported without drawing
// anything. Whether the cell exists can be judged only afterwards, against the size of the drawn
// screen.
int runWhich(const TArguments& arguments) {
    const TCaptureRequest request = captureRequestOf(arguments);
    const TPoint at = cellOption(arguments);
    const TScreenCells screen = captureScreen(screenConfiguration(arguments), request);
    // Cells count from 0, so on a screen of 80x25 the last one is 79,24, and 80,0 is already
    // outside.
    if (at.x >= screen.width || at.y >= screen.height)
        throw TUsageError("--at " + std::to_string(at.x) + "," + std::to_string(at.y) +
                          " lies outside the screen of " + std::to_string(screen.width) + "x" +
                          std::to_string(screen.height) + " cells");
    writeOutput("-", screen.describeCellAt(at.x, at.y) + "\n");
    return 0;
}

// One line a row, each entry right-aligned to three places. Entries 6 and 77 followed by a cell
// without an entry give "  6  77   .".
std::string entryGrid(const TScreenCells& screen) {
    std::string text;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            char number[8];
            const int entry = screen.entryAt(x, y);
            // Entry 0 stands for no entry. Its format holds no conversion, and printf functions
            // ignore a surplus argument, so one call serves both cases. Three digits and the
            // terminating zero fit well within the eight characters.
            std::snprintf(number, sizeof number, entry ? "%3d" : "  .", entry);
            text += std::string(x ? " " : "") + number;
        }
        text += "\n";
    }
    return text;
}

// The object for one cell, written on one line. Entry 0 becomes null rather than 0, so a reader
// can't mistake it for a palette index.
std::string jsonCell(const TScreenCells& screen, int x, int y) {
    const ushort cell = screen.at(x, y);
    const uchar attr = cellAttribute(cell);
    const int entry = screen.entryAt(x, y);
    // The lookup happens before entry is tested, so names needs an element 0 too, even though its
    // text is not used.
    const std::string& name = screen.names[size_t(entry)];
    return "{\"char\": " + jsonString(cellText(cell)) +
           ", \"entry\": " + (entry ? std::to_string(entry) : "null") +
           ", \"palette\": " + jsonString(paletteNames[size_t(screen.palette)]) +
           ", \"name\": " + (entry && !name.empty() ? jsonString(name) : "null") +
           ", \"colours\": " + jsonString(coloursOnly(attr)) +
           ", \"byte\": " + jsonString(hexByte(attr)) +
           ", \"shown\": " + jsonString(shownLook(attr, adapterOfMode(screen.mode))) + "}";
}

// Builds the JSON by hand: the screen's own facts first, then the rows from top to bottom, each an
// array of jsonCell objects from left to right. A cell at column x and row y is thus found at
// rows[y][x].
std::string entryJson(const TScreenCells& screen, std::string_view screenWord) {
    std::string text = "{\"screen\": " + jsonString(screenWord) +
                       ", \"palette\": " + jsonString(paletteNames[size_t(screen.palette)]) +
                       ", \"width\": " + std::to_string(screen.width) +
                       ", \"height\": " + std::to_string(screen.height) + ", \"rows\": [";
    for (int y = 0; y < screen.height; ++y) {
        // The comma goes before each row but the first, which leaves none after the last, as JSON
        // demands. The cells below follow the same pattern.
        text += std::string(y ? "," : "") + "\n  [";
        for (int x = 0; x < screen.width; ++x)
            text += std::string(x ? ", " : "") + jsonCell(screen, x, y);
        text += "]";
    }
    return text + "\n]}\n";
}

// An unknown --format is refused before the screen is drawn and before writeOutput is called, so
// such a mistake does not touch the file named by -o.
int runMap(const TArguments& arguments) {
    const TCaptureRequest request = captureRequestOf(arguments);
    const std::string format = arguments.option("--format").value_or("text");
    if (format != "text" && format != "json")
        throw TUsageError("--format takes text or json, not '" + format + "'");
    const TScreenCells screen = captureScreen(screenConfiguration(arguments), request);
    writeOutput(arguments.option("-o").value_or("-"),
                format == "json" ? entryJson(screen, screenName(request.screen))
                                 : entryGrid(screen));
    return 0;
}

} // namespace

// Adds only --at to the shared options; the answer goes to standard output, so there is no -o.
const TCommand whichCommand = {
    "which",
    "name the palette entry that colours one cell of a screen",
    "usage: huepal which [CFG] --screen NAME --at COL,ROW [--palette N] [--adapter A]\n"
    "                    [--variant x] [--size 80x25|80x50] [--group G] [--item I]\n"
    "                    [--menu M] [--focus F]\n"
    "\n"
    "Draws the screen as huepal render does (the same screens and options) and names the\n"
    "application palette entry whose colours the cell at COL,ROW shows (counted from 0,0 at\n"
    "the top left), as the program's inspector (F8) names it:\n"
    "\n"
    "  AllColor 77 Blue Dialog Box / Button shortcut key: White on Cyan (3F)\n"
    "\n"
    "or \"no palette entry colours this cell\" for a shadow, the error attribute or a colour\n"
    "written directly. The colours are those the adapter shows: on bw the grey they become,\n"
    "on mono the effect.\n",
    withOptions({"--at"}),
    0,
    1,
    runWhich,
};

// Takes no --at, as it covers the whole screen, but adds the choice of format and of output file.
const TCommand mapCommand = {
    "map",
    "write the palette entry of every cell of a screen",
    "usage: huepal map [CFG] --screen NAME [--format text|json] [--palette N] [--adapter A]\n"
    "                  [--variant x] [--size 80x25|80x50] [--group G] [--item I]\n"
    "                  [--menu M] [--focus F] [-o FILE]\n"
    "\n"
    "Draws the screen as huepal render does and writes, for every cell, the application\n"
    "palette entry that colours it:\n"
    "\n"
    "  --format text  (default) a grid, one line a row, the entry numbers three wide with a\n"
    "                 blank between; \".\" where no entry colours the cell\n"
    "  --format json  {\"screen\", \"palette\", \"width\", \"height\", \"rows\"}: each row a list\n"
    "                 of cells {\"char\", \"entry\" (null for none), \"palette\", \"name\"\n"
    "                 (\"Group / Item\" or null), \"colours\", \"byte\", \"shown\"}\n"
    "  -o FILE        write FILE instead of standard output\n",
    withOptions({"--format", "-o"}),
    0,
    1,
    runMap,
};
