/*
 * Turns a captured text screen into an SVG document. Each run of cells becomes a group holding a
 * tooltip, a background rectangle and, where needed, an underline and the text.
 */
#include "tools/huepal/pictures.h"

namespace {
// The size of a cell in pixels: 80 by 25 cells make a picture of 720 by 400.
constexpr int cellWidth = 9, cellHeight = 16;
// Offsets from the top of a cell; row 14 puts the underline two pixels below the baseline and
// still inside the 16 rows.
constexpr int fontSize = 15, baseline = 12, underlineRow = 14;

std::string rect(int x, int y, int width, int height, const std::string& fill) {
    return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" + fill +
           "\"/>\n";
}
} // namespace

std::string svgPicture(const TScreenCells& screen, const TPictureColours& colours) {
    const std::string width = std::to_string(screen.width * cellWidth);
    const std::string height = std::to_string(screen.height * cellHeight);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\" font-family=\"DejaVu Sans Mono, monospace\" font-size=\"" +
                      std::to_string(fontSize) + "\" shape-rendering=\"crispEdges\">\n";
    forEachRun(screen, [&](const TCellRun& run) {
        const int x = run.x * cellWidth, y = run.y * cellHeight;
        const std::string runWidth = std::to_string(run.length * cellWidth);
        const std::string fg = htmlColour(run.look.fg, colours);
        svg += "<g><title>" + escapedForXml(screen.describeCellAt(run.x, run.y)) + "</title>\n";
        // SVG paints in document order, so the background must come before the underline and the
        // text.
        svg += rect(x, y, run.length * cellWidth, cellHeight, htmlColour(run.look.bg, colours));
        if (run.look.effects & monoUnderline)
            svg += rect(x, y + underlineRow, run.length * cellWidth, 1, fg);
        // A blank run needs no text element, but its background and underline are drawn all the
        // same.
        if (!run.blank())
            svg += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + baseline) +
                   "\" fill=\"" + fg + "\" textLength=\"" + runWidth +
                   "\" lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\">" +
                   escapedForXml(run.text) + "</text>\n";
        svg += "</g>\n";
    });
    return svg + "</svg>\n";
}
