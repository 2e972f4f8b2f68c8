/*
 * Draws each of the listed screens, notes where every palette entry first shows, and words such a
 * sighting as text or JSON.
 */
#include "tools/huepal/entry_sightings.h"
#include "tools/huepal/json_text.h"
#include "tools/huepal/screen_capture.h"
#include "tools/huepal/screen_options.h"

TSightings entrySightings(const TConfiguration& configuration, short palette) {
    TSightings sightings;
    for (const TScreenChoice& choice : screenChoices) {
        TCaptureRequest request;
        request.screen = choice.screen;
        request.palette = palette;
        const TScreenCells screen = captureScreen(configuration, request);
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x) {
                // A reference to the entry's slot, so filling it updates the array. A slot already
                // filled is left alone, which makes the earliest screen and cell win.
                std::optional<TSighting>& sighting = sightings[screen.entryAt(x, y)];
                if (!sighting) sighting = TSighting{choice.name, x, y};
            }
    }
    // Cells without an entry were all gathered under 0, which is no palette entry and so must not
    // look like one that was seen.
    sightings[0].reset();
    return sightings;
}

std::string seenOnText(const std::optional<TSighting>& sighting) {
    if (!sighting) return "seen on no screen";
    return "seen on " + std::string(sighting->screen) + " at " + std::to_string(sighting->x) + "," +
           std::to_string(sighting->y);
}

std::string seenOnJson(const std::optional<TSighting>& sighting) {
    if (!sighting) return "\"seenOn\": null";
    return "\"seenOn\": {\"screen\": " + jsonString(sighting->screen) +
           ", \"column\": " + std::to_string(sighting->x) +
           ", \"row\": " + std::to_string(sighting->y) + "}";
}
