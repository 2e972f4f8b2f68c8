#pragma once
// Looking at a captured screen of huepal as a test does.
#include "tools/huepal/screen_capture.h"
#include "tools/huepal/screen_runs.h"
#include <optional>
#include <string_view>
#include <utility>

// The cell where text (UTF-8, one character a cell) first stands.
inline std::optional<std::pair<int, int>> findText(const TScreenCells& screen,
                                                   std::string_view text) {
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            std::string_view rest = text;
            for (int i = x; i < screen.width && !rest.empty(); ++i) {
                const std::string_view cell = cellText(screen.at(i, y));
                if (rest.substr(0, cell.size()) != cell) break;
                rest.remove_prefix(cell.size());
            }
            if (rest.empty()) return std::pair{x, y};
        }
    return std::nullopt;
}

inline uchar attrAt(const TScreenCells& screen, std::pair<int, int> cell) {
    return cellAttribute(screen.at(cell.first, cell.second));
}
