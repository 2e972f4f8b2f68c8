/*
 * Writes a captured screen as a text header line and raw cells, and reads it back. The reader
 * accepts just what the writer's layout allows, so the two must change together.
 */
#include "tools/huepal/cell_stream.h"
#include <cstdio>

namespace {
constexpr int largestSide = 255;
}

std::string cellBytes(const TScreenCells& screen) {
    std::string bytes = "huepal-cells " + std::to_string(screen.width) + " " +
                        std::to_string(screen.height) + " " + std::to_string(screen.mode) + "\n";
    // Low byte first: the cell 0x1F41 becomes the bytes 41 1F.
    for (ushort cell : screen.cells) {
        bytes += char(cell & 0xFF);
        bytes += char(cell >> 8);
    }
    return bytes;
}

bool readCellBytes(std::string_view bytes, TScreenCells& screen) {
    const size_t end = bytes.find('\n');
    if (end == std::string_view::npos || end > 40) return false;
    const std::string head(bytes.substr(0, end));
    int width = 0, height = 0;
    unsigned mode = 0;
    char tail = 0;
    // The final %c catches anything after the mode, so exactly three conversions means a clean
    // end.
    if (std::sscanf(head.c_str(), "huepal-cells %d %d %u%c", &width, &height, &mode, &tail) != 3)
        return false;
    if (width < 1 || height < 1 || width > largestSide || height > largestSide || mode > 0xFFFF)
        return false;
    const std::string_view body = bytes.substr(end + 1);
    // The size must match exactly: 80 by 25 needs 4000 bytes. screen is not touched until this has
    // passed.
    if (body.size() != size_t(width) * size_t(height) * 2) return false;
    screen = TScreenCells{};
    screen.width = width;
    screen.height = height;
    screen.mode = ushort(mode);
    screen.cells.reserve(body.size() / 2);
    for (size_t i = 0; i < body.size(); i += 2)
        screen.cells.push_back(ushort(uchar(body[i]) | uchar(body[i + 1]) << 8));
    return true;
}
