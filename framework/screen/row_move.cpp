#include "framework/screen/row_move.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {
// Cells a move must save to pay for its sequences (about 15 bytes).
constexpr int moveCostCells = 8;
// A row found this often in the old frame (the desktop's pattern) says nothing of a move.
constexpr int maxTwins = 3;

uint64_t rowHash(const ushort* row, int width) {
    uint64_t h = 1469598103934665603ull;
    int x = 0;
    for (; x + 4 <= width; x += 4) { // four cells a step
        uint64_t four;
        std::memcpy(&four, row + x, sizeof four);
        h = (h ^ four) * 1099511628211ull;
    }
    for (; x < width; ++x)
        h = (h ^ row[x]) * 1099511628211ull;
    return h;
}

int differing(const ushort* a, const ushort* b, int width) {
    // Most rows compared are equal (moved as they were) or not at all alike: memcmp settles
    // the first kind at memory speed.
    if (std::memcmp(a, b, size_t(width) * sizeof(ushort)) == 0) return 0;
    int n = 0;
    for (int x = 0; x < width; ++x)
        n += a[x] != b[x];
    return n;
}

// Cells to write, row by row, for a move of rows [top, bottom] by shift.
class TMoveCost {
public:
    TMoveCost(const ushort* shown, const ushort* next, int width, int shift, ushort blank)
        : shown(shown), next(next), width(width), shift(shift), blankRow(size_t(width), blank) {}

    // Row y without the move.
    int unmoved(int y) const { return differing(want(y), row(shown, y), width); }
    // Row y, inside [top, bottom], with the move.
    int moved(int y, int top, int bottom) const {
        int from = y - shift;
        return differing(want(y), from < top || from > bottom ? blankRow.data() : row(shown, from),
                         width);
    }
    // What taking row top - 1 into [top, bottom] saves (negative: costs).
    int growUp(int top, int bottom) const {
        int gain = unmoved(top - 1) - moved(top - 1, top - 1, bottom);
        int filled = top - 1 + shift; // a vacated row that now gets the new top's cells
        if (shift > 0 && filled <= bottom)
            gain += moved(filled, top, bottom) - moved(filled, top - 1, bottom);
        return gain;
    }
    int growDown(int top, int bottom) const {
        int gain = unmoved(bottom + 1) - moved(bottom + 1, top, bottom + 1);
        int filled = bottom + 1 + shift;
        if (shift < 0 && filled >= top)
            gain += moved(filled, top, bottom) - moved(filled, top, bottom + 1);
        return gain;
    }

private:
    const ushort* row(const ushort* frame, int y) const {
        return frame + size_t(y) * size_t(width);
    }
    const ushort* want(int y) const { return row(next, y); }

    const ushort* shown;
    const ushort* next;
    int width, shift;
    std::vector<ushort> blankRow;
};
} // namespace

TRowMove findRowMove(const ushort* shown, const ushort* next, int width, int first, int last,
                     ushort blank) {
    if (last - first < 1 || width <= 0) return {};
    std::vector<std::pair<uint64_t, int>> old; // (hash, row) of the old rows, sorted
    std::vector<uint64_t> now(size_t(last - first + 1));
    for (int y = first; y <= last; ++y) {
        old.emplace_back(rowHash(shown + size_t(y) * size_t(width), width), y);
        now[size_t(y - first)] = rowHash(next + size_t(y) * size_t(width), width);
    }
    std::sort(old.begin(), old.end());
    // Each changed row that the old frame had elsewhere votes for that shift.
    std::vector<int> votes(size_t(2 * (last - first) + 1));
    for (int y = first; y <= last; ++y) {
        uint64_t h = now[size_t(y - first)];
        auto range = std::equal_range(old.begin(), old.end(), std::pair<uint64_t, int>(h, -1),
                                      [](auto& a, auto& b) { return a.first < b.first; });
        if (range.second - range.first > maxTwins) continue;
        bool unchanged = false;
        for (auto it = range.first; it != range.second; ++it)
            unchanged |= it->second == y;
        if (unchanged) continue;
        for (auto it = range.first; it != range.second; ++it)
            ++votes[size_t(y - it->second + (last - first))];
    }
    int best = 0;
    for (int i = 0; i < int(votes.size()); ++i) {
        int shift = i - (last - first);
        int bestShift = best - (last - first);
        if (votes[size_t(i)] > votes[size_t(best)] ||
            (votes[size_t(i)] == votes[size_t(best)] && std::abs(shift) < std::abs(bestShift)))
            best = i;
    }
    int shift = best - (last - first);
    if (shift == 0 || votes[size_t(best)] < 2) return {};
    // The region: every row that voted for the shift, with the rows it came from.
    TRowMove move{last, first, shift};
    for (int y = first; y <= last; ++y) {
        int from = y - shift;
        if (from < first || from > last) continue;
        if (now[size_t(y - first)] != rowHash(shown + size_t(from) * size_t(width), width))
            continue;
        move.top = std::min({move.top, y, from});
        move.bottom = std::max({move.bottom, y, from});
    }
    if (move.bottom - move.top < std::abs(shift)) return {};
    // Rows beside the region that moved with it but changed a little (a scroll bar beside
    // the text, a frame) join it while that saves cells.
    TMoveCost cost(shown, next, width, shift, blank);
    while (move.top > first && cost.growUp(move.top, move.bottom) > 0)
        --move.top;
    while (move.bottom < last && cost.growDown(move.top, move.bottom) > 0)
        ++move.bottom;
    int saved = 0;
    for (int y = move.top; y <= move.bottom; ++y)
        saved += cost.unmoved(y) - cost.moved(y, move.top, move.bottom);
    return saved > moveCostCells ? move : TRowMove{};
}

void applyRowMove(const TRowMove& m, ushort* cells, int width, ushort blank) {
    size_t w = size_t(width);
    auto row = [&](int y) { return cells + size_t(y) * w; };
    if (m.shift < 0)
        for (int y = m.top; y <= m.bottom; ++y) {
            int from = y - m.shift;
            if (from <= m.bottom)
                std::copy(row(from), row(from) + w, row(y));
            else
                std::fill(row(y), row(y) + w, blank);
        }
    else
        for (int y = m.bottom; y >= m.top; --y) {
            int from = y - m.shift;
            if (from >= m.top)
                std::copy(row(from), row(from) + w, row(y));
            else
                std::fill(row(y), row(y) + w, blank);
        }
}
