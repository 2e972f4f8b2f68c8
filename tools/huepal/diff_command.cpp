/*
 * Carries out the diff command: it loads two configurations, compares them and writes the result
 * as text, as JSON or as a picture of screens side by side. runDiff checks options, loads both
 * files and passes them to one of three producers, each of which returns its whole output as a
 * string. Both list forms share one comparison of palette entries, while the picture works from
 * captured screens. The exit code comes from comparing the configurations themselves, not from
 * what was listed or drawn.
 */
#include "colour/colour_names.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/contrast_check.h"
#include "tools/huepal/diff_picture.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/json_text.h"
#include "tools/huepal/program_resources.h"
#include "tools/huepal/screen_options.h"
#include <cstdio>

namespace {

// One differing byte. The palette counts from 0 and the index from 1, the numbering that
// describeEntry and jsonEntry are given.
struct TEntryChange {
    short palette;
    int index;
    uchar from, to;
};

std::vector<TEntryChange> entryChanges(const TConfiguration& a, const TConfiguration& b) {
    std::vector<TEntryChange> changes;
    for (short k = 0; k < applicationPaletteCount; ++k)
        for (int index = 1; index <= applicationPaletteLength; ++index) {
            const uchar from = a.palettes[size_t(k)][size_t(index - 1)];
            const uchar to = b.palettes[size_t(k)][size_t(index - 1)];
            if (from != to) changes.push_back({k, index, from, to});
        }
    return changes;
}

// Pads with zeros to four digits: 3 gives "0003" and 259 gives "0103". A 16-bit value takes four
// digits and the terminator, which fit the buffer.
std::string screenModeText(ushort mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", mode);
    return text;
}

// Gives an empty string when entries, mode and selector agree, so equal configurations print
// nothing.
std::string listed(const TConfiguration& a, const TConfiguration& b, const TEntryNames& names) {
    std::string text;
    for (const TEntryChange& change : entryChanges(a, b))
        text += describeEntry(change.palette, change.index, names) + ": " +
                describeColours(change.from) + " -> " + describeColours(change.to) + "\n";
    if (a.screenMode != b.screenMode)
        text += "screen-mode: " + screenModeText(a.screenMode) + " -> " +
                screenModeText(b.screenMode) + "\n";
    if (a.selector != b.selector)
        text +=
            "selector: " + std::to_string(a.selector) + " -> " + std::to_string(b.selector) + "\n";
    return text;
}

std::string jsonColours(uchar attr) {
    return "{\"colours\": " + jsonString(coloursOnly(attr)) +
           ", \"foreground\": " + jsonString(colourName(foregroundOf(attr))) +
           ", \"background\": " + jsonString(colourName(backgroundOf(attr))) +
           ", \"byte\": " + jsonString(hexByte(attr)) + "}";
}

std::string asJson(const TConfiguration& a, const TConfiguration& b, const TEntryNames& names) {
    std::string text = "{\"entries\": [";
    const std::vector<TEntryChange> changes = entryChanges(a, b);
    // The comma goes before each entry but the first, so none trails. With no changes the bracket
    // closes at once and the list reads "[]".
    for (size_t k = 0; k < changes.size(); ++k)
        text += std::string(k ? "," : "") + "\n  {" +
                jsonEntry(changes[k].palette, changes[k].index, names) +
                ", \"a\": " + jsonColours(changes[k].from) +
                ", \"b\": " + jsonColours(changes[k].to) + "}";
    text += changes.empty() ? "]" : "\n]";
    // Unlike the text form, this gives the mode and the selector even where they agree, so a
    // reader finds the same keys for each pair of inputs.
    text += ",\n\"screenMode\": {\"a\": " + jsonString(screenModeText(a.screenMode)) +
            ", \"b\": " + jsonString(screenModeText(b.screenMode)) + "}";
    text += ",\n\"selector\": {\"a\": " + std::to_string(a.selector) +
            ", \"b\": " + std::to_string(b.selector) + "}";
    // The flag comes from the comparison that also sets the exit code, not from the list being
    // empty.
    return text + ",\n\"same\": " + (a == b ? "true" : "false") + "}\n";
}

// The screens --screen names (all: every one on which the two differ), drawn in both.
std::vector<TScreenPair> screenPairs(const TArguments& arguments, const TConfiguration& a,
                                     const TConfiguration& b) {
    const bool all = arguments.option("--screen") == "all";
    // A screen asked for by name is returned even if both sides look alike; only "all" filters.
    if (!all) {
        const TCaptureRequest request = captureRequestOf(arguments);
        return {{std::string(screenName(request.screen)), captureScreen(a, request),
                 captureScreen(b, request)}};
    }
    // "all" names no single screen, so the copy drops the option and each request gets its screen
    // from the loop. The other options, such as --size, still apply.
    TArguments eachScreen = arguments;
    eachScreen.options.erase("--screen");
    std::vector<TScreenPair> pairs;
    for (const TScreenChoice& choice : screenChoices) {
        const TCaptureRequest request = captureRequestOf(eachScreen, choice.screen);
        TScreenPair pair{std::string(choice.name), captureScreen(a, request),
                         captureScreen(b, request)};
        // Compares captured cells, so a changed entry that none of these screens shows can leave
        // the result empty although the configurations differ.
        if (!differingCells(pair.a, pair.b).empty()) pairs.push_back(std::move(pair));
    }
    return pairs;
}

std::string picture(const TArguments& arguments, const std::string& render, const TConfiguration& a,
                    const TConfiguration& b) {
    // This check and the next run after both files are loaded, so an error from loading is
    // reported first.
    if (render != "svg" && render != "html")
        throw TUsageError("--render takes svg or html, not '" + render + "'");
    if (!arguments.option("--screen"))
        throw TUsageError("--screen is missing: the screen to draw, or all");
    // One set of colours serves both sides, so a difference between them comes from the
    // configurations and not from the vision.
    const TPictureColours colours = coloursSeenBy(visionOption(arguments));
    const std::vector<TScreenPair> pairs = screenPairs(arguments, a, b);
    const std::string nameA = inputName(arguments.files[0]), nameB = inputName(arguments.files[1]);
    return render == "svg" ? svgDiffPicture(pairs, nameA, nameB, colours)
                           : htmlDiffPicture(pairs, nameA, nameB, colours);
}

// The options that only a picture takes.
constexpr std::array<const char*, 9> pictureOptions = {"--screen", "--palette", "--adapter",
                                                       "--vision", "--size",    "--group",
                                                       "--item",   "--menu",    "--focus"};

// Reads files[0] and files[1] without counting them, so the caller must supply two.
int runDiff(const TArguments& arguments) {
    // Standard input can be read through only once, so the second load would find nothing left.
    if (arguments.files[0] == "-" && arguments.files[1] == "-")
        throw TUsageError("only one of the two files can be standard input");
    const auto render = arguments.option("--render");
    const std::string format = arguments.option("--format").value_or("text");
    if (format != "text" && format != "json")
        throw TUsageError("--format takes text or json, not '" + format + "'");
    // Tests whether the option was given, not its value, as format already holds a default: even
    // --format text is refused with --render.
    if (render && arguments.option("--format"))
        throw TUsageError("--render draws a picture: --format is for the list");
    // Without --render these options would do nothing, so they are refused rather than ignored.
    // --variant and -o are not among them because they serve the list too.
    if (!render)
        for (const char* option : pictureOptions)
            if (arguments.option(option))
                throw TUsageError(std::string(option) + " is for --render");
    const TConfiguration a = loadConfiguration(arguments.files[0]);
    const TConfiguration b = loadConfiguration(arguments.files[1]);
    const TEntryNames names = reportedEntryNames(programEntryNames());
    // Only the chosen producer runs, and it finishes before anything is written, so an exception
    // while drawing leaves the destination untouched.
    const std::string output = render             ? picture(arguments, *render, a, b)
                               : format == "json" ? asJson(a, b, names)
                                                  : listed(a, b, names);
    writeOutput(arguments.option("-o").value_or("-"), output);
    return a == b ? 0 : 1;
}

} // namespace

// A new picture option has to go into the usage text, the option list here and pictureOptions. If
// it were missing from pictureOptions, a run without --render would not refuse it.
const TCommand diffCommand = {
    "diff",
    "list or draw the entries that differ between two configurations",
    "usage: huepal diff A B [--format text|json] [--variant x] [-o FILE]\n"
    "       huepal diff A B --render svg|html --screen NAME|all [--palette N] [--adapter A]\n"
    "                   [--vision V] [--size S] [--variant x] [-o FILE]\n"
    "\n"
    "Compares two configurations (configuration files or text forms) and lists each entry\n"
    "that differs, by palette, entry, group and item, with both colours; then the screen mode\n"
    "and the selector if they differ.\n"
    "\n"
    "  --format F    text (the default) or json: {\"entries\": [...], \"screenMode\",\n"
    "                \"selector\", \"same\"}, each entry with palette, entry, group, item and\n"
    "                a and b (colours, foreground, background, byte)\n"
    "  --render R    svg or html: the screen drawn with A on the left and with B on the\n"
    "                right, every cell whose attribute differs outlined on both sides\n"
    "  --screen S    the screen to draw, as render names them (about, windows, dialogs,\n"
    "                ...), or all: one picture of every screen on which the two differ\n"
    "  --palette N, --adapter A, --vision V, --size S, --group G, --item I, --menu M,\n"
    "  --focus F     as for render\n"
    "  --variant x   the names and screens of huedemox\n"
    "  -o FILE       write FILE instead of standard output\n"
    "\n"
    "Exit code: 0 equal, 1 different, 2 a usage or file error.\n",
    {"--format", "--render", "--screen", "--palette", "--adapter", "--vision", "--size", "--group",
     "--item", "--menu", "--focus", "--variant", "-o"},
    2,
    2,
    runDiff,
};
