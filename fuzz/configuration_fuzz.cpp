// Reads a configuration record from arbitrary bytes. A record that is taken must be one the
// program could have written: every palette whole, a selector of -1 to 3, and its bytes the very
// bytes read; a record that is refused says why.
#include "persist/configuration_record.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TConfiguration configuration;
    std::string reason;
    if (!readConfiguration(bytes, configuration, reason)) {
        if (reason.empty()) std::abort();
        return 0;
    }
    if (configuration.selector < -1 || configuration.selector >= applicationPaletteCount)
        std::abort();
    if (configurationBytes(configuration) != bytes) std::abort();
    return 0;
}
