#pragma once
#include "colour/application_palettes.h"
#include "persist/configuration_record.h"
#include <array>
#include <optional>
#include <string>
#include <string_view>

// Where each application palette entry shows on the screens of huepal render: the first
// screen (in the order render lists them) and the first cell of it, row by row, that the entry
// colours. A finding of check can so be looked at.
struct TSighting {
    std::string_view screen;
    int x, y;
};
using TSightings = std::array<std::optional<TSighting>, applicationPaletteLength + 1>;

// The sightings on the screens drawn with configuration, palette in effect, on the colour
// adapter.
TSightings entrySightings(const TConfiguration& configuration, short palette);

// "seen on dialogs at 34,7", or "seen on no screen".
std::string seenOnText(const std::optional<TSighting>& sighting);
// "\"seenOn\": {\"screen\": \"dialogs\", \"column\": 34, \"row\": 7}", or "\"seenOn\": null".
std::string seenOnJson(const std::optional<TSighting>& sighting);
