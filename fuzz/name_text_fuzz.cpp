// Names from outside (the command line, the file system) as they are shown: visibleText must
// leave no byte a terminal could take for a control, and no broken UTF-8; the characters of a
// name must hold its bytes whole, each with a byte the screen can show.
#include "framework/core/visible_text.h"
#include "framework/dialogs/file_name_text.h"
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool safeForATerminal(const std::string& shown) {
    for (std::size_t i = 0; i < shown.size();) {
        const unsigned char c = static_cast<unsigned char>(shown[i]);
        if (c < 0x20 || c == 0x7F) return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // What visibleText lets through is whole UTF-8 of U+00A0 and above.
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (length == 0 || i + length > shown.size()) return false;
        if (c == 0xC2 && static_cast<unsigned char>(shown[i + 1]) < 0xA0) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(shown[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    if (!safeForATerminal(visibleText(name))) std::abort();
    setenv("LC_ALL", "C.UTF-8", 1);
    std::string whole;
    for (const TNameCharacter& c : nameCharacters(name)) {
        if (c.bytes.empty() || c.shown == '\0') std::abort();
        whole += c.bytes;
    }
    if (whole != name) std::abort();
    return 0;
}
