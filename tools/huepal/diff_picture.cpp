/*
 * Draws pairs of screens side by side as one SVG picture, or as an HTML page around the same SVG.
 * svgDiffPicture stacks the pairs downwards with a running height: two titles, then both screens
 * as nested svg elements, then an outline for each cell that differingCells returns. SVG paints
 * later elements over earlier ones, so the outlines have to come after the screens they mark.
 */
#include "tools/huepal/diff_picture.h"
#include "tools/huepal/screen_runs.h"

namespace {

constexpr int cellWidth = 9, cellHeight = 16; // as svgPicture draws a cell
constexpr int gap = 27, titleHeight = 24, margin = 9;
constexpr const char* markColour = "#FF00FF";

std::string number(int value) {
    return std::to_string(value);
}

// y is the top of the title band. SVG places text by its baseline, hence the 17 added, which keeps
// the line inside the 24 of titleHeight. The text is escaped here, so callers pass it raw.
std::string title(int x, int y, const std::string& text) {
    return "<text x=\"" + number(x) + "\" y=\"" + number(y + 17) +
           "\" fill=\"#FFFFFF\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"14\">" +
           escapedForXml(text) + "</text>\n";
}

// svgPicture of screen placed at (x, y) as a nested <svg>.
std::string placed(const TScreenCells& screen, int x, int y, const TPictureColours& colours) {
    std::string svg = svgPicture(screen, colours);
    // Whatever precedes the root element goes, as an XML declaration may stand only at the very
    // start of a document.
    svg.erase(0, svg.find("<svg "));
    // The five characters of the opening tag and its blank are swapped for the same tag with a
    // position; the attributes that follow stay.
    svg.replace(0, 5, "<svg x=\"" + number(x) + "\" y=\"" + number(y) + "\" ");
    return svg;
}

std::string marks(const std::vector<std::pair<int, int>>& cells, int x0, int y0) {
    std::string svg;
    // With the origin at 9,33, cell 34,7 gets its outline at 9 + 34 * 9 = 315 and 33 + 7 * 16 =
    // 145.
    for (const auto& [x, y] : cells)
        svg += "<rect class=\"changed\" x=\"" + number(x0 + x * cellWidth) + "\" y=\"" +
               number(y0 + y * cellHeight) + "\" width=\"" + number(cellWidth) + "\" height=\"" +
               number(cellHeight) + "\" fill=\"none\" stroke=\"" + markColour +
               "\" stroke-width=\"1\"/>\n";
    return svg;
}

} // namespace

std::vector<std::pair<int, int>> differingCells(const TScreenCells& a, const TScreenCells& b) {
    std::vector<std::pair<int, int>> cells;
    // Only the area both screens have is compared, so at() is not asked for a cell outside either.
    for (int y = 0; y < std::min(a.height, b.height); ++y)
        for (int x = 0; x < std::min(a.width, b.width); ++x)
            if (cellAttribute(a.at(x, y)) != cellAttribute(b.at(x, y))) cells.emplace_back(x, y);
    return cells;
}

std::string svgDiffPicture(const std::vector<TScreenPair>& pairs, const std::string& nameA,
                           const std::string& nameB, const TPictureColours& colours) {
    int width = 2 * margin, height = margin;
    std::string body;
    for (const TScreenPair& pair : pairs) {
        const int panel = pair.a.width * cellWidth;
        // For a first pair 80 cells wide, panel is 720, xb is 9 + 720 + 27 = 756 and y is 9 + 24 =
        // 33.
        const int xb = margin + panel + gap, y = height + titleHeight;
        body += title(margin, height, pair.screen + ": " + nameA);
        body += title(xb, height, pair.screen + ": " + nameB);
        body += placed(pair.a, margin, y, colours) + placed(pair.b, xb, y, colours);
        const auto cells = differingCells(pair.a, pair.b);
        body += marks(cells, margin, y) + marks(cells, xb, y);
        // The widest pair sets the width of the whole picture: 18 + 1440 + 27 = 1485 for 80
        // columns.
        width = std::max(width, 2 * margin + 2 * panel + gap);
        height = y + pair.a.height * cellHeight + margin;
    }
    if (pairs.empty()) {
        body += title(margin, height,
                      "No screen shows a difference between " + nameA + " and " + nameB + ".");
        width = 640;
        height += titleHeight + margin;
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           number(width) + "\" height=\"" + number(height) + "\" viewBox=\"0 0 " + number(width) +
           " " + number(height) + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#202020\"/>\n" +
           body + "</svg>\n";
}

std::string htmlDiffPicture(const std::vector<TScreenPair>& pairs, const std::string& nameA,
                            const std::string& nameB, const TPictureColours& colours) {
    std::string svg = svgDiffPicture(pairs, nameA, nameB, colours);
    // The XML declaration has no place inside an HTML body, so the text is cut to start at the
    // outer svg element.
    svg.erase(0, svg.find("<svg "));
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>huepal diff " +
           escapedForXml(nameA) + " " + escapedForXml(nameB) +
           "</title></head>\n<body style=\"background:#202020;margin:0\">\n" + svg +
           "</body></html>\n";
}
