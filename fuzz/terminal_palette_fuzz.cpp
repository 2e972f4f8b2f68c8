// Reads a terminal palette file, as huepal's --terminal-palette and the program's HUEDEMO_RGB
// do, from arbitrary bytes: it must never fail otherwise than with faults that each name a line
// of the text (at most mostPaletteFaults), and gives the same colours each time.
#include "colour/terminal_palette.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<TPaletteFault> faults;
    const std::optional<TRgbColours> read = readTerminalPalette(text, faults);
    if (read.has_value() != faults.empty() || faults.size() > mostPaletteFaults) std::abort();
    const long lines = std::count(text.begin(), text.end(), '\n') + 2;
    for (const TPaletteFault& fault : faults)
        if (fault.line < 1 || fault.line > lines || fault.reason.empty()) std::abort();
    if (!read) return 0;
    for (unsigned rgb : *read)
        if (rgb > 0xFFFFFF) std::abort();
    if (readTerminalPalette(text, faults) != read) std::abort();
    return 0;
}
