// Reads a baseline of huepal check from arbitrary bytes: faults only with a line of the text,
// and findings only for entries that exist.
#include "tools/huepal/check_baseline.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::set<TFindingKey> findings;
    TLineErrors errors;
    const bool ok =
        readBaseline(std::string_view(reinterpret_cast<const char*>(data), size), findings, errors);
    if (ok != errors.empty()) std::abort();
    for (const TLineError& error : errors.all())
        if (error.line < 1 || error.reason.empty()) std::abort();
    for (const TFindingKey& key : findings)
        if (key.palette < 0 || key.palette >= applicationPaletteCount || key.index < 1 ||
            key.index > applicationPaletteLength)
            std::abort();
    return 0;
}
