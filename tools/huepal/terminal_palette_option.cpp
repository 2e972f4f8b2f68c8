/*
 * Turns the words of one option into terminal palettes. Both option readers pass their words to
 * terminalPaletteNamed, which tries the presets first and then reads a file, and throws for a word
 * that gives no palette.
 */
#include "tools/huepal/terminal_palette_option.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/line_errors.h"
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

TTerminalPalette terminalPaletteNamed(const std::string& word) {
    if (word.empty()) throw TUsageError("--terminal-palette takes a name or a file, not ''");
    // Presets win over files, so a file that bears a preset's name has to be given with a path,
    // such as ./xterm.
    if (const TTerminalPalette* preset = terminalPalettePreset(word)) return *preset;
    struct stat status {};
    // Only a missing file is reported here, where the message can also list the presets; other
    // stat failures are left to readInput.
    if (word != "-" && ::stat(word.c_str(), &status) != 0 && errno == ENOENT)
        throw TInputError(word + ": no such terminal palette (" + terminalPaletteNames() +
                          ") or file");
    std::vector<TPaletteFault> faults;
    const std::optional<TRgbColours> rgb = readTerminalPalette(readInput(word), faults);
    if (!rgb) {
        TLineErrors errors;
        for (const TPaletteFault& fault : faults)
            errors.add(fault.line, fault.reason);
        throw TInputError(errors.describe(inputName(word)));
    }
    // The word as typed becomes the palette's name, which the duplicate test below compares.
    return {word, *rgb};
}

std::optional<TTerminalPalette> terminalPaletteOption(const TArguments& arguments) {
    const auto word = arguments.option("--terminal-palette");
    if (!word) return std::nullopt;
    if (*word == "all" || word->find(',') != std::string::npos)
        throw TUsageError("--terminal-palette takes one name or file here, not '" + *word + "'");
    return terminalPaletteNamed(*word);
}

std::vector<TTerminalPalette> terminalPalettesOption(const TArguments& arguments) {
    const auto words = arguments.option("--terminal-palette");
    if (!words) return {};
    // Only a lone "all" means every preset; inside a list it is looked up like other words.
    if (*words == "all") {
        const auto presets = terminalPalettePresets();
        return {presets.begin(), presets.end()};
    }
    std::vector<TTerminalPalette> palettes;
    size_t at = 0;
    for (;;) {
        const size_t comma = words->find(',', at);
        // substr cuts an overlong count at the end, so npos takes the rest. "vga," leaves an empty
        // last word, which is refused.
        const std::string word = words->substr(at, comma - at);
        TTerminalPalette palette = terminalPaletteNamed(word);
        const bool seen =
            std::any_of(palettes.begin(), palettes.end(),
                        [&](const TTerminalPalette& p) { return p.name == palette.name; });
        if (!seen) palettes.push_back(std::move(palette));
        if (comma == std::string::npos) return palettes;
        at = comma + 1;
    }
}
