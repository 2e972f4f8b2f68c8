/*
 * Renders screen cells as an HTML page, with one coloured span for each run of cells sharing an
 * attribute.
 */
#include "tools/huepal/colour_names.h"
#include "tools/huepal/pictures.h"
#include "tools/huepal/screen_runs.h"

std::string htmlPicture(const TScreenCells& screen) {
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>huepal</title>"
                       "</head>\n<body style=\"background:#000000\">\n<pre style=\"font-family:"
                       "'DejaVu Sans Mono',monospace;line-height:1;margin:0\">";
    forEachRun(screen, [&html, &screen](const TCellRun& run) {
        html += "<span style=\"color:" + htmlColour(foregroundOf(run.attr)) +
                ";background:" + htmlColour(backgroundOf(run.attr)) + "\">" +
                escapedForXml(run.text) + "</span>";
        // Inside pre a newline ends the screen row, so it is added only after the run that reaches
        // the right edge: on 80 columns, one at 70 of length 10.
        if (run.x + run.length == screen.width) html += "\n";
    });
    return html + "</pre>\n</body></html>\n";
}
