#include "framework/views/palette_trace.h"
#include "framework/views/group.h"
#include <memory>

namespace {

// The two numberings: entry n as n, and as n + 128 (modulo 256). Each tells the entries apart,
// and no entry has the same number in both.
uchar firstNumber(int entry) {
    return uchar(entry);
}
uchar secondNumber(int entry) {
    return uchar(entry + 128);
}

// The root's palette and screen as they were, put back however the drawing ends.
class TDrawingAside {
public:
    explicit TDrawingAside(TGroup& root)
        : root(root), palette(root.getPalette()), saved(palette),
          realScreen(root.setScreen(
              std::make_unique<TScreenBuffer>(root.screen().width(), root.screen().height()))) {}
    ~TDrawingAside() {
        palette = saved;
        root.setScreen(std::move(realScreen));
    }
    TDrawingAside(const TDrawingAside&) = delete;
    TDrawingAside& operator=(const TDrawingAside&) = delete;

    // The cells root draws with each entry n of its palette replaced by number(n).
    template <class Number> std::vector<ushort> drawNumbered(Number number) {
        for (int n = 1; n <= palette.length(); ++n)
            palette[n] = number(n);
        root.redraw();
        return root.screen().cells();
    }

private:
    TGroup& root;
    TPalette& palette;
    const TPalette saved;
    std::unique_ptr<TScreenBuffer> realScreen;
};

} // namespace

TPaletteEntries tracePaletteEntries(TGroup& root) {
    TPaletteEntries result{root.screen().width(), root.screen().height(), {}};
    TDrawingAside aside(root);
    const std::vector<ushort> first = aside.drawNumbered(firstNumber);
    const std::vector<ushort> second = aside.drawNumbered(secondNumber);
    const int length = root.getPalette().length();
    result.entries.resize(first.size());
    for (size_t k = 0; k < first.size(); ++k) {
        const int entry = first[k] >> 8;
        if (entry >= 1 && entry <= length && uchar(second[k] >> 8) == secondNumber(entry))
            result.entries[k] = uchar(entry);
    }
    return result;
}
