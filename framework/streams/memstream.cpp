/*
 * Hands a memory device, empty or filled with a copy of the given bytes, to iopstream and exposes
 * that device's byte vector.
 */
#include "framework/streams/memstream.h"

TMemoryStream::TMemoryStream() : iopstream(std::make_unique<TMemoryDevice>()) {}

TMemoryStream::TMemoryStream(std::string_view initial)
    : iopstream(
          std::make_unique<TMemoryDevice>(std::vector<char>(initial.begin(), initial.end()))) {}

TMemoryStream::~TMemoryStream() = default;

const std::vector<char>& TMemoryStream::data() const {
    return static_cast<const TMemoryDevice&>(*device).bytes;
}
