/*
 * Turns the options that check and fix share into TCheckSettings, and refuses bad values with
 * TUsageError before any judging starts. checkSettingsOf fills one set of settings, leaving the
 * defaults of TCheckSettings where an option is absent. settingsUnderTerminals then multiplies
 * that set, one copy for each terminal palette.
 */
#include "tools/huepal/check_options.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/screen_options.h"
#include <algorithm>
#include <cstdlib>

namespace {

// The range runs from equal colours, 1, to black on white, 21.
double ratioOption(const TArguments& arguments, const std::string& name, double fallback) {
    const auto given = arguments.option(name);
    if (!given) return fallback;
    char* end = nullptr;
    const double ratio = std::strtod(given->c_str(), &end);
    // The whole word must be a number: "4.5x" stops at the x. An empty word leaves end at the
    // terminator, hence its own test. The range is written as a negation so that "nan", which
    // strtod accepts, fails too.
    if (given->empty() || *end != '\0' || !(ratio >= 1.0 && ratio <= 21.0))
        throw TUsageError(name + " takes a contrast ratio from 1 to 21, not '" + *given + "'");
    return ratio;
}

} // namespace

TCheckSettings checkSettingsOf(const TArguments& arguments) {
    TCheckSettings settings;
    settings.minRatio = ratioOption(arguments, "--min-ratio", settings.minRatio);
    settings.inactiveRatio = ratioOption(arguments, "--inactive-ratio", settings.inactiveRatio);
    settings.strict = arguments.option("--strict").has_value();
    if (settings.strict && arguments.option("--inactive-ratio"))
        throw TUsageError("--strict judges every entry at --min-ratio: --inactive-ratio has "
                          "nothing to do with it");
    // Left unset, the adapter makes judgingAdapter choose one for each palette, so it must not be
    // filled with a default here.
    if (arguments.option("--adapter")) settings.adapter = adapterOption(arguments);
    settings.visions = visionsOption(arguments);
    if (const auto distance = arguments.option("--merge-distance")) {
        char* end = nullptr;
        settings.mergeDistance = std::strtod(distance->c_str(), &end);
        // The same tests as in ratioOption, but 0 is allowed. The field may hold a bad number for
        // a moment; the throw discards the settings with it.
        if (distance->empty() || *end != '\0' ||
            !(settings.mergeDistance >= 0 && settings.mergeDistance <= 100))
            throw TUsageError("--merge-distance takes a colour difference from 0 to 100, not '" +
                              *distance + "'");
    }
    return settings;
}

// Must name the same options that checkSettingsOf reads; check's own option list spells them out
// separately and needs the same change.
std::vector<std::string> checkOptionNames() {
    return {"--min-ratio", "--inactive-ratio", "--strict",
            "--adapter",   "--vision",         "--merge-distance"};
}

std::vector<TCheckSettings> settingsUnderTerminals(const TCheckSettings& settings,
                                                   const std::vector<TTerminalPalette>& terminals) {
    // One plain copy rather than none, so that callers looping over the result still judge once.
    if (terminals.empty()) return {settings};
    std::vector<TRgbColours> all;
    for (const TTerminalPalette& terminal : terminals)
        all.push_back(terminal.rgb);
    std::vector<TCheckSettings> each;
    for (size_t k = 0; k < terminals.size(); ++k) {
        TCheckSettings under = settings;
        under.terminal = terminals[k].rgb;
        under.terminalName = terminals[k].name;
        // A suggestion that fails in another palette asked for would be no mend.
        under.suggestionTerminals = all;
        // Brings the palette being judged to the front and keeps the others in cyclic order: for
        // A, B, C and k = 1 the list becomes B, C, A.
        std::rotate(under.suggestionTerminals.begin(),
                    under.suggestionTerminals.begin() + std::ptrdiff_t(k),
                    under.suggestionTerminals.end());
        each.push_back(under);
    }
    return each;
}

bool wantsJson(const TArguments& arguments) {
    const std::string format = arguments.option("--format").value_or("text");
    if (format != "text" && format != "json")
        throw TUsageError("--format takes text or json, not '" + format + "'");
    return format == "json";
}
