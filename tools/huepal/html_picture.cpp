/*
 * Turns a captured screen into HTML: one pre block with a coloured, titled span for each run of
 * cells, which the gallery puts in its table and htmlPicture wraps in a page.
 */
#include "tools/huepal/pictures.h"

std::string htmlScreen(const TScreenCells& screen, const TPictureColours& colours) {
    std::string html = "<pre style=\"font-family:'DejaVu Sans Mono',monospace;line-height:1;"
                       "margin:0\">";
    forEachRun(screen, [&](const TCellRun& run) {
        html += "<span title=\"" + escapedForXml(screen.describeCellAt(run.x, run.y)) +
                "\" style=\"color:" + htmlColour(run.look.fg, colours) +
                ";background:" + htmlColour(run.look.bg, colours) +
                ((run.look.effects & monoUnderline) ? ";text-decoration:underline" : "") + "\">" +
                escapedForXml(run.text) + "</span>";
        // A run that ends at the right edge closes its row: at width 80, x 60 and length 20 make
        // 80.
        if (run.x + run.length == screen.width) html += "\n";
    });
    return html + "</pre>";
}

std::string htmlPicture(const TScreenCells& screen, const TPictureColours& colours) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>huepal</title>"
           "</head>\n<body style=\"background:#000000\">\n" +
           htmlScreen(screen, colours) + "\n</body></html>\n";
}
