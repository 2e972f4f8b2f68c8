#pragma once
#include <algorithm>
#include <vector>

// The cells written since the last frame, as one span of columns per row. Views mark what
// they write, so that the renderer compares and encodes those cells only.
class TDamage {
public:
    struct Span {
        int begin, end; // columns [begin, end); clean when begin >= end
    };

    TDamage(int width = 0, int height = 0) { resize(width, height); }
    // width x height cells, every one marked.
    void resize(int width, int height) {
        columns = width;
        spans.assign(size_t(std::max(height, 0)), Span{0, width});
    }
    void markAll() { std::fill(spans.begin(), spans.end(), Span{0, columns}); }
    void clear() { std::fill(spans.begin(), spans.end(), Span{columns, 0}); }
    // Marks [x1, x2) of row y; the caller keeps them inside the screen.
    void mark(int y, int x1, int x2) {
        Span& s = spans[size_t(y)];
        s.begin = std::min(s.begin, x1);
        s.end = std::max(s.end, x2);
    }
    const Span& row(int y) const { return spans[size_t(y)]; }
    int rows() const { return int(spans.size()); }

private:
    std::vector<Span> spans;
    int columns = 0;
};
