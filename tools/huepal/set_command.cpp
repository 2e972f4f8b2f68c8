/*
 * Applies pairs of entry and colours from the command line to a configuration. runSet loads the
 * file, then takes the pairs in order: the entry word is resolved to a palette and an index,
 * coloursNamed turns the colour word into an attribute byte, and that byte replaces the one held
 * in memory. Writing waits until the last pair is done, so an exception from any pair ends the
 * command with nothing written. The change lines are gathered on the way and printed after the
 * configuration.
 */
#include "colour/colour_names.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/contrast_check.h"
#include "tools/huepal/entry_lookup.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/program_resources.h"
#include "tools/huepal/scheme_output.h"
#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>

namespace {

// "Yellow on Blue" (letter case and spaces aside) or the byte "1E".
uchar coloursNamed(const std::string& text) {
    // Splitting at blanks and tabs makes extra ones harmless; a text of blanks alone gives no
    // words and ends in the last throw.
    std::vector<std::string> words;
    for (size_t at = 0; at < text.size();) {
        const size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string::npos) break;
        // With no blank after the word find_first_of gives npos, the largest size_t, which min
        // turns into the end of the text.
        const size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    if (words.size() == 1 && words[0].size() == 2) {
        unsigned byte = 0;
        // Both characters must be digits: "1e" gives 0x1E, but for "1G" from_chars stops after the
        // 1, the end test fails and the text is refused below.
        const auto [end, ec] = std::from_chars(words[0].data(), words[0].data() + 2, byte, 16);
        if (ec == std::errc() && end == words[0].data() + 2) return uchar(byte);
    }
    if (words.size() == 3 && words[1].size() == 2 && std::tolower(uchar(words[1][0])) == 'o' &&
        std::tolower(uchar(words[1][1])) == 'n') {
        const auto fg = colourByName(words[0]), bg = colourByName(words[2]);
        if (fg && bg) return attribute(*fg, *bg);
        // When both names are unknown, the foreground is the one reported.
        throw TUsageError("unknown colour '" + (fg ? words[2] : words[0]) +
                          "': the colours are Black, Blue, Green, Cyan, Red, Magenta, Brown, "
                          "LightGray, DarkGray, LightBlue, LightGreen, LightCyan, LightRed, "
                          "LightMagenta, Yellow and White");
    }
    throw TUsageError("'" + text +
                      "' is no colours: give \"FOREGROUND on BACKGROUND\" or the "
                      "byte in hexadecimal");
}

int runSet(const TArguments& arguments) {
    if (arguments.files.size() < 2)
        throw TUsageError("ENTRY and COLOURS are missing: say which entry gets which colours");
    // A complete command line has an odd count, the file and then pairs: CFG 6 "Green on Blue" 7
    // makes four, and the 7 is reported.
    if (arguments.files.size() % 2 == 0)
        throw TUsageError("'" + arguments.files.back() +
                          "' has no colours: give ENTRY \"FG on "
                          "BG\" pairs");
    bool text = false;
    TConfiguration configuration = loadConfiguration(arguments.files[0], &text);
    const TSchemeOutput output = TSchemeOutput::of(arguments, text);
    const TEntryNames names = reportedEntryNames(programEntryNames());
    const std::optional<short> palette = paletteOption(arguments);
    // Keyed by the resolved entry, not the word typed, so that two spellings of one entry, such as
    // its number and its name, collide. The value keeps the word for the message.
    std::map<std::pair<short, int>, std::string> given;
    std::vector<std::string> changes;
    for (size_t k = 1; k + 1 < arguments.files.size(); k += 2) {
        const TEntryRef entry = entryNamed(arguments.files[k], palette, names);
        const uchar attr = coloursNamed(arguments.files[k + 1]);
        // emplace leaves an existing key as it is, so on a collision earlier still holds the first
        // pair's word.
        const auto [earlier, first] =
            given.emplace(std::pair(entry.palette, entry.index), arguments.files[k]);
        if (!first)
            throw TUsageError("'" + arguments.files[k] + "' and '" + earlier->second +
                              "' name the same entry, " +
                              describeEntry(entry.palette, entry.index, names));
        // Entries count from 1 and the array from 0: entry 6 is element 5.
        uchar& slot = configuration.palettes[size_t(entry.palette)][size_t(entry.index - 1)];
        // This has to come before the assignment, while slot still holds the old byte. An entry
        // that already has the colours adds no line.
        if (slot != attr) changes.push_back(describeChange(entry.palette, entry.index, slot, attr));
        slot = attr;
    }
    output.write(configuration);
    for (const std::string& change : changes)
        std::fprintf(output.reports(), "%s\n", change.c_str());
    return 0;
}

} // namespace

const TCommand setCommand = {
    "set",
    "give palette entries new colours, by number or by name",
    "usage: huepal set CFG ENTRY COLOURS [ENTRY COLOURS ...] -o FILE [--palette N]\n"
    "                  [--format cfg|text] [--variant x]\n"
    "\n"
    "Writes CFG (a configuration file or its text form, - for standard input) with each ENTRY\n"
    "given its COLOURS, \"FOREGROUND on BACKGROUND\" (\"Yellow on Blue\") or the byte in\n"
    "hexadecimal (1E); the byte is worked out. ENTRY is the entry's number (6), the palette\n"
    "and the number (\"AllColor 6\"), or the group and item as the colour dialog names them\n"
    "(\"Menus / Selected disabled\", letter case aside; check's names for the entries the\n"
    "dialog does not offer), also after the palette's name; an item alone or a piece of a\n"
    "name does when only one entry holds it. A name of no entry or of several is refused\n"
    "with the candidates, and nothing is written. Each change is printed as\n"
    "\"AllColor 6 Menus / Selected disabled: DarkGray on Blue (18) -> Green on Blue (12)\".\n"
    "\n"
    "  --palette N   the palette of the entries that name none: 0-3 or its name (default\n"
    "                AllColor)\n"
    "  --format F    cfg (a configuration file) or text (its text form); default the form\n"
    "                of CFG\n"
    "  --variant x   the entries and names of huedemox\n"
    "  -o FILE       where to write (required; - for standard output, the changes then on\n"
    "                standard error); it may be CFG itself\n",
    {"--palette", "--format", "--variant", "-o"},
    1,
    999,
    runSet,
};
