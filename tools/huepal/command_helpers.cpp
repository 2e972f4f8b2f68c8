/*
 * Helpers that turn a command's arguments into the configuration, palette and visions it works on.
 * An absent option gives a default or an empty optional, while an unknown word throws TUsageError.
 */
#include "app/config_location.h"
#include "colour/palette_names.h"
#include "framework/core/visible_text.h"
#include "framework/terminal/terminal_caps.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/program_resources.h"
#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

// The file the variant's program would load at start-up, run from where huepal lies.
std::string programsConfigurationFile() {
    return defaultConfigurationFile(variantProgramBeside() + ".CFG");
}

} // namespace

TConfiguration configurationOrBuiltIn(const TArguments& arguments) {
    if (!arguments.files.empty()) return loadConfiguration(arguments.files[0]);
    const std::string path = programsConfigurationFile();
    std::error_code error;
    // The error_code form does not throw: a path that cannot be examined counts as absent and
    // gives the built-in palettes.
    if (!std::filesystem::exists(path, error)) return builtInConfiguration();
    // Not named on the command line: the user is told which scheme the output shows. The name
    // comes from the environment (XDG_CONFIG_HOME, HOME), so its control bytes are escaped.
    std::fprintf(stderr, "huepal: reading %s\n", shownOnStderr(path).c_str());
    return loadConfiguration(path);
}

std::optional<short> paletteOption(const TArguments& arguments) {
    const auto name = arguments.option("--palette");
    if (!name) return std::nullopt;
    // The test asks whether a palette was found, not whether its number is nonzero, so palette 0
    // passes.
    if (auto k = paletteByName(*name)) return k;
    throw TUsageError("--palette takes 0-3 or AllColor, AllBlackWhite, AllMonochrome, "
                      "AllOther_3, not '" +
                      *name + "'");
}

Vision visionOption(const TArguments& arguments) {
    const auto name = arguments.option("--vision");
    if (!name) return Vision::normal;
    if (auto vision = visionNamed(*name)) return *vision;
    throw TUsageError("--vision takes " + std::string(visionWords()) + ", not '" + *name + "'");
}

// The result holds at least one vision and no duplicates, in the order first named.
std::vector<Vision> visionsOption(const TArguments& arguments) {
    const auto names = arguments.option("--vision");
    if (!names) return {Vision::normal};
    if (*names == "all")
        return {Vision::normal, Vision::protanopia, Vision::deuteranopia, Vision::tritanopia,
                Vision::achromatopsia};
    std::vector<Vision> visions;
    // The bound includes the size, so that the empty name after a trailing comma is looked up too.
    // For "normal," at goes 0, 7, 8: the second round takes an empty name. Without a comma left,
    // at becomes size + 1 and the loop ends.
    for (size_t at = 0; at <= names->size();) {
        const size_t comma = std::min(names->find(',', at), names->size());
        const std::string name = names->substr(at, comma - at);
        const auto vision = visionNamed(name);
        if (!vision)
            throw TUsageError("--vision takes " + std::string(visionWords()) +
                              ", several joined by commas, or all; not '" + *names + "'");
        // Dropping repeats matters to the output, which names the worst vision when the list has
        // more than one: "normal,normal" counts as one.
        if (std::find(visions.begin(), visions.end(), *vision) == visions.end())
            visions.push_back(*vision);
        at = comma + 1;
    }
    return visions;
}

std::string shownOnStderr(std::string_view text) {
    // The locale is asked once, at the first call, and the answer kept for the rest of the run.
    static const bool utf8 = userLocaleIsUtf8();
    return visibleText(text, utf8);
}
