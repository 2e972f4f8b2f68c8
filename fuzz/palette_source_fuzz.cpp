// Reads palette C source, as huepal import does, from arbitrary bytes: it must never fail
// otherwise than with faults that each name a line of the text, and gives the same palettes
// each time.
#include "tools/huepal/palette_source.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    decltype(TConfiguration::palettes) read{}, again{};
    TLineErrors errors;
    const bool ok = readPaletteSource(text, read, errors);
    if (ok != errors.empty() || errors.all().size() > mostLineErrors) std::abort();
    for (const TLineError& error : errors.all())
        if (error.line < 1 || error.reason.empty()) std::abort();
    if (!ok) return 0;
    if (!readPaletteSource(text, again, errors) || !(again == read)) std::abort();
    return 0;
}
