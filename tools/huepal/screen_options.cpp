/*
 * Turns the command line into what a screen-drawing command needs: a capture request, a starting
 * configuration and picture colours. captureRequestOf calls the single-option readers in turn, and
 * the first bad value throws TUsageError while the request is still being built. An option left
 * out takes its default, except --screen, which then needs the caller's fallback.
 */
#include "tools/huepal/screen_options.h"
#include "tools/huepal/commands.h"

std::string_view screenName(TScreenName screen) {
    for (const TScreenChoice& choice : screenChoices)
        if (choice.screen == screen) return choice.name;
    return "";
}

TScreenName screenOption(const TArguments& arguments, std::optional<TScreenName> fallback) {
    const auto name = arguments.option("--screen");
    if (!name) {
        if (fallback) return *fallback;
        throw TUsageError("--screen is missing");
    }
    for (const TScreenChoice& choice : screenChoices)
        if (*name == choice.name) return choice.screen;
    std::string known;
    // The last choice is told by its address, so the loop must go by reference: "about, windows"
    // and so on, then " or specimens".
    for (const TScreenChoice& choice : screenChoices)
        known += std::string(known.empty()                      ? ""
                             : &choice == &screenChoices.back() ? " or "
                                                                : ", ") +
                 std::string(choice.name);
    throw TUsageError("--screen takes " + known + ", not '" + *name + "'");
}

TAdapter adapterOption(const TArguments& arguments) {
    const std::string name = arguments.option("--adapter").value_or("color");
    // The index becomes the enum value, so adapterNames must keep TAdapter's order: bw, at index
    // 1, gives TAdapter(1).
    for (size_t k = 0; k < adapterNames.size(); ++k)
        if (name == adapterNames[k]) return TAdapter(k);
    throw TUsageError("--adapter takes color, bw or mono, not '" + name + "'");
}

int rowsOption(const TArguments& arguments) {
    const auto size = arguments.option("--size");
    if (!size) return 0;
    if (*size == "80x25") return 25;
    if (*size == "80x50") return 50;
    throw TUsageError("--size takes 80x25 or 80x50, not '" + *size + "'");
}

bool itemsFocusedOption(const TArguments& arguments) {
    const std::string focus = arguments.option("--focus").value_or("groups");
    // Both words are tested, so that a misspelt one throws instead of counting as groups.
    if (focus == "groups" || focus == "items") return focus == "items";
    throw TUsageError("--focus takes groups or items, not '" + focus + "'");
}

TCaptureRequest captureRequestOf(const TArguments& arguments, std::optional<TScreenName> fallback) {
    TCaptureRequest request;
    request.screen = screenOption(arguments, fallback);
    request.palette = paletteOption(arguments);
    request.rows = rowsOption(arguments);
    request.adapter = adapterOption(arguments);
    // Names are not checked here: captureScreen looks them up. An empty group or item matches the
    // first one, an empty menu means Demo.
    request.group = arguments.option("--group").value_or("");
    request.item = arguments.option("--item").value_or("");
    request.menu = arguments.option("--menu").value_or("");
    request.itemsFocused = itemsFocusedOption(arguments);
    return request;
}

TConfiguration screenConfiguration(const TArguments& arguments) {
    TConfiguration configuration = configurationOrBuiltIn(arguments);
    if (arguments.files.empty()) configuration.selector = -1;
    return configuration;
}

TPictureColours coloursSeenBy(Vision vision, const TRgbColours& terminal) {
    TPictureColours colours = terminal;
    for (unsigned& rgb : colours)
        rgb = seenAs(vision, rgb);
    return colours;
}
