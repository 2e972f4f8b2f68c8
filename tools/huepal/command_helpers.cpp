#include "tools/huepal/commands.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/palette_names.h"

TConfiguration configurationOrBuiltIn(const TArguments& arguments) {
    return arguments.files.empty() ? builtInConfiguration() : loadConfiguration(arguments.files[0]);
}

std::optional<short> paletteOption(const TArguments& arguments) {
    const auto name = arguments.option("--palette");
    if (!name) return std::nullopt;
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
