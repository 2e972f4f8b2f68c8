// Reads huepal's text form of a configuration from arbitrary bytes; whatever it takes must
// come back the same through writing and reading it again.
#include "tools/huepal/text_form.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TConfiguration read;
    TLineErrors error;
    if (!readTextForm(std::string_view(reinterpret_cast<const char*>(data), size), read, error))
        return 0;
    TConfiguration again;
    if (!readTextForm(writeTextForm(read, TEntryNames{}), again, error) || !(again == read))
        std::abort();
    return 0;
}
