/*
 * Finds a palette by pointer or builds it on a miss; unordered_map keeps its elements in place, so
 * returned references survive later insertions.
 */
#include "framework/views/class_palettes.h"
#include "framework/core/run_context.h"

TPalette& TClassPalettes::of(const char* bytes, std::size_t length) {
    auto found = palettes.find(bytes);
    if (found == palettes.end()) found = palettes.try_emplace(bytes, bytes, ushort(length)).first;
    return found->second;
}

TPalette& classPalette(const char* bytes, std::size_t length) {
    return TRunContext::current<TClassPalettes>().of(bytes, length);
}
