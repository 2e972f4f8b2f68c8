#pragma once
#include "framework/streams/iopstream.h"
#include <string_view>
#include <vector>

// An object stream over bytes in memory: for building a resource file before it is written
// out, for tests and for fuzzing.
class TMemoryStream : public iopstream {
public:
    TMemoryStream();
    // Starts with a copy of these bytes, positioned at the start.
    explicit TMemoryStream(std::string_view initial);
    ~TMemoryStream() override;

    // Everything written so far (or given at construction).
    const std::vector<char>& data() const;
    std::string_view view() const { return {data().data(), data().size()}; }
};
