/*
 * Builds an SVG picture as one string, from the header through the runs that forEachRun delivers
 * to the closing tag. Each run gives a background rectangle and, unless it is blank, a text
 * element drawn over it.
 */
#include "tools/huepal/colour_names.h"
#include "tools/huepal/pictures.h"
#include "tools/huepal/screen_runs.h"

namespace {
constexpr int cellWidth = 9, cellHeight = 16;
// baseline is the distance from the top of a cell to the text's base line: row 2 has its rectangle
// at y = 32 and its text at y = 44.
constexpr int fontSize = 15, baseline = 12;
} // namespace

std::string svgPicture(const TScreenCells& screen) {
    // The viewBox repeats the size, so one unit is one pixel; 80 by 25 cells give 720 by 400.
    const std::string width = std::to_string(screen.width * cellWidth);
    const std::string height = std::to_string(screen.height * cellHeight);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\" font-family=\"DejaVu Sans Mono, monospace\" font-size=\"" +
                      std::to_string(fontSize) + "\" shape-rendering=\"crispEdges\">\n";
    forEachRun(screen, [&svg](const TCellRun& run) {
        const std::string x = std::to_string(run.x * cellWidth);
        // The width comes from the count of cells, not from run.text, whose UTF-8 characters may
        // take several bytes.
        const std::string runWidth = std::to_string(run.length * cellWidth);
        svg += "<rect x=\"" + x + "\" y=\"" + std::to_string(run.y * cellHeight) + "\" width=\"" +
               runWidth + "\" height=\"" + std::to_string(cellHeight) + "\" fill=\"" +
               htmlColour(backgroundOf(run.attr)) + "\"/>\n";
        if (run.blank()) return;
        // textLength fits the run to its cells whatever font is used, and xml:space keeps leading
        // and repeated blanks, without which the characters would leave their columns.
        svg += "<text x=\"" + x + "\" y=\"" + std::to_string(run.y * cellHeight + baseline) +
               "\" fill=\"" + htmlColour(foregroundOf(run.attr)) + "\" textLength=\"" + runWidth +
               "\" lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\">" +
               escapedForXml(run.text) + "</text>\n";
    });
    return svg + "</svg>\n";
}
