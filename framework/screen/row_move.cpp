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

// Eight cells a step in two lanes, so that the multiplications of one lane need not wait
// for the other's.
uint64_t rowHash(const ushort* row, int width) {
    constexpr uint64_t prime = 1099511628211ull;
    uint64_t a = 1469598103934665603ull, b = 0x9E3779B97F4A7C15ull;
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        uint64_t four[2];
        std::memcpy(four, row + x, sizeof four);
        a = (a ^ four[0]) * prime;
        b = (b ^ four[1]) * prime;
    }
    for (; x < width; ++x)
        a = (a ^ row[x]) * prime;
    return a ^ (b * 31 + uint64_t(width));
}

// Cells to write, row by row, for a move of rows [top, bottom] by shift. Rows are told apart
// by their hashes first: equal hashes are taken for equal rows, and only rows that differ are
// compared cell by cell, to count what differs.
class TMoveCost {
public:
    TMoveCost(const ushort* shown, const ushort* next, int width, int first, int shift,
              ushort blank, const std::vector<uint64_t>& oldHash,
              const std::vector<uint64_t>& newHash)
        : shown(shown), next(next), width(width), first(first), shift(shift),
          blankRow(size_t(width), blank), blankHash(rowHash(blankRow.data(), width)),
          oldHash(oldHash), newHash(newHash) {}

    // Row y without the move; counted up to enough at most.
    int unmoved(int y, int enough = 1 << 30) const {
        return differing(y, row(shown, y), hashOf(oldHash, y), enough);
    }
    // Row y, inside [top, bottom], with the move.
    int moved(int y, int top, int bottom) const {
        int from = y - shift;
        if (from < top || from > bottom) return differing(y, blankRow.data(), blankHash);
        return differing(y, row(shown, from), hashOf(oldHash, from));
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
    uint64_t hashOf(const std::vector<uint64_t>& hashes, int y) const {
        return hashes[size_t(y - first)];
    }
    // The cells of row y of the new frame that differ from the given row.
    int differing(int y, const ushort* other, uint64_t otherHash, int enough = 1 << 30) const {
        if (hashOf(newHash, y) == otherHash) return 0;
        const ushort* want = row(next, y);
        int n = 0;
        // Sixteen cells a step, a loop the compiler turns into vector compares.
        for (int x = 0; x < width && n < enough; x += 16) {
            int end = std::min(x + 16, width);
            for (int i = x; i < end; ++i)
                n += want[i] != other[i];
        }
        return n;
    }

    const ushort* shown;
    const ushort* next;
    int width, first, shift;
    std::vector<ushort> blankRow;
    uint64_t blankHash;
    const std::vector<uint64_t>& oldHash;
    const std::vector<uint64_t>& newHash;
};
} // namespace

TRowMove findRowMove(const ushort* shown, const ushort* next, int width, int first, int last,
                     ushort blank) {
    if (last - first < 1 || width <= 0) return {};
    size_t rows = size_t(last - first + 1);
    std::vector<uint64_t> was(rows), now(rows); // each row's hash, old and new
    std::vector<std::pair<uint64_t, int>> old;  // (hash, row) of the old rows, sorted
    old.reserve(rows);
    for (int y = first; y <= last; ++y) {
        was[size_t(y - first)] = rowHash(shown + size_t(y) * size_t(width), width);
        now[size_t(y - first)] = rowHash(next + size_t(y) * size_t(width), width);
        old.emplace_back(was[size_t(y - first)], y);
    }
    std::sort(old.begin(), old.end());
    // Each changed row that the old frame had elsewhere votes for that shift.
    std::vector<int> votes(size_t(2 * (last - first) + 1));
    for (int y = first; y <= last; ++y) {
        uint64_t h = now[size_t(y - first)];
        if (h == was[size_t(y - first)]) continue; // unchanged
        auto range = std::equal_range(old.begin(), old.end(), std::pair<uint64_t, int>(h, -1),
                                      [](auto& a, auto& b) { return a.first < b.first; });
        if (range.second - range.first > maxTwins) continue;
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
        if (now[size_t(y - first)] != was[size_t(from - first)]) continue;
        move.top = std::min({move.top, y, from});
        move.bottom = std::max({move.bottom, y, from});
    }
    if (move.bottom - move.top < std::abs(shift)) return {};
    // Rows beside the region that moved with it but changed a little (a scroll bar beside
    // the text, a frame) join it while that saves cells.
    TMoveCost cost(shown, next, width, first, shift, blank, was, now);
    while (move.top > first && cost.growUp(move.top, move.bottom) > 0)
        --move.top;
    while (move.bottom < last && cost.growDown(move.top, move.bottom) > 0)
        ++move.bottom;
    // The move pays when the cells it leaves to write, and its sequences, are fewer than those
    // without it: the latter are counted only as far as that takes.
    int needed = moveCostCells + 1;
    for (int y = move.top; y <= move.bottom; ++y)
        needed += cost.moved(y, move.top, move.bottom);
    for (int y = move.top; y <= move.bottom && needed > 0; ++y)
        needed -= cost.unmoved(y, needed);
    return needed <= 0 ? move : TRowMove{};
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
